import type { ExpenseMethod, ExpenseType } from "./types";

export const EXPENSE_TYPE_LABELS: Readonly<Record<ExpenseType, string>> = Object.freeze({
  monthly: "ماهانه",
  weekly: "هفتگی",
  yearly: "سالانه",
  once: "یکباره",
});

export const EXPENSE_METHOD_LABELS: Readonly<Record<ExpenseMethod, string>> = Object.freeze({
  cash: "نقدی",
  card: "کارت به کارت",
  transfer: "حواله",
  cheque: "چک",
  other: "سایر",
});
