// The source keys of derived cheque rows: one unique key per cheque a document holds.

/** A payment of a sales document: by its id, or by its position in `paymentData` (from 0). */
export function invoicePaymentKey(invoiceId: string, paymentId: string | null | undefined, position: number): string {
  return paymentId ? `invoice:${invoiceId}:payment:${paymentId}` : `invoice:${invoiceId}:payment:idx:${position}`;
}

/** The cheque of one instalment (pending, or collected as its cheque payment). */
export function invoiceInstallmentKey(invoiceId: string, installmentId: string): string {
  return `invoice:${invoiceId}:installment:${installmentId}`;
}

/** One cheque shared by a group of instalments, not yet collected. */
export function invoiceGroupKey(invoiceId: string, chequeGroupId: string): string {
  return `invoice:${invoiceId}:group:${chequeGroupId}`;
}

export function purchasePaymentKey(purchaseId: string, paymentId: string | null | undefined, position: number): string {
  return paymentId ? `purchase:${purchaseId}:payment:${paymentId}` : `purchase:${purchaseId}:payment:idx:${position}`;
}

export type ParsedSourceKey =
  | { document: "invoice"; invoiceId: string; paymentId: string }
  | { document: "invoice"; invoiceId: string; installmentId: string }
  | { document: "invoice"; invoiceId: string; chequeGroupId: string }
  | { document: "purchase"; purchaseId: string; paymentId: string };

/** The source a key names; null for a key of another form (a payment known only by its
 * position names no payment id). */
export function parseSourceKey(key: string | null | undefined): ParsedSourceKey | null {
  if (!key) return null;
  const [document, id, kind, ...rest] = key.split(":");
  const tail = rest.join(":");
  if (!id || !kind || !tail) return null;
  if (document === "invoice") {
    if (kind === "payment" && !tail.startsWith("idx:")) return { document, invoiceId: id, paymentId: tail };
    if (kind === "installment") return { document, invoiceId: id, installmentId: tail };
    if (kind === "group") return { document, invoiceId: id, chequeGroupId: tail };
    return null;
  }
  if (document === "purchase" && kind === "payment" && !tail.startsWith("idx:")) return { document, purchaseId: id, paymentId: tail };
  return null;
}
