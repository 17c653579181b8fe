// Closing a paid invoice: afterwards it and its payments can no longer be changed.
import { useInvoices } from "../../data/context";
import type { Invoice } from "../../data/invoices";
import { CloseDocumentDialog } from "./CloseDocumentDialog";
import type { DialogButtonSize } from "./RowActionButton";
import { CLOSE_TEXTS as T } from "./texts";

export interface CloseInvoiceDialogProps {
  invoice: Pick<Invoice, "id" | "isPaid" | "isClose">;
  size?: DialogButtonSize | string;
}

const ERRORS: Record<string, string> = { invoice_not_found: T.notFound, invoice_is_unpaid: T.unpaid };

export function CloseInvoiceDialog({ invoice, size = "sm" }: CloseInvoiceDialogProps) {
  const { closeInvoice } = useInvoices();
  return (
    <CloseDocumentDialog
      closed={invoice.isClose === true}
      paid={invoice.isPaid === true}
      close={() => closeInvoice(invoice.id)}
      texts={T}
      errors={ERRORS}
      description={T.warning}
      size={size}
    />
  );
}
