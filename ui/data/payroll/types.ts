// Records of personnel, yearly rates and payroll items, and the slip the computation makes.
// Amounts are whole units of the slip's currency; periods are Jalali months "YYYY/MM/01".

export type PayrollKind = "monthly" | "advance" | "bonus" | "senovatat";
export type OneOffKind = "bonus" | "senovatat";
export type PayrollStatus = "draft" | "saved" | "paid";

export interface TaxBracket {
  /** Upper bound of the bracket; null for the open bracket, which comes last. */
  upTo: number | null;
  percent: number;
}

/** The rates the computation reads; the stored form of one year (setting `payrollRates`). */
export interface PayrollRateValues {
  insuranceEmployeePercent: number | null;
  insuranceEmployerPercent: number | null;
  insuredFloor: number | null;
  insuredCeiling: number | null;
  /** Earning keys or titles left out of the insured base. */
  exemptFromInsurance: string[];
  /** Earning keys or titles left out of the taxable base. */
  exemptFromTax: string[];
  taxBrackets: TaxBracket[];
}

/** The rates of one year as `pickRates` reads them. */
export interface PayrollRates extends PayrollRateValues {
  year: string;
}

/** One year of the stored setting as it may be found: values not yet checked. */
export interface StoredPayrollRatesInput {
  insuranceEmployeePercent?: unknown;
  insuranceEmployerPercent?: unknown;
  insuredFloor?: unknown;
  insuredCeiling?: unknown;
  exemptFromInsurance?: unknown;
  exemptFromTax?: unknown;
  taxBrackets?: unknown;
}

/** The setting `payrollRates`: rates keyed by the year as text. */
export type PayrollRatesByYear = Record<string, StoredPayrollRatesInput | null | undefined>;

export interface FixedLine {
  title?: string | null;
  amount?: number | string | null;
}

/** The `data` of a person: contract amounts and every field that is not a column. */
export interface PersonnelData {
  baseSalary?: number | string | null;
  housingAllowance?: number | string | null;
  groceryAllowance?: number | string | null;
  childrenAllowance?: number | string | null;
  overtimeRatePerHour?: number | string | null;
  benefits?: FixedLine[] | null;
  deductions?: FixedLine[] | null;
  [field: string]: unknown;
}

/** The column fields of a person, as written. */
export interface PersonnelColumns {
  name: string;
  fatherName: string;
  nationalCode: string;
  phone: string;
  jobTitle: string;
  insuranceCode: string;
  startDate: string;
  isActive: number;
}

/** A person as stored (table `personnel`). */
export interface Personnel extends PersonnelColumns {
  id: string;
  data: PersonnelData;
  createdAt: string;
  updatedAt: string;
}

/** What the computation reads of a person. */
export interface PayrollPersonInput {
  startDate?: string | null;
  data?: PersonnelData | null;
}

export interface EarningLine {
  key: string | null;
  title: string;
  amount: number;
}

export interface DeductionLine {
  key: string | null;
  title: string;
  amount: number;
  /** The advance item this line repays. */
  refItemId: string | null;
}

export interface OvertimeLine {
  hours: number;
  unitPrice: number;
  amount: number;
}

/** One month's changes to a person's contract, all optional. */
export interface MonthInput {
  earnings?: { key?: string | null; title?: string | null; amount?: number | string | null }[] | null;
  overtime?: { hours?: number | string | null; unitPrice?: number | string | null } | null;
  deductions?: { key?: string | null; title?: string | null; amount?: number | string | null; refItemId?: string | null }[] | null;
  absence?: { title?: string | null; amount?: number | string | null }[] | null;
  loans?: { title?: string | null; amount?: number | string | null; refItemId?: string | null }[] | null;
  /** Leave the contract earnings and fixed benefits out. */
  replaceContract?: boolean;
}

export type ClampedTo = "floor" | "ceiling" | null;

export interface PayrollSlip {
  kind: PayrollKind;
  earnings: EarningLine[];
  overtime: OvertimeLine | null;
  deductions: DeductionLine[];
  gross: number;
  benefitsTotal: number;
  deductionsTotal: number;
  insuredBase: number;
  clampedTo: ClampedTo;
  insuranceEmployee: number;
  insuranceEmployer: number;
  /** May be below 0. */
  taxableBase: number;
  tax: number;
  net: number;
  overflow: boolean;
  appliedRates: PayrollRateValues;
}

export interface SlipError {
  error: "no-rates" | "no-kind";
}

export type SlipResult = PayrollSlip | SlipError;

/** The JSON kept with a saved slip. */
export type SlipPayload = Pick<
  PayrollSlip,
  "earnings" | "deductions" | "overtime" | "insuredBase" | "clampedTo" | "taxableBase" | "appliedRates"
> &
  Record<string, unknown>;

export interface PayrollPaymentRecord {
  method: string;
  amount: number;
  description: string;
  paidAt: string;
}

export interface PayrollItemData extends Partial<SlipPayload> {
  titleSnapshot?: string;
  personSnapshot?: unknown;
  note?: string;
  payment?: PayrollPaymentRecord;
}

/** A payroll item as stored (table `payroll_items`). */
export interface PayrollItem {
  id: string;
  personnelId: string;
  kind: PayrollKind;
  period: string;
  payDate: string;
  number: string;
  gross: number;
  benefitsTotal: number;
  deductionsTotal: number;
  insuranceEmployee: number;
  insuranceEmployer: number;
  tax: number;
  net: number;
  currency: string;
  status: PayrollStatus;
  data: PayrollItemData;
  createdAt: string;
  updatedAt: string;
}

/** What the year summary reads of an item. */
export interface PayrollItemSummaryInput {
  id?: string | null;
  kind?: string | null;
  period?: string | null;
  status?: string | null;
  currency?: string | null;
  gross?: number | string | null;
  insuranceEmployee?: number | string | null;
  tax?: number | string | null;
  net?: number | string | null;
}

export interface PayrollAmountSums {
  gross: number;
  insuranceEmployee: number;
  tax: number;
  net: number;
}

export interface YearSummaryMonth extends PayrollAmountSums {
  period: string;
  label: string;
  advance: number;
  hasSlip: boolean;
  isPaid: boolean;
}

export interface YearSummaryOneOff extends PayrollAmountSums {
  id: string;
  kind: OneOffKind;
  period: string;
  label: string;
  isPaid: boolean;
}

export interface YearSummary {
  year: number;
  currency: string;
  months: YearSummaryMonth[];
  oneOffs: YearSummaryOneOff[];
  totals: {
    months: PayrollAmountSums;
    oneOff: PayrollAmountSums;
    year: PayrollAmountSums;
    advance: number;
    workedMonths: number;
    averageGross: number;
  };
}
