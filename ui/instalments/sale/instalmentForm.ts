// The instalment sale form's state: the invoice form with the plan block, its initial values,
// and the plan the form's figures give.
import { getTodayDate } from "../../data/format";
import type { InstallmentChequeDraft } from "../../data/invoices";
import type { Installment, InstallmentData, ManualInstallment } from "../../data/instalments";
import type { UserSettings } from "../../data/settings";
import { initialInvoiceForm, type InvoiceFormState } from "../../documents/invoiceForm/invoiceForm";
import { liveAmounts } from "../../documents/invoiceForm/liveAmounts";
import {
  automaticSchedule,
  countOr,
  manualSchedule,
  offsetOf,
  offsetUnitOf,
  type ManualScheduleResult,
  type OffsetUnit,
  type ScheduleResult,
} from "../schedule";

export type PlanMode = "auto" | "manual";

export interface PlanFields extends InstallmentData {
  cashPrice: number;
  advanceAmount: number;
  interestRate: number;
  interestType: "yearly" | "monthly";
  installmentCount: number;
  startOffset: number;
  startOffsetUnit: OffsetUnit;
  startDate: string;
  totalInterest: number;
  finalTotal: number;
  remainingAmount: number;
  installmentAmount: number;
  installments: Installment[];
  mode: PlanMode;
  manualInstallments: ManualInstallment[];
}

export interface InstalmentFormState extends InvoiceFormState {
  isInstallment: true;
  installmentData: PlanFields;
}

/** Cheque drafts by instalment number. */
export type ChequeDrafts = Record<number, InstallmentChequeDraft>;

export const DEFAULT_COUNT = 12;

export function initialPlan(dateType: string, now: Date = new Date()): PlanFields {
  return {
    cashPrice: 0,
    advanceAmount: 0,
    interestRate: 25,
    interestType: "yearly",
    installmentCount: DEFAULT_COUNT,
    startOffset: 1,
    startOffsetUnit: "months",
    startDate: getTodayDate(dateType, now),
    totalInterest: 0,
    finalTotal: 0,
    remainingAmount: 0,
    installmentAmount: 0,
    installments: [],
    mode: "auto",
    manualInstallments: [],
  };
}

export function initialInstalmentForm(settings: UserSettings | null, now: Date = new Date()): InstalmentFormState {
  const form = initialInvoiceForm(settings, now);
  return {
    ...form,
    dueDate: getTodayDate(form.dateType, now),
    isInstallment: true,
    installmentData: initialPlan(form.dateType, now),
  };
}

/** A new calendar writes every date of the form afresh: the issue date is picked again, the
 * hidden due date and the plan's start are today in that calendar (so that they are never
 * stored in the old one and the sale can be saved without a reset). */
export function withCalendar(form: InstalmentFormState, dateType: string, now: Date = new Date()): InstalmentFormState {
  const today = getTodayDate(dateType, now);
  return { ...form, dateType, issueDate: "", dueDate: today, installmentData: { ...form.installmentData, startDate: today } };
}

export type FormPlan = (ScheduleResult & { mode: "auto" }) | (ManualScheduleResult & { mode: "manual" });

/** The plan of the form's current figures: the cash price is the lines' total after discount
 * and tax; the automatic rule counts from the issue date (today while it is empty). */
export function formPlan(form: InstalmentFormState, now: Date = new Date()): FormPlan {
  const plan = form.installmentData;
  const cashPrice = liveAmounts(form).total;
  if (plan.mode === "manual") return { ...manualSchedule(cashPrice, plan.advanceAmount, plan.manualInstallments), mode: "manual" };
  return {
    ...automaticSchedule({
      cashPrice,
      advanceAmount: plan.advanceAmount,
      interestRate: plan.interestRate,
      interestType: plan.interestType,
      installmentCount: countOr(plan.installmentCount, DEFAULT_COUNT),
      startOffset: offsetOf(plan.startOffset),
      startOffsetUnit: offsetUnitOf(plan.startOffsetUnit),
      baseDate: form.issueDate || getTodayDate(form.dateType, now),
      dateType: form.dateType,
      currency: form.currency,
    }),
    mode: "auto",
  };
}
