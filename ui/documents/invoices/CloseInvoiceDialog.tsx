// Closing a paid invoice: afterwards it and its payments can no longer be changed.
import { Lock, LockOpen } from "lucide-react";
import { useState } from "react";
import { toast } from "sonner";
import { useInvoices } from "../../data/context";
import type { Invoice } from "../../data/invoices";
import { ConfirmDialog } from "../../shell/ui/ConfirmDialog";
import { RowActionButton, type DialogButtonSize } from "./RowActionButton";
import { CLOSE_TEXTS as T } from "./texts";

export interface CloseInvoiceDialogProps {
  invoice: Pick<Invoice, "id" | "isPaid" | "isClose">;
  size?: DialogButtonSize | string;
}

const ERRORS: Record<string, string> = { invoice_not_found: T.notFound, invoice_is_unpaid: T.unpaid };

export function CloseInvoiceDialog({ invoice, size = "sm" }: CloseInvoiceDialogProps) {
  const { closeInvoice } = useInvoices();
  const [open, setOpen] = useState(false);
  const closed = invoice.isClose === true;

  const confirm = async (): Promise<boolean> => {
    const answer = await closeInvoice(invoice.id);
    if (answer.success) {
      toast.success(T.done);
      return true;
    }
    toast.error(ERRORS[answer.error] ?? T.failed);
    return false;
  };

  return (
    <>
      <RowActionButton
        icon={closed ? Lock : LockOpen}
        label={closed ? T.closed : T.button}
        size={size}
        disabled={closed || !invoice.isPaid}
        onClick={() => setOpen(true)}
      />
      <ConfirmDialog
        open={open}
        onOpenChange={setOpen}
        title={T.title}
        description={T.warning}
        actionLabel={T.confirm}
        cancelLabel={T.cancel}
        variant="warning"
        onConfirm={confirm}
      />
    </>
  );
}
