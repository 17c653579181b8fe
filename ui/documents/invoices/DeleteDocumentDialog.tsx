// Deleting one document, sales invoice or purchase: the user types its number exactly before
// the delete runs ("12" never deletes "012"). A refusal because a cheque was passed on deletes
// nothing.
import { Trash2 } from "lucide-react";
import { type ReactNode, useState } from "react";
import { toast } from "sonner";
import { toPersianNumber } from "../../data/format";
import { ConfirmDialog } from "../../shell/ui/ConfirmDialog";
import { type DeleteAnswer, type DeleteOutcome, deleteOutcome } from "./refusals";
import { RowActionButton, type DialogButtonSize } from "./RowActionButton";

export interface DeleteDocumentTexts {
  button: string;
  title: string;
  question: (number: string) => string;
  placeholder: string;
  copyNumber: string;
  cancel: string;
  failed: string;
  chequeTransferred: string;
  deleted: string;
  deletedNumber: string;
  warning: string;
  irreversible: string;
}

export interface DeleteDocumentDialogProps {
  /** The document's number as stored: what the user must type. */
  number: string;
  remove: () => Promise<DeleteAnswer>;
  texts: DeleteDocumentTexts;
  confirmLabel: ReactNode;
  /** Shows the number beside the field as well as in the label. */
  showConfirmText?: boolean;
  actionLabel?: string;
  size?: DialogButtonSize | string;
  onSuccess?: () => void;
}

export function DeleteDocumentDialog({
  number,
  remove,
  texts: T,
  confirmLabel,
  showConfirmText,
  actionLabel,
  size = "sm",
  onSuccess,
}: DeleteDocumentDialogProps) {
  const [open, setOpen] = useState(false);

  const confirm = async (): Promise<boolean> => {
    let outcome: DeleteOutcome;
    try {
      outcome = deleteOutcome(await remove());
    } catch (err) {
      console.error("Error deleting a document:", err);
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
    toast.success(T.deleted, { description: `${T.deletedNumber}${toPersianNumber(number)}` });
    onSuccess?.();
    return true;
  };

  return (
    <>
      <RowActionButton
        icon={Trash2}
        label={T.button}
        size={size}
        variant={size === "sm" ? "ghost" : "destructive"}
        onClick={() => setOpen(true)}
      />
      <ConfirmDialog
        open={open}
        onOpenChange={setOpen}
        title={T.title}
        description={T.question(toPersianNumber(number))}
        confirmText={number}
        confirmLabel={confirmLabel}
        showConfirmText={showConfirmText}
        confirmPlaceholder={T.placeholder}
        copyLabel={T.copyNumber}
        actionLabel={actionLabel}
        cancelLabel={T.cancel}
        onConfirm={confirm}
      >
        <div className="grid gap-1 rounded-md border border-destructive/30 bg-destructive/10 p-3 text-sm text-destructive">
          <p>{T.warning}</p>
          <p className="font-medium">{T.irreversible}</p>
        </div>
      </ConfirmDialog>
    </>
  );
}
