// The cheque rows a document calls for: one per cheque payment, then one per instalment cheque
// that no payment stands for (one per group for a shared cheque). Pure: the syncs compare
// these with the stored rows and write only the differences.
import { readAmount } from "../format/amounts";
import type { PaymentCheque } from "../invoices/paymentRecords";
import { text, textOrNull } from "./chequeRecord";
import { invoiceGroupKey, invoiceInstallmentKey, invoicePaymentKey, purchasePaymentKey } from "./sourceKeys";

export const UNKNOWN_PARTY_NAME = "نامشخص";

export interface WantedCheque {
  sourceKey: string;
  direction: "incoming" | "outgoing";
  status: "pending" | "collected";
  number: string;
  payerName: string;
  payeeName: string;
  bankName: string;
  dueDate: string;
  image: string;
  date: string;
  amount: number;
  currency: string | null;
  description: string;
  partyType: "customer" | "supplier" | null;
  partyId: string | null;
  partyName: string;
  sourceType: "invoice" | "installment" | "purchase";
  paymentId: string | null;
  installmentId: string | null;
  chequeGroupId: string | null;
}

type Loose = Record<string, unknown>;

export const isRecord = (value: unknown): value is Loose => typeof value === "object" && value !== null && !Array.isArray(value);

export const recordsOf = (list: unknown): Loose[] => (Array.isArray(list) ? list.filter(isRecord) : []);

/** The name a cheque row shows for its party: the party's row, else the name the document
 * keeps, else "نامشخص". */
export function partyDisplayName(rowName: unknown, documentName: unknown): string {
  return text(rowName) || text(documentName) || UNKNOWN_PARTY_NAME;
}

/** The six texts of a cheque sub-record, each empty when missing. */
export function chequeTexts(cheque: unknown): PaymentCheque {
  const c = isRecord(cheque) ? cheque : {};
  return {
    payerName: text(c.payerName),
    payeeName: text(c.payeeName),
    bankName: text(c.bankName),
    number: text(c.number),
    dueDate: text(c.dueDate),
    image: text(c.image),
  };
}

/** The amount an instalment's cheque is for: the amount written on it when that is a non-zero
 * number, else the instalment's amount. */
export function installmentChequeAmount(installment: Loose): number {
  const cheque = isRecord(installment.cheque) ? installment.cheque : {};
  const own = readAmount(cheque.amount);
  return own !== 0 ? own : readAmount(installment.amount);
}

/** The instalments of a group that hold a cheque. */
export function groupMembers(installments: readonly Loose[], chequeGroupId: string): Loose[] {
  return installments.filter((i) => i.isCheque === true && text(i.chequeGroupId) === chequeGroupId);
}

/** "چک مشترک اقساط 1، 2، 3" for a cheque shared by several instalments (their numbers as
 * stored, ascending), else "چک قسط شماره <number>". */
export function installmentChequeDescription(installment: Loose, installments: readonly Loose[]): string {
  const groupId = text(installment.chequeGroupId);
  const members = groupId === "" ? [] : groupMembers(installments, groupId);
  if (members.length > 1) {
    const numbers = members.map((m) => m.number).sort((a, b) => readAmount(a) - readAmount(b));
    return `چک مشترک اقساط ${numbers.map(text).join("، ")}`;
  }
  return `چک قسط شماره ${text(installment.number)}`;
}

export interface SaleChequeSource {
  invoiceId: string;
  currency: string | null;
  customerId: string | null;
  /** The name the rows show (`partyDisplayName`). */
  partyName: string;
  paymentData: unknown;
  installments: unknown;
}

export function wantedSaleCheques(source: SaleChequeSource): WantedCheque[] {
  const installments = recordsOf(source.installments);
  const groupOf = new Map<string, string>();
  for (const i of installments) if (text(i.id) !== "" && text(i.chequeGroupId) !== "") groupOf.set(text(i.id), text(i.chequeGroupId));
  const customerId = textOrNull(source.customerId);
  const party = {
    partyType: customerId ? ("customer" as const) : null,
    partyId: customerId,
    partyName: source.partyName,
  };
  const wanted: WantedCheque[] = [];
  const emittedGroups = new Set<string>();
  const payments = Array.isArray(source.paymentData) ? source.paymentData : [];
  payments.forEach((payment: unknown, position: number) => {
    if (!isRecord(payment) || payment.isCheque !== true) return;
    const paymentId = textOrNull(payment.id);
    const installmentId = textOrNull(payment.installmentId);
    const chequeGroupId = installmentId ? (groupOf.get(installmentId) ?? null) : null;
    if (chequeGroupId) emittedGroups.add(chequeGroupId);
    wanted.push({
      sourceKey: installmentId
        ? invoiceInstallmentKey(source.invoiceId, installmentId)
        : invoicePaymentKey(source.invoiceId, paymentId, position),
      direction: "incoming",
      status: payment.isSubmitted === true ? "collected" : "pending",
      ...chequeTexts(payment.cheque),
      date: text(payment.date),
      amount: readAmount(payment.amount),
      currency: source.currency,
      description: text(payment.description),
      ...party,
      sourceType: "invoice",
      paymentId,
      installmentId,
      chequeGroupId,
    });
  });
  // A collected instalment cheque is a cheque payment of the sale (above), unless the
  // instalment had been paid some other way first (in cash, by an early settlement): then it
  // has no payment, and its row stands here, collected, so the register keeps the cheque
  // without counting it on top of what paid the instalment.
  const paidByCheque = new Set(
    recordsOf(payments)
      .filter((p) => p.isCheque === true && text(p.installmentId) !== "")
      .map((p) => text(p.installmentId)),
  );
  for (const installment of installments) {
    if (installment.isCheque !== true) continue;
    const installmentId = text(installment.id);
    if (installmentId === "") continue;
    const collected = installment.isSubmitted === true;
    if (collected && paidByCheque.has(installmentId)) continue;
    const chequeGroupId = textOrNull(installment.chequeGroupId);
    if (chequeGroupId && emittedGroups.has(chequeGroupId)) continue;
    if (chequeGroupId) emittedGroups.add(chequeGroupId);
    const cheque = chequeTexts(installment.cheque);
    wanted.push({
      sourceKey: chequeGroupId ? invoiceGroupKey(source.invoiceId, chequeGroupId) : invoiceInstallmentKey(source.invoiceId, installmentId),
      direction: "incoming",
      status: collected ? "collected" : "pending",
      ...cheque,
      dueDate: cheque.dueDate || text(installment.dueDate),
      date: text(installment.paidDate),
      amount: installmentChequeAmount(installment),
      currency: source.currency,
      description: installmentChequeDescription(installment, installments),
      ...party,
      sourceType: "installment",
      paymentId: null,
      installmentId,
      chequeGroupId,
    });
  }
  return wanted;
}

export interface PurchaseChequeSource {
  purchaseId: string;
  currency: string | null;
  supplierId: string | null;
  partyName: string;
  paymentData: unknown;
}

export function wantedPurchaseCheques(source: PurchaseChequeSource): WantedCheque[] {
  const supplierId = textOrNull(source.supplierId);
  const wanted: WantedCheque[] = [];
  const payments = Array.isArray(source.paymentData) ? source.paymentData : [];
  payments.forEach((payment: unknown, position: number) => {
    if (!isRecord(payment) || payment.isCheque !== true) return;
    const paymentId = textOrNull(payment.id);
    wanted.push({
      sourceKey: purchasePaymentKey(source.purchaseId, paymentId, position),
      direction: "outgoing",
      status: payment.isSubmitted === true ? "collected" : "pending",
      ...chequeTexts(payment.cheque),
      date: text(payment.date),
      amount: readAmount(payment.amount),
      currency: source.currency || "IRT",
      description: text(payment.description),
      partyType: supplierId ? "supplier" : null,
      partyId: supplierId,
      partyName: source.partyName,
      sourceType: "purchase",
      paymentId,
      installmentId: null,
      chequeGroupId: null,
    });
  });
  return wanted;
}
