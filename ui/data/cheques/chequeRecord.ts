// Between a row of `cheques` and a `Cheque`: the fixed column list and the read form.
import { columnsOf, type ColumnName } from "../db/tables";
import type { Cheque } from "./types";

/** Every column of `cheques`; SQL names columns only from this list. */
export const CHEQUE_COLUMNS = columnsOf("cheques");

export type ChequeColumn = ColumnName<"cheques">;

export const SELECT_CHEQUE = `SELECT ${CHEQUE_COLUMNS.join(", ")} FROM cheques`;

export const text = (value: unknown): string => (value === null || value === undefined ? "" : String(value));

/** The text, or null when it is missing or empty. */
export const textOrNull = (value: unknown): string | null => {
  const t = text(value);
  return t === "" ? null : t;
};

const amountOf = (value: unknown): number => {
  const n = Number(value);
  return Number.isFinite(n) ? n : 0;
};

export function readCheque(row: Record<string, unknown>): Cheque {
  return {
    id: text(row.id),
    direction: text(row.direction) || "incoming",
    status: text(row.status) || "pending",
    number: text(row.number),
    payerName: text(row.payerName),
    payeeName: text(row.payeeName),
    bankName: text(row.bankName),
    dueDate: text(row.dueDate),
    image: text(row.image),
    date: text(row.date),
    amount: amountOf(row.amount),
    currency: textOrNull(row.currency),
    description: text(row.description),
    partyType: textOrNull(row.partyType),
    partyId: textOrNull(row.partyId),
    partyName: text(row.partyName),
    sourceType: text(row.sourceType) || "manual",
    sourceKey: textOrNull(row.sourceKey),
    invoiceId: textOrNull(row.invoiceId),
    purchaseId: textOrNull(row.purchaseId),
    expenseId: textOrNull(row.expenseId),
    paymentId: textOrNull(row.paymentId),
    installmentId: textOrNull(row.installmentId),
    chequeGroupId: textOrNull(row.chequeGroupId),
    transferredAt: textOrNull(row.transferredAt),
    originalDirection: textOrNull(row.originalDirection),
    originalPartyType: textOrNull(row.originalPartyType),
    originalPartyId: textOrNull(row.originalPartyId),
    originalPartyName: textOrNull(row.originalPartyName),
    originalSourceType: textOrNull(row.originalSourceType),
    originalSourceKey: textOrNull(row.originalSourceKey),
    originalPaymentId: textOrNull(row.originalPaymentId),
    originalInstallmentId: textOrNull(row.originalInstallmentId),
    originalInvoiceId: textOrNull(row.originalInvoiceId),
    originalPurchaseId: textOrNull(row.originalPurchaseId),
    transferSettledSource: Number(row.transferSettledSource) === 1 ? 1 : 0,
    appliedPurchaseId: textOrNull(row.appliedPurchaseId),
    appliedPaymentId: textOrNull(row.appliedPaymentId),
    appliedCreditId: textOrNull(row.appliedCreditId),
    createdAt: textOrNull(row.createdAt),
    updatedAt: textOrNull(row.updatedAt),
  };
}

export const isTransferred = (cheque: Pick<Cheque, "transferredAt">): boolean => cheque.transferredAt !== null;
