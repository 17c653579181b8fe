// The unsaved instalment sale kept in the web view's storage under "invoiceDataInstallments":
// the form and its cheque drafts, written after every change and restored on the next visit
// when the form's first line has a description.
import { restoreInvoiceForm } from "../../documents/invoiceForm/invoiceDraft";
import type { ChequeDrafts, InstalmentFormState, PlanFields } from "./instalmentForm";

export const INSTALMENT_DRAFT_KEY = "invoiceDataInstallments";

type DraftStorage = Pick<Storage, "getItem" | "setItem" | "removeItem">;

const isRecord = (value: unknown): value is Record<string, unknown> => typeof value === "object" && value !== null && !Array.isArray(value);

export interface RestoredDraft {
  form: InstalmentFormState;
  drafts: ChequeDrafts;
}

/** The plan block of the draft laid over the initial one, field by field, each taken when it
 * has the initial field's kind. */
function restorePlan(initial: PlanFields, stored: unknown): PlanFields {
  if (!isRecord(stored)) return initial;
  const plan: Record<string, unknown> = { ...initial };
  for (const [field, value] of Object.entries(stored)) {
    const own = plan[field];
    if (own === undefined || Array.isArray(own) === Array.isArray(value)) {
      if (own === undefined || typeof own === typeof value) plan[field] = value;
    }
  }
  return plan as PlanFields;
}

function restoreDrafts(stored: unknown): ChequeDrafts {
  const drafts: ChequeDrafts = {};
  if (!isRecord(stored)) return drafts;
  for (const [key, draft] of Object.entries(stored)) {
    const n = Number(key);
    if (Number.isInteger(n) && n >= 1 && isRecord(draft)) drafts[n] = draft;
  }
  return drafts;
}

export function restoreInstalmentDraft(initial: InstalmentFormState, storage: DraftStorage): RestoredDraft | null {
  let stored: unknown;
  try {
    const text = storage.getItem(INSTALMENT_DRAFT_KEY);
    if (text === null) return null;
    stored = JSON.parse(text);
  } catch (err) {
    console.error("Failed to restore installment draft:", err);
    return null;
  }
  if (!isRecord(stored)) return null;
  const form = restoreInvoiceForm(initial, stored.invoiceData);
  if (form === null) return null;
  const data = isRecord(stored.invoiceData) ? stored.invoiceData.installmentData : undefined;
  return {
    form: { ...form, isInstallment: true, installmentData: restorePlan(initial.installmentData, data) },
    drafts: restoreDrafts(stored.installmentCheques),
  };
}

export function writeInstalmentDraft(form: InstalmentFormState, drafts: ChequeDrafts, storage: DraftStorage): void {
  try {
    storage.setItem(INSTALMENT_DRAFT_KEY, JSON.stringify({ invoiceData: form, installmentCheques: drafts }));
  } catch (err) {
    // A full or refused storage costs the draft, never the form.
    console.error("Failed to save installment draft:", err);
  }
}

export function removeInstalmentDraft(storage: DraftStorage): void {
  try {
    storage.removeItem(INSTALMENT_DRAFT_KEY);
  } catch (err) {
    console.error("Failed to remove installment draft:", err);
  }
}
