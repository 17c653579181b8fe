// Deleting the selected suppliers and their purchases together, after "حذف همه" exactly.
import { toast } from "sonner";
import { useSuppliers } from "../../data/context";
import { toPersianNumber } from "../../data/format";
import { deleteOutcome } from "../../documents/invoices/refusals";
import { ConfirmDialog, DELETE_ALL_PHRASE } from "../../shell/ui/ConfirmDialog";
import { SUPPLIER_BATCH_TEXTS as T } from "./texts";

export interface SupplierBatchDeleteDialogProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  ids: readonly string[];
  onDeleted: (ids: readonly string[]) => void;
}

export function SupplierBatchDeleteDialog({ open, onOpenChange, ids, onDeleted }: SupplierBatchDeleteDialogProps) {
  const { deleteSupplierBatch } = useSuppliers();
  const count = toPersianNumber(ids.length);

  const confirm = async (): Promise<boolean> => {
    const chosen = [...ids];
    let outcome: ReturnType<typeof deleteOutcome>;
    try {
      outcome = deleteOutcome(await deleteSupplierBatch(chosen));
    } catch (err) {
      console.error("Error batch deleting suppliers:", err);
      outcome = "failed";
    }
    if (outcome === "cheque_transferred") {
      toast.error(T.failed, { description: T.chequeTransferred });
      return false;
    }
    if (outcome === "failed") {
      toast.error(T.failed);
      return false;
    }
    toast.success(T.deleted(toPersianNumber(chosen.length)));
    onDeleted(chosen);
    return true;
  };

  return (
    <ConfirmDialog
      open={open}
      onOpenChange={onOpenChange}
      title={T.title}
      description={T.question(count)}
      confirmText={DELETE_ALL_PHRASE}
      confirmLabel={
        <>
          {T.phraseLabelBefore}
          <bdi className="font-bold text-destructive">{DELETE_ALL_PHRASE}</bdi>
          {T.phraseLabelAfter}
        </>
      }
      showConfirmText={false}
      confirmPlaceholder={DELETE_ALL_PHRASE}
      copyLabel={T.copyPhrase}
      cancelLabel={T.cancel}
      onConfirm={confirm}
    >
      <div className="grid gap-2 text-sm">
        <p className="text-muted-foreground">{T.cascade}</p>
        <p className="rounded-md border border-destructive/30 bg-destructive/10 p-3 font-medium text-destructive">{T.irreversible}</p>
      </div>
    </ConfirmDialog>
  );
}
