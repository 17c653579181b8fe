// Closing a paid document, sales invoice or purchase: afterwards it and its payments can no
// longer be changed. The button is off while the document is unpaid or already closed.
import { Lock, LockOpen } from "lucide-react";
import { type ReactNode, useState } from "react";
import { toast } from "sonner";
import { ConfirmDialog } from "../../shell/ui/ConfirmDialog";
import { RowActionButton, type DialogButtonSize } from "./RowActionButton";

export interface CloseDocumentTexts {
  button: string;
  closed: string;
  title: string;
  confirm: string;
  cancel: string;
  done: string;
  failed: string;
}

export interface CloseDocumentDialogProps {
  closed: boolean;
  paid: boolean;
  close: () => Promise<{ success: true } | { success: false; error: string }>;
  texts: CloseDocumentTexts;
  /** The refusals' messages by the data layer's error code. */
  errors: Readonly<Record<string, string>>;
  description: string;
  size?: DialogButtonSize | string;
  children?: ReactNode;
}

export function CloseDocumentDialog({
  closed,
  paid,
  close,
  texts: T,
  errors,
  description,
  size = "sm",
  children,
}: CloseDocumentDialogProps) {
  const [open, setOpen] = useState(false);

  const confirm = async (): Promise<boolean> => {
    const answer = await close();
    if (answer.success) {
      toast.success(T.done);
      return true;
    }
    toast.error(errors[answer.error] ?? T.failed);
    return false;
  };

  return (
    <>
      <RowActionButton
        icon={closed ? Lock : LockOpen}
        label={closed ? T.closed : T.button}
        size={size}
        disabled={closed || !paid}
        onClick={() => setOpen(true)}
      />
      <ConfirmDialog
        open={open}
        onOpenChange={setOpen}
        title={T.title}
        description={description}
        actionLabel={T.confirm}
        cancelLabel={T.cancel}
        variant="warning"
        onConfirm={confirm}
      >
        {children}
      </ConfirmDialog>
    </>
  );
}
