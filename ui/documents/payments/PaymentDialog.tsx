// Adds a cash or cheque payment to a sales invoice; an instalment invoice is paid through its
// instalments instead.
import { useInvoices } from "../../data/context";
import type { Invoice } from "../../data/invoices";
import { salesPaymentFigures } from "./paymentFigures";
import { PaymentFormDialog } from "./PaymentFormDialog";
import { PAYMENT_TEXTS as T } from "./texts";

export interface PaymentDialogProps {
  invoice: Invoice;
  /** "sm" draws an icon button with a tooltip; anything else a labelled button. */
  size?: "sm" | "default";
}

export function PaymentDialog({ invoice, size = "sm" }: PaymentDialogProps) {
  const { addPayment } = useInvoices();
  return (
    <PaymentFormDialog
      texts={T}
      documentNumber={invoice.invoiceNumber ?? ""}
      currency={invoice.currency ?? "IRT"}
      calendar={invoice.dateType || "fa"}
      figures={salesPaymentFigures(invoice.calculations?.total, invoice.paymentData)}
      addPayment={(record) => addPayment(invoice.id, record)}
      size={size}
      blockedHint={invoice.isInstallment === true ? T.instalmentHint : undefined}
    />
  );
}
