// The line-items editor's handlers over the purchase form, with the shared line edits.
import { useCallback } from "react";
import type { LineHandlers } from "../../documents/invoiceForm/useLineHandlers";
import { appendLine, duplicateLine, removeLine, setLineField } from "../../documents/invoiceForm/lineEdits";
import type { CatalogueLineFields, EditorLine, LineField } from "../../documents/lineItems/editorLine";
import type { PurchaseFormState } from "./purchaseForm";

export type PurchaseFormChange = (update: (f: PurchaseFormState) => PurchaseFormState) => void;

export function usePurchaseLines(change: PurchaseFormChange, defaultUnit: string): LineHandlers {
  const addLineItem = useCallback(
    (fields?: Partial<CatalogueLineFields>) => change((f) => ({ ...f, items: appendLine(f.items, defaultUnit, fields) })),
    [change, defaultUnit],
  );
  const updateLineItem = useCallback(
    (id: string, field: LineField, value: unknown) => change((f) => ({ ...f, items: setLineField(f.items, id, field, value) })),
    [change],
  );
  const removeLineItem = useCallback((id: string) => change((f) => ({ ...f, items: removeLine(f.items, id) })), [change]);
  const duplicateLineItem = useCallback((id: string) => change((f) => ({ ...f, items: duplicateLine(f.items, id) })), [change]);
  const reorderLines = useCallback((items: EditorLine[]) => change((f) => ({ ...f, items })), [change]);
  return { addLineItem, updateLineItem, removeLineItem, duplicateLineItem, reorderLines };
}
