// Deleting the selected purchases together, after the user types "حذف همه" exactly.
import { usePurchases } from "../../data/context";
import { BatchDeletePhraseDialog } from "../../documents/invoices/BatchDeletePhraseDialog";
import { DELETE_PURCHASE_TEXTS } from "../purchaseDetail/texts";
import { PURCHASE_BATCH_TEXTS as T } from "./texts";

export interface PurchaseBatchDeleteDialogProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  ids: readonly string[];
  onDeleted: (ids: readonly string[]) => void;
}

const TEXTS = {
  ...T,
  chequeTransferred: DELETE_PURCHASE_TEXTS.chequeTransferredBatch,
  cancel: DELETE_PURCHASE_TEXTS.cancel,
  deleted: (count: string) => `${count}${T.deleted}`,
};

export function PurchaseBatchDeleteDialog({ open, onOpenChange, ids, onDeleted }: PurchaseBatchDeleteDialogProps) {
  const { deletePurchaseBatch } = usePurchases();
  return (
    <BatchDeletePhraseDialog
      open={open}
      onOpenChange={onOpenChange}
      ids={ids}
      remove={deletePurchaseBatch}
      onDeleted={onDeleted}
      texts={TEXTS}
      phrasePlaceholder
    >
      <p className="rounded-md border border-destructive/30 bg-destructive/10 p-3 text-sm font-medium text-destructive">{T.irreversible}</p>
    </BatchDeletePhraseDialog>
  );
}
