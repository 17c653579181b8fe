// Deleting one supplier with its purchases, after the user types its name exactly. A refusal
// (a cheque of its purchases passed on to someone else) deletes nothing and says why.
import { Trash2 } from "lucide-react";
import { useState } from "react";
import { toast } from "sonner";
import { useSuppliers } from "../../data/context";
import type { Party } from "../../data/customers";
import { deleteOutcome } from "../../documents/invoices/refusals";
import { RowActionButton } from "../../documents/invoices/RowActionButton";
import { ConfirmDialog } from "../../shell/ui/ConfirmDialog";
import { SUPPLIER_DELETE_TEXTS as T } from "./texts";

export interface DeleteSupplierDialogProps {
  supplier: Party;
  size?: "sm" | "lg";
  onSuccess?: () => void;
}

export function DeleteSupplierDialog({ supplier, size = "sm", onSuccess }: DeleteSupplierDialogProps) {
  const { deleteSupplier } = useSuppliers();
  const [open, setOpen] = useState(false);

  const confirm = async (): Promise<boolean> => {
    let outcome: ReturnType<typeof deleteOutcome>;
    try {
      outcome = deleteOutcome(await deleteSupplier(supplier.id));
    } catch (err) {
      console.error("Error deleting supplier:", err);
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
    toast.success(T.done, { description: T.doneName(supplier.name) });
    onSuccess?.();
    return true;
  };

  return (
    <>
      <RowActionButton
        icon={Trash2}
        label={T.button}
        size={size === "sm" ? "sm" : "default"}
        variant={size === "sm" ? "ghost" : "destructive"}
        onClick={() => setOpen(true)}
        data-testid="delete-supplier"
      />
      <ConfirmDialog
        open={open}
        onOpenChange={setOpen}
        title={T.title}
        description={T.question(supplier.name)}
        confirmText={supplier.name}
        confirmLabel={T.typeName}
        showConfirmText={false}
        confirmPlaceholder={T.nameHint}
        copyLabel={T.copyName}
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
