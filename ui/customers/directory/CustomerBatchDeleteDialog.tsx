// Deleting the selected customers together, after the user types "حذف همه" exactly. A refusal
// deletes none of them and keeps the selection.
import { toast } from "sonner";
import { useCustomers } from "../../data/context";
import { deleteOutcome } from "../../documents/invoices/refusals";
import { DELETE_TEXTS as INVOICE_DELETE_TEXTS } from "../../documents/invoices/texts";
import { ConfirmDialog, DELETE_ALL_PHRASE } from "../../shell/ui/ConfirmDialog";
import { BATCH_DELETE_TEXTS as T } from "./texts";

export interface CustomerBatchDeleteDialogProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  ids: readonly string[];
  onDeleted: (ids: readonly string[]) => void;
}

export function CustomerBatchDeleteDialog({ open, onOpenChange, ids, onDeleted }: CustomerBatchDeleteDialogProps) {
  const { deleteCustomerBatch } = useCustomers();

  const confirm = async (): Promise<boolean> => {
    const chosen = [...ids];
    const outcome = deleteOutcome(await deleteCustomerBatch(chosen));
    if (outcome === "cheque_transferred") {
      toast.error(T.failed, { description: INVOICE_DELETE_TEXTS.chequeTransferredBatch });
      return false;
    }
    if (outcome === "failed") {
      toast.error(T.failed);
      return false;
    }
    toast.success(T.done(chosen.length));
    onDeleted(chosen);
    return true;
  };

  return (
    <ConfirmDialog
      open={open}
      onOpenChange={onOpenChange}
      title={T.title}
      description={T.question(ids.length)}
      confirmText={DELETE_ALL_PHRASE}
      confirmLabel={
        <>
          {T.phraseBefore}
          <bdi className="font-bold text-destructive">{DELETE_ALL_PHRASE}</bdi>
          {T.phraseAfter}
        </>
      }
      showConfirmText={false}
      copyLabel={T.copyPhrase}
      actionLabel={T.action}
      cancelLabel={T.cancel}
      onConfirm={confirm}
    >
      <div className="grid gap-2 text-sm">
        <p className="text-muted-foreground">{T.invoicesToo}</p>
        <p className="rounded-md border border-destructive/30 bg-destructive/10 p-3 font-medium text-destructive">{T.irreversible}</p>
      </div>
    </ConfirmDialog>
  );
}
