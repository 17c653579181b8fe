// Closing a paid purchase: afterwards it and its payments can no longer be changed.
import { Lock, LockOpen } from "lucide-react";
import { useState } from "react";
import { toast } from "sonner";
import { usePurchases } from "../../data/context";
import { toPersianNumber } from "../../data/format";
import type { Purchase } from "../../data/purchases";
import { RowActionButton, type DialogButtonSize } from "../../documents/invoices/RowActionButton";
import { ConfirmDialog } from "../../shell/ui/ConfirmDialog";
import { CLOSE_PURCHASE_TEXTS as T } from "./texts";

export interface ClosePurchaseDialogProps {
  purchase: Pick<Purchase, "id" | "isPaid" | "isClose" | "purchaseNumber">;
  size?: DialogButtonSize | string;
}

const ERRORS: Record<string, string> = { purchase_not_found: T.notFound, purchase_is_unpaid: T.unpaid };

export function ClosePurchaseDialog({ purchase, size = "sm" }: ClosePurchaseDialogProps) {
  const { closePurchase } = usePurchases();
  const [open, setOpen] = useState(false);
  const closed = purchase.isClose === true;

  const confirm = async (): Promise<boolean> => {
    const answer = await closePurchase(purchase.id);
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
        disabled={closed || !purchase.isPaid}
        onClick={() => setOpen(true)}
      />
      <ConfirmDialog
        open={open}
        onOpenChange={setOpen}
        title={T.title}
        description={T.intro(toPersianNumber(purchase.purchaseNumber ?? ""))}
        actionLabel={T.confirm}
        cancelLabel={T.cancel}
        variant="warning"
        onConfirm={confirm}
      >
        <p className="rounded-md border border-warning/30 bg-warning/10 p-3 text-sm">{T.warning}</p>
      </ConfirmDialog>
    </>
  );
}
