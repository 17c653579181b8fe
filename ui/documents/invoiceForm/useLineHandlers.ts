// The line-items editor's handlers over the form state.
import { useCallback } from "react";
import type { CatalogueLineFields, EditorLine, LineField } from "../lineItems/editorLine";
import type { InvoiceFormState } from "./invoiceForm";
import { appendLine, duplicateLine, removeLine, setLineField } from "./lineEdits";

export type FormChange = (update: (f: InvoiceFormState) => InvoiceFormState) => void;

export interface LineHandlers {
  addLineItem: (fields?: Partial<CatalogueLineFields>) => void;
  updateLineItem: (id: string, field: LineField, value: unknown) => void;
  removeLineItem: (id: string) => void;
  duplicateLineItem: (id: string) => void;
  reorderLines: (items: EditorLine[]) => void;
}

export function useLineHandlers(change: FormChange, defaultUnit: string): LineHandlers {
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
