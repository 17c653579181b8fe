// The cheque drafts placed on the form's instalments, kept by instalment number.
import { installmentWithCheque, type InstallmentChequeDraft } from "../../data/invoices";
import type { Installment } from "../../data/instalments";
import type { ChequeDrafts } from "./instalmentForm";

/** The rows with the cheques drafted on them. */
export function rowsWithCheques(rows: readonly Installment[], drafts: ChequeDrafts): Installment[] {
  return rows.map((row) => installmentWithCheque(row, drafts[row.number]));
}

export function withDraft(drafts: ChequeDrafts, number: number, draft: InstallmentChequeDraft): ChequeDrafts {
  return { ...drafts, [number]: draft };
}

export function withoutDraft(drafts: ChequeDrafts, number: number): ChequeDrafts {
  const next = { ...drafts };
  delete next[number];
  return next;
}

/** After removing manual row `removed`: its draft goes, the drafts above it move down one. */
export function renumberAfterRemoval(drafts: ChequeDrafts, removed: number): ChequeDrafts {
  const next: ChequeDrafts = {};
  for (const [key, draft] of Object.entries(drafts)) {
    const n = Number(key);
    if (n < removed) next[n] = draft;
    else if (n > removed) next[n - 1] = draft;
  }
  return next;
}

/** The draft's earlier value, else what the instalment had paid. */
export function paidBeforeCheque(drafts: ChequeDrafts, row: Installment): number {
  const earlier = drafts[row.number]?.paidAmountBeforeCheque;
  return typeof earlier === "number" ? earlier : row.paidAmount;
}
