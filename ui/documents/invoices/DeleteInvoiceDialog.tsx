// Deleting one invoice: the user types its number exactly before the delete runs.
import { Trash2 } from "lucide-react";
import { useState } from "react";
import { toast } from "sonner";
import { useInvoices } from "../../data/context";
import { toPersianNumber } from "../../data/format";
import type { Invoice } from "../../data/invoices";
import { ConfirmDialog } from "../../shell/ui/ConfirmDialog";
import { deleteOutcome } from "./refusals";
import { RowActionButton, type DialogButtonSize } from "./RowActionButton";
import { DELETE_TEXTS as T } from "./texts";

export interface DeleteInvoiceDialogProps {
  invoice: Pick<Invoice, "id" | "invoiceNumber">;
  size?: DialogButtonSize | string;
  onSuccess?: () => void;
}

export function DeleteInvoiceDialog({ invoice, size = "sm", onSuccess }: DeleteInvoiceDialogProps) {
  const { deleteInvoice } = useInvoices();
  const [open, setOpen] = useState(false);
  const number = invoice.invoiceNumber ?? "";

  const confirm = async (): Promise<boolean> => {
    const outcome = deleteOutcome(await deleteInvoice(invoice.id));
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
        confirmLabel={T.numberLabel(toPersianNumber(number))}
        showConfirmText={false}
        confirmPlaceholder={T.placeholder}
        copyLabel={T.copyNumber}
        actionLabel={T.button}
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
