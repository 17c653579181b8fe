// Changing a supplier, from the supplier list or its profile.
import { Pencil } from "lucide-react";
import { type FormEvent, useEffect, useState } from "react";
import { toast } from "sonner";
import { useSuppliers } from "../../data/context";
import type { Party } from "../../data/customers";
import { Button } from "../../shell/ui/Button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "../../shell/ui/Dialog";
import { Tooltip } from "../../shell/ui/Tooltip";
import { emptySupplierFields, type SupplierFields, supplierFieldsFrom, supplierFormProblem } from "./supplierForm";
import { SupplierFormFields } from "./SupplierFormFields";
import { useSaveGuard } from "../../shell/ui/useSaveGuard";

export interface EditSupplierDialogProps {
  supplier: Party;
  /** "sm": an icon with a tooltip; "lg": a labelled button. */
  size?: "sm" | "lg";
}

const FAILED = "خطا در ویرایش تامین‌کننده";
const LABEL = "ویرایش تامین‌کننده";

export function EditSupplierDialog({ supplier, size = "sm" }: EditSupplierDialogProps) {
  const { updateSupplier } = useSuppliers();
  const [open, setOpen] = useState(false);
  const [fields, setFields] = useState<SupplierFields>(emptySupplierFields);
  const [saving, setSaving, claimSaving] = useSaveGuard();

  // biome-ignore lint/correctness/useExhaustiveDependencies: the fields are filled when the dialog opens
  useEffect(() => {
    if (open) setFields(supplierFieldsFrom(supplier));
  }, [open]);

  const save = async (event?: FormEvent) => {
    event?.preventDefault();
    if (saving) return;
    const problem = supplierFormProblem(fields);
    if (problem) {
      toast.warning(problem);
      return;
    }
    if (!claimSaving()) return;
    try {
      const answer = await updateSupplier(supplier.id, { ...fields });
      if (answer.status === "exists") {
        toast.warning(answer.message);
        return;
      }
      if (answer.status !== "updated") {
        toast.error(FAILED);
        return;
      }
      toast.success("تامین‌کننده با موفقیت ویرایش شد");
      setOpen(false);
    } catch (err) {
      console.error("Error updating supplier:", err);
      toast.error(FAILED);
    } finally {
      setSaving(false);
    }
  };

  return (
    <>
      {size === "sm" ? (
        <Tooltip content={LABEL}>
          <Button variant="ghost" size="icon-sm" aria-label={LABEL} onClick={() => setOpen(true)}>
            <Pencil aria-hidden="true" />
          </Button>
        </Tooltip>
      ) : (
        <Button variant="outline" onClick={() => setOpen(true)}>
          <Pencil aria-hidden="true" />
          {LABEL}
        </Button>
      )}
      <Dialog open={open} onOpenChange={setOpen}>
        <DialogContent className="max-h-[90vh] max-w-2xl overflow-y-auto" data-testid="edit-supplier-dialog">
          <DialogHeader>
            <DialogTitle>{LABEL}</DialogTitle>
            <DialogDescription>اطلاعات تامین‌کننده را ویرایش کنید</DialogDescription>
          </DialogHeader>
          <form className="grid gap-4" onSubmit={(e) => void save(e)}>
            <SupplierFormFields
              fields={fields}
              onChange={(key, value) => setFields((f) => ({ ...f, [key]: value }))}
              nationalCodePlaceholder="کد ملی ۱۰ رقمی"
            />
            <DialogFooter>
              <Button type="button" variant="outline" onClick={() => setOpen(false)}>
                انصراف
              </Button>
              <Button type="submit" busy={saving}>
                {saving ? "در حال ذخیره..." : "ذخیره تغییرات"}
              </Button>
            </DialogFooter>
          </form>
        </DialogContent>
      </Dialog>
    </>
  );
}
