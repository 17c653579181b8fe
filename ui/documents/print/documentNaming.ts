// The number and file names of a printed document.

export interface NamedDocument {
  invoiceNumber?: unknown;
  purchaseNumber?: unknown;
}

function present(value: unknown): value is string | number {
  return (typeof value === "string" && value.trim() !== "") || (typeof value === "number" && Number.isFinite(value));
}

/** The invoice number, else the purchase number, else "preview". */
export function documentNumberOf(doc: NamedDocument | null | undefined): string {
  if (doc && present(doc.invoiceNumber)) return String(doc.invoiceNumber);
  if (doc && present(doc.purchaseNumber)) return String(doc.purchaseNumber);
  return "preview";
}

/** "<prefix>-<number or suffix>": the stem of every file name of one export. */
export function fileStem(prefix: string, numberOrSuffix: string): string {
  return `${prefix}-${numberOrSuffix}`;
}
