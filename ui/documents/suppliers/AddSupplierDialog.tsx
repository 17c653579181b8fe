// Adding a supplier, from the purchase form's picker or the supplier list.
import { Truck } from "lucide-react";
import { type FormEvent, useEffect, useState } from "react";
import { toast } from "sonner";
import { useSuppliers } from "../../data/context";
import type { Party } from "../../data/customers";
import { Button } from "../../shell/ui/Button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle, DialogTrigger } from "../../shell/ui/Dialog";
import { emptySupplierFields, type SupplierFields, supplierFieldsFrom, supplierFormProblem } from "./supplierForm";
import { SupplierFormFields } from "./SupplierFormFields";
import { useSaveGuard } from "../../shell/ui/useSaveGuard";

export interface AddSupplierDialogProps {
  triggerSize?: "lg" | "none";
  open?: boolean;
  onOpenChange?: (open: boolean) => void;
  preFillData?: Partial<SupplierFields>;
  onCreated?: (supplier: Party) => void;
}

const FAILED = "خطا در افزودن تامین‌کننده";

export function AddSupplierDialog({ triggerSize = "lg", open: openProp, onOpenChange, preFillData, onCreated }: AddSupplierDialogProps) {
  const { addSupplier } = useSuppliers();
  const [ownOpen, setOwnOpen] = useState(false);
  const open = openProp ?? ownOpen;
  const [fields, setFields] = useState<SupplierFields>(emptySupplierFields);
  const [saving, setSaving, claimSaving] = useSaveGuard();

  const setOpen = (next: boolean) => {
    if (openProp === undefined) setOwnOpen(next);
    onOpenChange?.(next);
  };

  // biome-ignore lint/correctness/useExhaustiveDependencies: only opening and closing refill the fields
  useEffect(() => {
    const given = preFillData && Object.keys(preFillData).length > 0 ? preFillData : null;
    setFields(open && given ? supplierFieldsFrom(given) : emptySupplierFields());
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
      const answer = await addSupplier({ ...fields });
      if (answer.status === "exists") {
        toast.warning(answer.message);
        return;
      }
      if (answer.status !== "created") {
        toast.error(FAILED);
        return;
      }
      toast.success("تامین‌کننده با موفقیت افزوده شد", { description: `نام: ${answer.party.name ?? ""}` });
      onCreated?.(supplierAsParty(answer.party));
      setOpen(false);
      setFields(emptySupplierFields());
    } catch (err) {
      console.error("Error adding supplier:", err);
      toast.error(FAILED);
    } finally {
      setSaving(false);
    }
  };

  return (
    <Dialog open={open} onOpenChange={setOpen}>
      {triggerSize === "lg" && (
        <DialogTrigger asChild>
          <Button>
            <Truck aria-hidden="true" />
            افزودن تامین‌کننده جدید
          </Button>
        </DialogTrigger>
      )}
      <DialogContent className="max-h-[90vh] max-w-2xl overflow-y-auto" data-testid="add-supplier-dialog">
        <DialogHeader>
          <DialogTitle>افزودن تامین‌کننده جدید</DialogTitle>
          <DialogDescription>اطلاعات تامین‌کننده جدید را وارد کنید</DialogDescription>
        </DialogHeader>
        <form className="grid gap-4" onSubmit={(e) => void save(e)}>
          <SupplierFormFields
            fields={fields}
            onChange={(key, value) => setFields((f) => ({ ...f, [key]: value }))}
            nationalCodePlaceholder="کد ملی ۱۰ رقمی یا شناسه اقتصادی"
          />
          <DialogFooter>
            <Button type="button" variant="outline" onClick={() => setOpen(false)}>
              انصراف
            </Button>
            <Button type="submit" busy={saving}>
              {saving ? "در حال ذخیره..." : "افزودن تامین‌کننده"}
            </Button>
          </DialogFooter>
        </form>
      </DialogContent>
    </Dialog>
  );
}

/** The created supplier as a picker holds a party: the columns as text, the rest in `data`. */
function supplierAsParty(record: Record<string, unknown> & { id: string }): Party {
  const t = (value: unknown) => (typeof value === "string" ? value : typeof value === "number" ? String(value) : "");
  const { id, name, phone, secondPhone, localPhone, nationalCode, address, type, ...rest } = record;
  return {
    id,
    name: t(name),
    phone: t(phone),
    secondPhone: t(secondPhone),
    localPhone: t(localPhone),
    nationalCode: t(nationalCode),
    address: t(address),
    type: t(type),
    data: rest,
  };
}
