// The unsaved invoice kept in the web view's storage under "invoiceData": written after every
// change, restored on the next visit when its first line has a description.
import { createEmptyLineItem } from "../../data/format";
import type { EditorLine } from "../lineItems/editorLine";
import { EMPTY_CUSTOMER, type FormCustomer, type InvoiceFormState } from "./invoiceForm";

export const INVOICE_DRAFT_KEY = "invoiceData";

type DraftStorage = Pick<Storage, "getItem" | "setItem" | "removeItem">;

const isRecord = (value: unknown): value is Record<string, unknown> => typeof value === "object" && value !== null && !Array.isArray(value);

function hasDescription(line: unknown): boolean {
  return isRecord(line) && typeof line.description === "string" && line.description.trim() !== "";
}

/** True when some line of the form has a description (a draft worth announcing). */
export function anyLineDescribed(items: readonly unknown[]): boolean {
  return items.some(hasDescription);
}

// What each field of the form must be for a draft's value to be taken.
const FIELD_KINDS: Readonly<Record<Exclude<keyof InvoiceFormState, "customer" | "items">, "string" | "number" | "boolean" | "array">> = {
  discountType: "string",
  discountValue: "number",
  taxRate: "number",
  paperSize: "string",
  notes: "string",
  issueDate: "string",
  dueDate: "string",
  paidDate: "string",
  isPaid: "boolean",
  paymentData: "array",
  showPaymentInfo: "boolean",
  selectedBankAccount: "array",
  templateId: "string",
  currency: "string",
  dateType: "string",
};

function fits(kind: string, value: unknown): boolean {
  return kind === "array" ? Array.isArray(value) : typeof value === kind;
}

/**
 * The initial form with a stored draft laid over it: the draft's fields replace the initial
 * ones (the customer field by field, the lines only when the draft has at least one). Null
 * when there is no draft, it cannot be read, or its first line has no description.
 */
export function restoreInvoiceDraft(initial: InvoiceFormState, storage: DraftStorage): InvoiceFormState | null {
  let draft: unknown;
  try {
    const text = storage.getItem(INVOICE_DRAFT_KEY);
    if (text === null) return null;
    draft = JSON.parse(text);
  } catch (err) {
    console.error("Failed to restore invoice draft:", err);
    return null;
  }
  return restoreInvoiceForm(initial, draft);
}

/** The initial form with a parsed draft laid over it, as `restoreInvoiceDraft` does; null when
 * the draft is not a form or its first line has no description. */
export function restoreInvoiceForm<F extends InvoiceFormState>(initial: F, draft: unknown): F | null {
  if (!isRecord(draft) || !Array.isArray(draft.items) || !hasDescription(draft.items[0])) return null;

  const restored: F = { ...initial, customer: { ...initial.customer } };
  for (const [field, kind] of Object.entries(FIELD_KINDS)) {
    const value = draft[field];
    if (fits(kind, value)) (restored as unknown as Record<string, unknown>)[field] = value;
  }
  if (isRecord(draft.customer)) {
    for (const field of Object.keys(EMPTY_CUSTOMER) as (keyof FormCustomer)[]) {
      const value = draft.customer[field];
      if (typeof value === "string") restored.customer[field] = value;
    }
  }
  const unit = initial.items[0]?.unit ?? "";
  const lines = draft.items.filter(isRecord).map((line) => restoreLine(line, unit));
  if (lines.length > 0) restored.items = lines;
  return restored;
}

/** A stored line laid over an empty one, so that a line missing a field (or its id) still
 * works in the editor. */
function restoreLine(line: Record<string, unknown>, unit: string): EditorLine {
  const { id, extraDescriptions, ...rest } = line;
  const base = createEmptyLineItem(unit) as EditorLine;
  return {
    ...base,
    ...(rest as Partial<EditorLine>),
    id: typeof id === "string" && id !== "" ? id : base.id,
    extraDescriptions: Array.isArray(extraDescriptions) ? extraDescriptions.filter((t): t is string => typeof t === "string") : [],
  };
}

export function writeInvoiceDraft(form: InvoiceFormState, storage: DraftStorage): void {
  try {
    storage.setItem(INVOICE_DRAFT_KEY, JSON.stringify(form));
  } catch (err) {
    // A full or refused storage costs the draft, never the form.
    console.error("Failed to save invoice draft:", err);
  }
}

export function removeInvoiceDraft(storage: DraftStorage): void {
  try {
    storage.removeItem(INVOICE_DRAFT_KEY);
  } catch (err) {
    console.error("Failed to remove invoice draft:", err);
  }
}
