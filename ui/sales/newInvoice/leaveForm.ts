// Whether going to another form (the instalment sale) would cost what the user typed here.
// The draft stays in storage, but a draft whose first line has no description is not restored
// on the next visit, and the typed invoice number is never part of the draft.
import { anyLineDescribed } from "../../documents/invoiceForm/invoiceDraft";
import type { InvoiceFormState } from "../../documents/invoiceForm/invoiceForm";
import type { ManualNumber } from "./invoiceToSave";

export interface LeavingState {
  form: InvoiceFormState;
  /** The form's first state, to tell typed data from the defaults. */
  initial: InvoiceFormState;
  manual: ManualNumber;
  /** True once the user changed the form (a draft restored as it stands loses nothing). */
  changed: boolean;
}

/** The same plain data, whatever the order of the keys. */
function sameData(a: unknown, b: unknown): boolean {
  if (a === b) return true;
  if (typeof a !== "object" || typeof b !== "object" || a === null || b === null) return false;
  if (Array.isArray(a) !== Array.isArray(b)) return false;
  const ra = a as Record<string, unknown>;
  const rb = b as Record<string, unknown>;
  const keys = new Set([...Object.keys(ra), ...Object.keys(rb)]);
  for (const key of keys) if (!sameData(ra[key], rb[key])) return false;
  return true;
}

/** The form as data the user typed: line ids are the program's own. */
function typedPart(form: InvoiceFormState): Record<string, unknown> {
  return { ...form, items: form.items.map(({ id: _id, ...line }) => line) };
}

/** True when leaving would lose typed data: the typed invoice number, or a changed form whose
 * draft the next visit would not restore. A customer picked from the directory goes along to
 * the other form by its id. */
export function leavingLosesWork({ form, initial, manual, changed }: LeavingState): boolean {
  if (manual.on && manual.typed !== "") return true;
  if (!changed) return false;
  if (anyLineDescribed(form.items.slice(0, 1))) return false;
  const customer = form.customer.id !== "" ? initial.customer : form.customer;
  return !sameData(typedPart({ ...form, customer }), typedPart(initial));
}
