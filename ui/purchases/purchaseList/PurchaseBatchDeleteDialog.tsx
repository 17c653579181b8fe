// Deleting the selected purchases together, after the user types "حذف همه" exactly.
import { toast } from "sonner";
import { usePurchases } from "../../data/context";
import { toPersianNumber } from "../../data/format";
import { deleteOutcome } from "../../documents/invoices/refusals";
import { ConfirmDialog, DELETE_ALL_PHRASE } from "../../shell/ui/ConfirmDialog";
import { DELETE_PURCHASE_TEXTS } from "../purchaseDetail/texts";
import { PURCHASE_BATCH_TEXTS as T } from "./texts";

export interface PurchaseBatchDeleteDialogProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  ids: readonly string[];
  onDeleted: (ids: readonly string[]) => void;
}

export function PurchaseBatchDeleteDialog({ open, onOpenChange, ids, onDeleted }: PurchaseBatchDeleteDialogProps) {
  const { deletePurchaseBatch } = usePurchases();
  const count = toPersianNumber(ids.length);

  const confirm = async (): Promise<boolean> => {
    const chosen = [...ids];
    let outcome: ReturnType<typeof deleteOutcome>;
    try {
      outcome = deleteOutcome(await deletePurchaseBatch(chosen));
    } catch (err) {
      console.error("Error batch deleting purchases:", err);
      outcome = "failed";
    }
    if (outcome === "cheque_transferred") {
      toast.error(T.failed, { description: DELETE_PURCHASE_TEXTS.chequeTransferredBatch });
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
      confirmPlaceholder={DELETE_ALL_PHRASE}
      copyLabel={T.copyPhrase}
      cancelLabel={DELETE_PURCHASE_TEXTS.cancel}
      onConfirm={confirm}
    >
      <p className="rounded-md border border-destructive/30 bg-destructive/10 p-3 text-sm font-medium text-destructive">{T.irreversible}</p>
    </ConfirmDialog>
  );
}
