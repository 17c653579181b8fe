// Deleting one purchase: the user types its number exactly ("12" never deletes "012").
import { Trash2 } from "lucide-react";
import { useState } from "react";
import { toast } from "sonner";
import { usePurchases } from "../../data/context";
import { toPersianNumber } from "../../data/format";
import type { Purchase } from "../../data/purchases";
import { deleteOutcome } from "../../documents/invoices/refusals";
import { RowActionButton, type DialogButtonSize } from "../../documents/invoices/RowActionButton";
import { ConfirmDialog } from "../../shell/ui/ConfirmDialog";
import { DELETE_PURCHASE_TEXTS as T } from "./texts";

export interface DeletePurchaseDialogProps {
  purchase: Pick<Purchase, "id" | "purchaseNumber">;
  size?: DialogButtonSize | string;
  onSuccess?: () => void;
}

export function DeletePurchaseDialog({ purchase, size = "sm", onSuccess }: DeletePurchaseDialogProps) {
  const { deletePurchase } = usePurchases();
  const [open, setOpen] = useState(false);
  const number = purchase.purchaseNumber ?? "";

  const confirm = async (): Promise<boolean> => {
    let outcome: ReturnType<typeof deleteOutcome>;
    try {
      outcome = deleteOutcome(await deletePurchase(purchase.id));
    } catch (err) {
      console.error("Error deleting purchase:", err);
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
        confirmLabel={T.numberLabel}
        confirmPlaceholder={T.placeholder}
        copyLabel={T.copyNumber}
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
