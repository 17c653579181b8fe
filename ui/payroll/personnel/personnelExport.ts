// The columns of the personnel export. The bank columns come in whenever any exported person
// has bank data, so exporting everyone never drops a bank detail that sits on another page.
import { CONTRACT_EARNINGS, contractTotal, type FixedLine, type Personnel } from "../../data/payroll";
import type { ExportColumn } from "../../documents/tableExport";
import { hasBankData } from "./personnelForm";
import { PERSONNEL_TEXTS } from "./texts";

const C = PERSONNEL_TEXTS.exportCols;
const text = (value: unknown): string => (value === null || value === undefined ? "" : String(value));
const linesText = (lines: unknown): string =>
  (Array.isArray(lines) ? (lines as FixedLine[]) : []).map((l) => `${text(l?.title)} ${text(l?.amount)}`).join(" | ");
const dataOf = (key: string) => (p: Personnel) => p.data?.[key];

const BASE: readonly ExportColumn<Personnel>[] = [
  { header: C.name, value: (p) => p.name, width: 26 },
  { header: C.fatherName, value: (p) => p.fatherName, width: 20 },
  { header: C.nationalCode, value: (p) => p.nationalCode, width: 16 },
  { header: C.phone, value: (p) => p.phone, width: 16 },
  { header: C.jobTitle, value: (p) => p.jobTitle, width: 20 },
  { header: C.insuranceCode, value: (p) => p.insuranceCode, width: 16 },
  { header: C.startDate, value: (p) => p.startDate, width: 16 },
  { header: C.status, value: (p) => (p.isActive === 1 ? PERSONNEL_TEXTS.active : PERSONNEL_TEXTS.archived), width: 10 },
  { header: C.contractTotal, value: (p) => contractTotal(p), width: 20, type: "number" },
  ...CONTRACT_EARNINGS.map((e): ExportColumn<Personnel> => ({ header: e.label, value: dataOf(e.key), width: 16, type: "number" })),
  { header: C.workHours, value: dataOf("workHoursPerDay"), width: 14, type: "number" },
  { header: C.overtimeRate, value: dataOf("overtimeRatePerHour"), width: 18, type: "number" },
  { header: C.benefits, value: (p) => linesText(p.data?.benefits), width: 34 },
  { header: C.deductions, value: (p) => linesText(p.data?.deductions), width: 34 },
];

const BANK: readonly ExportColumn<Personnel>[] = [
  { header: C.holderName, value: dataOf("holderName"), width: 20 },
  { header: C.bankName, value: dataOf("bankName"), width: 20 },
  { header: C.card, value: dataOf("card"), width: 20 },
  { header: C.iban, value: dataOf("iban"), width: 30 },
  { header: C.account, value: dataOf("account"), width: 20 },
];

const REMARKS: ExportColumn<Personnel> = { header: C.remarks, value: dataOf("remarks"), width: 40 };

export function personnelExportColumns(rows: readonly Personnel[]): readonly ExportColumn<Personnel>[] {
  return [...BASE, ...(rows.some(hasBankData) ? BANK : []), REMARKS];
}
