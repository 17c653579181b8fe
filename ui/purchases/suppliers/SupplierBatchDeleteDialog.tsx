// Deleting the selected suppliers and their purchases together, after "حذف همه" exactly.
import { useSuppliers } from "../../data/context";
import { BatchDeletePhraseDialog } from "../../documents/invoices/BatchDeletePhraseDialog";
import { SUPPLIER_BATCH_TEXTS as T } from "./texts";

export interface SupplierBatchDeleteDialogProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  ids: readonly string[];
  onDeleted: (ids: readonly string[]) => void;
}

export function SupplierBatchDeleteDialog({ open, onOpenChange, ids, onDeleted }: SupplierBatchDeleteDialogProps) {
  const { deleteSupplierBatch } = useSuppliers();
  return (
    <BatchDeletePhraseDialog
      open={open}
      onOpenChange={onOpenChange}
      ids={ids}
      remove={deleteSupplierBatch}
      onDeleted={onDeleted}
      texts={T}
      phrasePlaceholder
    >
      <div className="grid gap-2 text-sm">
        <p className="text-muted-foreground">{T.cascade}</p>
        <p className="rounded-md border border-destructive/30 bg-destructive/10 p-3 font-medium text-destructive">{T.irreversible}</p>
      </div>
    </BatchDeletePhraseDialog>
  );
}
