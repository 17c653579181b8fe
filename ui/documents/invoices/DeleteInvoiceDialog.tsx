// Deleting one invoice: the user types its number exactly before the delete runs.
import { useInvoices } from "../../data/context";
import { toPersianNumber } from "../../data/format";
import type { Invoice } from "../../data/invoices";
import { DeleteDocumentDialog } from "./DeleteDocumentDialog";
import type { DialogButtonSize } from "./RowActionButton";
import { DELETE_TEXTS as T } from "./texts";

export interface DeleteInvoiceDialogProps {
  invoice: Pick<Invoice, "id" | "invoiceNumber">;
  size?: DialogButtonSize | string;
  onSuccess?: () => void;
}

export function DeleteInvoiceDialog({ invoice, size = "sm", onSuccess }: DeleteInvoiceDialogProps) {
  const { deleteInvoice } = useInvoices();
  const number = invoice.invoiceNumber ?? "";
  return (
    <DeleteDocumentDialog
      number={number}
      remove={() => deleteInvoice(invoice.id)}
      texts={T}
      confirmLabel={T.numberLabel(toPersianNumber(number))}
      showConfirmText={false}
      actionLabel={T.button}
      size={size}
      onSuccess={onSuccess}
    />
  );
}
