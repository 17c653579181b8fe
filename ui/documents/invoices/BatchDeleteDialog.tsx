// Deleting the selected invoices together, after the user types "حذف همه" exactly.
import { useInvoices } from "../../data/context";
import { BatchDeletePhraseDialog } from "./BatchDeletePhraseDialog";
import { DELETE_TEXTS, SELECTION_TEXTS as T } from "./texts";

export interface BatchDeleteDialogProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  ids: readonly string[];
  /** After the delete, with the ids that are gone. */
  onDeleted: (ids: readonly string[]) => void;
}

const TEXTS = {
  ...T,
  chequeTransferred: DELETE_TEXTS.chequeTransferredBatch,
  cancel: DELETE_TEXTS.cancel,
  deleted: (count: string) => `${count}${T.deleted}`,
  action: T.batchDelete,
};

export function BatchDeleteDialog({ open, onOpenChange, ids, onDeleted }: BatchDeleteDialogProps) {
  const { deleteInvoiceBatch } = useInvoices();
  return (
    <BatchDeletePhraseDialog
      open={open}
      onOpenChange={onOpenChange}
      ids={ids}
      remove={deleteInvoiceBatch}
      onDeleted={onDeleted}
      texts={TEXTS}
    >
      <p className="rounded-md border border-destructive/30 bg-destructive/10 p-3 text-sm font-medium text-destructive">{T.irreversible}</p>
    </BatchDeletePhraseDialog>
  );
}
