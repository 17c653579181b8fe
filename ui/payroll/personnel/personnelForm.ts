// The person form's values (all text while editing), filling them from a stored person, and
// the normalising before a save: numbers for the contract, and only the lines that say
// something.
import { CONTRACT_EARNINGS, type FixedLine, type Personnel, type PersonnelFields } from "../../data/payroll";
import { toLatinDigits } from "../../data/format/digits";
import { PERSONNEL_TEXTS } from "./texts";

const T = PERSONNEL_TEXTS.form;

export interface LineValues {
  title: string;
  amount: string;
}

export const CONTRACT_NUMBER_KEYS = [...CONTRACT_EARNINGS.map((e) => e.key), "workHoursPerDay", "overtimeRatePerHour"] as const;

export const TEXT_DATA_KEYS = [
  "birthYear",
  "education",
  "contractType",
  "holderName",
  "bankName",
  "account",
  "card",
  "iban",
  "remarks",
] as const;
export const BANK_KEYS = ["holderName", "bankName", "account", "card", "iban"] as const;

export interface PersonnelFormValues {
  name: string;
  fatherName: string;
  nationalCode: string;
  phone: string;
  jobTitle: string;
  insuranceCode: string;
  startDate: string;
  /** Contract numbers and the other data fields, by key, as text. */
  numbers: Record<string, string>;
  texts: Record<string, string>;
  benefits: LineValues[];
  deductions: LineValues[];
  isActive: boolean;
}

export function emptyPersonnelForm(): PersonnelFormValues {
  return {
    name: "",
    fatherName: "",
    nationalCode: "",
    phone: "",
    jobTitle: "",
    insuranceCode: "",
    startDate: "",
    numbers: Object.fromEntries(CONTRACT_NUMBER_KEYS.map((k) => [k, ""])),
    texts: Object.fromEntries(TEXT_DATA_KEYS.map((k) => [k, ""])),
    benefits: [],
    deductions: [],
    isActive: true,
  };
}

const readNumber = (value: unknown): number => {
  const n = Number(toLatinDigits(String(value ?? "")).replace(/[,٬\s]/g, ""));
  return Number.isFinite(n) ? n : 0;
};
/** A stored number as the form shows it: empty when 0. */
const numberText = (value: unknown): string => {
  const n = readNumber(value);
  return n === 0 ? "" : String(n);
};
const text = (value: unknown): string => (value === null || value === undefined ? "" : String(value));
const linesOf = (lines: unknown): LineValues[] =>
  (Array.isArray(lines) ? (lines as FixedLine[]) : []).map((l) => ({ title: text(l?.title), amount: numberText(l?.amount) }));

export function personnelFormOf(person: Personnel): PersonnelFormValues {
  const data = person.data ?? {};
  return {
    name: person.name,
    fatherName: person.fatherName,
    nationalCode: person.nationalCode,
    phone: person.phone,
    jobTitle: person.jobTitle,
    insuranceCode: person.insuranceCode,
    startDate: person.startDate,
    numbers: Object.fromEntries(CONTRACT_NUMBER_KEYS.map((k) => [k, numberText(data[k])])),
    texts: Object.fromEntries(TEXT_DATA_KEYS.map((k) => [k, text(data[k])])),
    benefits: linesOf(data.benefits),
    deductions: linesOf(data.deductions),
    isActive: person.isActive === 1,
  };
}

/** A line is kept only with a title and an amount above 0. */
function keptLines(lines: readonly LineValues[]): { title: string; amount: number }[] {
  return lines.map((l) => ({ title: l.title.trim(), amount: readNumber(l.amount) })).filter((l) => l.title !== "" && l.amount > 0);
}

/** The fields to store; the name trimmed, the contract numbers as numbers (0 when empty). */
export function normalisePersonnelForm(values: PersonnelFormValues): PersonnelFields {
  const data: Record<string, unknown> = {};
  for (const key of CONTRACT_NUMBER_KEYS) data[key] = readNumber(values.numbers[key]);
  for (const key of TEXT_DATA_KEYS) data[key] = values.texts[key] ?? "";
  data.benefits = keptLines(values.benefits);
  data.deductions = keptLines(values.deductions);
  return {
    name: values.name.trim(),
    fatherName: values.fatherName,
    nationalCode: values.nationalCode,
    phone: values.phone,
    jobTitle: values.jobTitle,
    insuranceCode: values.insuranceCode,
    startDate: values.startDate,
    isActive: values.isActive,
    data,
  };
}

/** The contract total as typed: the four earnings and the fixed benefits. */
export function typedContractTotal(values: PersonnelFormValues): number {
  const earnings = CONTRACT_EARNINGS.reduce((sum, e) => sum + Math.max(0, readNumber(values.numbers[e.key])), 0);
  return earnings + keptLines(values.benefits).reduce((sum, l) => sum + l.amount, 0);
}

export function duplicateMessage(field: string | null | undefined, otherName: string | null | undefined): string {
  const label = field === "phone" ? T.fieldPhone : field === "nationalCode" ? T.fieldNationalCode : T.fieldOther;
  return T.duplicate(label, (otherName ?? "").trim());
}

/** Whether a person has anything in a bank field. */
export function hasBankData(person: Personnel): boolean {
  return BANK_KEYS.some((k) => text(person.data?.[k]).trim() !== "");
}
