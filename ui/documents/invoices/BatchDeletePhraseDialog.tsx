// Deleting the selected rows of a list together, invoices, purchases or suppliers, after the
// user types "حذف همه" exactly. A refusal because a cheque was passed on deletes nothing.
import type { ReactNode } from "react";
import { toast } from "sonner";
import { toPersianNumber } from "../../data/format";
import { ConfirmDialog, DELETE_ALL_PHRASE } from "../../shell/ui/ConfirmDialog";
import { type DeleteAnswer, type DeleteOutcome, deleteOutcome } from "./refusals";

export interface BatchDeletePhraseTexts {
  title: string;
  question: (count: string) => string;
  phraseLabelBefore: string;
  phraseLabelAfter: string;
  copyPhrase: string;
  failed: string;
  chequeTransferred: string;
  cancel: string;
  deleted: (count: string) => string;
  /** The confirm button's label; the dialog's own without it. */
  action?: (count: string) => string;
}

export interface BatchDeletePhraseDialogProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  ids: readonly string[];
  remove: (ids: string[]) => Promise<DeleteAnswer>;
  /** After the delete, with the ids that are gone. */
  onDeleted: (ids: readonly string[]) => void;
  texts: BatchDeletePhraseTexts;
  /** Shows the phrase as the field's placeholder. */
  phrasePlaceholder?: boolean;
  /** What the delete takes with it, above the confirmation. */
  children: ReactNode;
}

export function BatchDeletePhraseDialog({
  open,
  onOpenChange,
  ids,
  remove,
  onDeleted,
  texts: T,
  phrasePlaceholder = false,
  children,
}: BatchDeletePhraseDialogProps) {
  const count = toPersianNumber(ids.length);

  const confirm = async (): Promise<boolean> => {
    const chosen = [...ids];
    let outcome: DeleteOutcome;
    try {
      outcome = deleteOutcome(await remove(chosen));
    } catch (err) {
      console.error("Error deleting a batch:", err);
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
      confirmPlaceholder={phrasePlaceholder ? DELETE_ALL_PHRASE : undefined}
      copyLabel={T.copyPhrase}
      actionLabel={T.action?.(count)}
      cancelLabel={T.cancel}
      onConfirm={confirm}
    >
      {children}
    </ConfirmDialog>
  );
}
