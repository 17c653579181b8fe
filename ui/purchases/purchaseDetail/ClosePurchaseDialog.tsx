// Closing a paid purchase: afterwards it and its payments can no longer be changed.
import { usePurchases } from "../../data/context";
import { toPersianNumber } from "../../data/format";
import type { Purchase } from "../../data/purchases";
import { CloseDocumentDialog } from "../../documents/invoices/CloseDocumentDialog";
import type { DialogButtonSize } from "../../documents/invoices/RowActionButton";
import { CLOSE_PURCHASE_TEXTS as T } from "./texts";

export interface ClosePurchaseDialogProps {
  purchase: Pick<Purchase, "id" | "isPaid" | "isClose" | "purchaseNumber">;
  size?: DialogButtonSize | string;
}

const ERRORS: Record<string, string> = { purchase_not_found: T.notFound, purchase_is_unpaid: T.unpaid };

export function ClosePurchaseDialog({ purchase, size = "sm" }: ClosePurchaseDialogProps) {
  const { closePurchase } = usePurchases();
  return (
    <CloseDocumentDialog
      closed={purchase.isClose === true}
      paid={purchase.isPaid === true}
      close={() => closePurchase(purchase.id)}
      texts={T}
      errors={ERRORS}
      description={T.intro(toPersianNumber(purchase.purchaseNumber ?? ""))}
      size={size}
    >
      <p className="rounded-md border border-warning/30 bg-warning/10 p-3 text-sm">{T.warning}</p>
    </CloseDocumentDialog>
  );
}
