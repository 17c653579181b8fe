// Deleting one purchase: the user types its number exactly ("12" never deletes "012").
import { usePurchases } from "../../data/context";
import type { Purchase } from "../../data/purchases";
import { DeleteDocumentDialog } from "../../documents/invoices/DeleteDocumentDialog";
import type { DialogButtonSize } from "../../documents/invoices/RowActionButton";
import { DELETE_PURCHASE_TEXTS as T } from "./texts";

export interface DeletePurchaseDialogProps {
  purchase: Pick<Purchase, "id" | "purchaseNumber">;
  size?: DialogButtonSize | string;
  onSuccess?: () => void;
}

export function DeletePurchaseDialog({ purchase, size = "sm", onSuccess }: DeletePurchaseDialogProps) {
  const { deletePurchase } = usePurchases();
  return (
    <DeleteDocumentDialog
      number={purchase.purchaseNumber ?? ""}
      remove={() => deletePurchase(purchase.id)}
      texts={T}
      confirmLabel={T.numberLabel}
      size={size}
      onSuccess={onSuccess}
    />
  );
}
