// Deleting the selected invoices together, after the user types "حذف همه" exactly.
import { toast } from "sonner";
import { useInvoices } from "../../data/context";
import { toPersianNumber } from "../../data/format";
import { ConfirmDialog, DELETE_ALL_PHRASE } from "../../shell/ui/ConfirmDialog";
import { deleteOutcome } from "./refusals";
import { DELETE_TEXTS, SELECTION_TEXTS as T } from "./texts";

export interface BatchDeleteDialogProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  ids: readonly string[];
  /** After the delete, with the ids that are gone. */
  onDeleted: (ids: readonly string[]) => void;
}

export function BatchDeleteDialog({ open, onOpenChange, ids, onDeleted }: BatchDeleteDialogProps) {
  const { deleteInvoiceBatch } = useInvoices();
  const count = toPersianNumber(ids.length);

  const confirm = async (): Promise<boolean> => {
    const chosen = [...ids];
    const outcome = deleteOutcome(await deleteInvoiceBatch(chosen));
    if (outcome === "cheque_transferred") {
      toast.error(T.failed, { description: DELETE_TEXTS.chequeTransferredBatch });
      return false;
    }
    if (outcome === "failed") {
      toast.error(T.failed);
      return false;
    }
    toast.success(`${toPersianNumber(chosen.length)}${T.deleted}`);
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
      copyLabel={T.copyPhrase}
      actionLabel={T.batchDelete(count)}
      cancelLabel={DELETE_TEXTS.cancel}
      onConfirm={confirm}
    >
      <p className="rounded-md border border-destructive/30 bg-destructive/10 p-3 text-sm font-medium text-destructive">{T.irreversible}</p>
    </ConfirmDialog>
  );
}
