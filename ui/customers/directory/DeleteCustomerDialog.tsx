// Deleting one customer with everything recorded for it, after the user types its name
// exactly. A refusal (a cheque of its sales passed on to someone else) deletes nothing.
import { Trash2 } from "lucide-react";
import { useState } from "react";
import { toast } from "sonner";
import { useCustomers } from "../../data/context";
import type { Party } from "../../data/customers";
import { deleteOutcome } from "../../documents/invoices/refusals";
import { RowActionButton } from "../../documents/invoices/RowActionButton";
import { DELETE_TEXTS as INVOICE_DELETE_TEXTS } from "../../documents/invoices/texts";
import { ConfirmDialog } from "../../shell/ui/ConfirmDialog";
import { DELETE_TEXTS as T } from "./texts";

export interface DeleteCustomerDialogProps {
  customer: Party;
  /** "sm": the icon of a list row; "default": the labelled button of the profile. */
  triggerSize?: "sm" | "default";
  /** After the delete (the profile goes back to the list). */
  onDeleted?: () => void;
}

export function DeleteCustomerDialog({ customer, triggerSize = "sm", onDeleted }: DeleteCustomerDialogProps) {
  const { deleteCustomer } = useCustomers();
  const [open, setOpen] = useState(false);

  const confirm = async (): Promise<boolean> => {
    const outcome = deleteOutcome(await deleteCustomer(customer.id));
    if (outcome === "cheque_transferred") {
      toast.error(T.failed, { description: INVOICE_DELETE_TEXTS.chequeTransferredBatch });
      return false;
    }
    if (outcome === "failed") {
      toast.error(T.failed);
      return false;
    }
    toast.success(T.done, { description: T.doneName(customer.name) });
    onDeleted?.();
    return true;
  };

  return (
    <>
      <RowActionButton
        icon={Trash2}
        label={triggerSize === "sm" ? T.listButton : T.button}
        size={triggerSize}
        variant={triggerSize === "sm" ? "ghost" : "destructive"}
        className={triggerSize === "sm" ? "text-destructive hover:text-destructive" : undefined}
        onClick={() => setOpen(true)}
        data-testid="delete-customer"
      />
      <ConfirmDialog
        open={open}
        onOpenChange={setOpen}
        title={T.question(customer.name)}
        confirmText={customer.name}
        confirmLabel={T.typeName}
        showConfirmText={false}
        confirmPlaceholder={T.nameHint}
        copyLabel={T.copyName}
        actionLabel={T.action}
        cancelLabel={T.cancel}
        onConfirm={confirm}
      >
        <div className="grid gap-2 text-sm">
          <p className="text-muted-foreground">{T.everything}</p>
          <p className="rounded-md border border-destructive/30 bg-destructive/10 p-3 font-medium text-destructive">{T.irreversible}</p>
        </div>
      </ConfirmDialog>
    </>
  );
}
