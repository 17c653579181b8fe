// The contract form as typed: its defaults, what it stores, its checks, its live summary and the
// end date it fills in by itself.
import { toPersianDigits } from "../../data/format/digits";
import { jalaliDayNumber, parseJalali } from "../../data/expenses/dateToolkit";
import {
  contractEndDate,
  type RentalContract,
  type RentalUnit,
  rentalBalance,
  rentalPeriodCount,
  rentalPeriods,
  rentRateLabel,
  unpaidPeriodShare,
} from "../../data/rentals";
import { CONTRACT_TEXTS as T } from "../texts";

export interface RentalContractFormState {
  rentalItemId: string;
  customerId: string;
  renterName: string;
  renterPhone: string;
  rentAmount: string;
  unit: RentalUnit;
  interval: string;
  startDate: string;
  endDate: string;
  deposit: string;
  prepay: string;
  currency: string;
  notes: string;
}

/** What `addRental` and `updateRental` are given. */
export type RentalContractWrite = {
  rentalItemId: string;
  customerId: string;
  renterName: string;
  renterPhone: string;
  rentAmount: number;
  unit: RentalUnit;
  interval: number;
  startDate: string;
  endDate: string;
  deposit: number;
  currency: string;
  notes: string;
};

export const emptyContractForm = (): RentalContractFormState => ({
  rentalItemId: "",
  customerId: "",
  renterName: "",
  renterPhone: "",
  rentAmount: "",
  unit: "month",
  interval: "1",
  startDate: "",
  endDate: "",
  deposit: "",
  prepay: "",
  currency: "IRT",
  notes: "",
});

const amountText = (n: number): string => (n ? String(n) : "");
const shownDate = (date: string): string => (date ? toPersianDigits(date) : "");

export function contractFormOf(contract: RentalContract): RentalContractFormState {
  return {
    rentalItemId: contract.rentalItemId,
    customerId: contract.customerId,
    renterName: contract.renterName,
    renterPhone: contract.renterPhone,
    rentAmount: amountText(contract.rentAmount),
    unit: contract.unit === "day" ? "day" : "month",
    interval: String(rentalPeriodCount(contract)),
    startDate: shownDate(contract.startDate),
    endDate: shownDate(contract.endDate),
    deposit: amountText(contract.deposit),
    prepay: "",
    currency: contract.currency || "IRT",
    notes: contract.notes,
  };
}

/** A typed amount: an empty or unreadable text is 0. */
export function readAmountText(text: string): number {
  const n = Number(text.trim());
  return text.trim() !== "" && Number.isFinite(n) ? n : 0;
}

export function contractWrite(form: RentalContractFormState): RentalContractWrite {
  return {
    rentalItemId: form.rentalItemId,
    customerId: form.customerId,
    renterName: form.renterName.trim(),
    renterPhone: form.renterPhone.trim(),
    rentAmount: readAmountText(form.rentAmount),
    unit: form.unit === "day" ? "day" : "month",
    interval: rentalPeriodCount({ interval: readAmountText(form.interval) || 1 }),
    startDate: form.startDate.trim(),
    endDate: form.endDate.trim(),
    deposit: readAmountText(form.deposit),
    currency: form.currency || "IRT",
    notes: form.notes.trim(),
  };
}

/** The prepayment kept only when above 0. */
export const prepayOf = (form: RentalContractFormState): number => Math.max(0, readAmountText(form.prepay));

/**
 * The first failing check of a form, as its warning; null when it may be saved. The rate is
 * checked for edits too: a contract saved with no rate would total 0, and its ledger rows would
 * go while its receipts stay.
 */
export function contractFormProblem(fields: RentalContractWrite): string | null {
  if (!fields.rentalItemId) return T.itemRequired;
  if (!fields.startDate) return T.startRequired;
  if (!(fields.rentAmount > 0)) return T.rateRequired(rentRateLabel(fields.unit));
  const start = jalaliDayNumber(fields.startDate);
  const end = jalaliDayNumber(fields.endDate);
  if (start !== null && end !== null && end < start) return T.endBeforeStart;
  return null;
}

export interface ContractSummary {
  count: number;
  total: number;
  prepay: number;
  remaining: number;
  /** Periods without a receipt, the prepayment counting as the first one's. */
  openCount: number;
  share: number;
  /** The line on the share of each open period. */
  showShare: boolean;
  /** The note that a full prepayment pays the first period only. */
  showPrepayNote: boolean;
}

/** The form read as a draft contract, with the prepayment as a receipt due at the start. */
export function contractSummary(form: RentalContractFormState, today?: string): ContractSummary {
  const fields = contractWrite(form);
  const prepay = prepayOf(form);
  const receipts = prepay > 0 ? [{ dueDate: fields.startDate, amount: prepay, currency: fields.currency }] : [];
  const balance = rentalBalance(fields, receipts);
  const periods = rentalPeriods(
    fields,
    receipts.map((r) => r.dueDate),
    today,
  );
  const openCount = periods.filter((p) => !p.isReceived).length;
  const share = unpaidPeriodShare(fields, receipts, openCount);
  const showPrepayNote = prepay > 0 && prepay >= balance.total && prepay > fields.rentAmount;
  return {
    count: fields.interval,
    total: balance.total,
    prepay,
    remaining: balance.remaining,
    openCount,
    share,
    showShare: !showPrepayNote && balance.remaining > 0 && openCount > 0,
    showPrepayNote,
  };
}

/** The form's end date while it follows the start, the period count and the unit. */
export interface AutoEnd {
  form: RentalContractFormState;
  /** The end date the form filled in itself; null once it was typed by hand. */
  remembered: string | null;
}

const AUTO_FIELDS = ["startDate", "interval", "unit"] as const;

/**
 * One change of the form. A change of the start, the count or the unit computes the end date,
 * which replaces an empty end date or the one filled in before; a hand-typed end date is kept.
 */
export function changeContractForm<K extends keyof RentalContractFormState>(
  state: AutoEnd,
  key: K,
  value: RentalContractFormState[K],
): AutoEnd {
  const form = { ...state.form, [key]: value };
  if (key === "endDate") return { form, remembered: null };
  if (!(AUTO_FIELDS as readonly string[]).includes(key)) return { form, remembered: state.remembered };
  const computed = parseJalali(form.startDate)
    ? shownDate(contractEndDate({ startDate: form.startDate, unit: form.unit, interval: readAmountText(form.interval) || 1 }))
    : "";
  if (!computed) return { form, remembered: state.remembered };
  if (form.endDate === "" || form.endDate === state.remembered) return { form: { ...form, endDate: computed }, remembered: computed };
  return { form, remembered: state.remembered };
}
