// Adds a cash or cheque payment to a purchase: the sales payment dialog's fields, with the
// purchase's bank details to put into the description and the cheque as the business's own.
import { useState } from "react";
import { usePurchases } from "../../data/context";
import type { Purchase } from "../../data/purchases";
import { salesPaymentFigures } from "../../documents/payments/paymentFigures";
import { PaymentFormDialog } from "../../documents/payments/PaymentFormDialog";
import { Switch } from "../../shell/ui/Switch";
import { buildBankDetailsText, hasBankDetails, withBankLine, withoutBankLine } from "../purchaseForm/bankDetails";
import { PURCHASE_PAYMENT_TEXTS as T } from "./paymentTexts";

export interface PurchasePaymentDialogProps {
  purchase: Purchase;
  /** "sm" draws an icon button with a tooltip; anything else a labelled button. */
  size?: "sm" | "default";
}

export function PurchasePaymentDialog({ purchase, size = "sm" }: PurchasePaymentDialogProps) {
  const { addPurchasePayment } = usePurchases();
  const [bankLineOn, setBankLineOn] = useState(false);
  const bankLine = hasBankDetails(purchase.bankDetails) ? buildBankDetailsText(purchase.bankDetails) : "";
  return (
    <PaymentFormDialog
      texts={T}
      documentNumber={purchase.purchaseNumber ?? ""}
      currency={purchase.currency ?? "IRT"}
      calendar={purchase.dateType || "fa"}
      figures={salesPaymentFigures(purchase.calculations?.total, purchase.paymentData)}
      addPayment={(record) => addPurchasePayment(purchase.id, record)}
      size={size}
      onOpen={() => setBankLineOn(false)}
      cashExtra={(draft, change) =>
        bankLine !== "" && (
          <div className="grid gap-1 rounded-md border p-3">
            <div className="flex items-center justify-between gap-2">
              <label htmlFor="payment-bank-line" className="text-sm font-medium">
                {T.bankSwitch}
              </label>
              <Switch
                id="payment-bank-line"
                checked={bankLineOn}
                onCheckedChange={(on) => {
                  setBankLineOn(on);
                  change({
                    description: on ? withBankLine(draft.description, bankLine) : withoutBankLine(draft.description, bankLine),
                  });
                }}
              />
            </div>
            <p className="text-xs text-muted-foreground">{T.bankSwitchHint}</p>
            <p className="text-xs" dir="auto">
              {bankLine}
            </p>
          </div>
        )
      }
      chequeIntro={
        <p className="rounded-md border border-primary/30 bg-primary/10 p-2 text-sm">
          <strong>{T.myCheque}</strong>
          {T.myChequeNote}
        </p>
      }
    />
  );
}
