// Editing a customer: the fields start from the stored customer each time the dialog opens; a
// phone or national code of another customer is refused with the data context's message.
import { Pencil } from "lucide-react";
import { type FormEvent, useEffect, useId, useState } from "react";
import { toast } from "sonner";
import { useCustomers } from "../../data/context";
import type { Party } from "../../data/customers";
import { RowActionButton } from "../../documents/invoices/RowActionButton";
import { PartyTypeToggle } from "../../documents/PartyTypeToggle";
import { Button } from "../../shell/ui/Button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "../../shell/ui/Dialog";
import { Input } from "../../shell/ui/Input";
import { Label } from "../../shell/ui/Label";
import { Textarea } from "../../shell/ui/Textarea";
import { type EditableCustomerFields, editFieldsOf } from "./customerRules";
import { EDIT_TEXTS as T } from "./texts";
import { useSaveGuard } from "../../shell/ui/useSaveGuard";

export interface EditCustomerDialogProps {
  customer: Party;
  /** "sm": the pencil of a list row; "default": the labelled button of the profile. */
  triggerSize?: "sm" | "default";
}

type TextField = Exclude<keyof EditableCustomerFields, "type" | "address">;

export function EditCustomerDialog({ customer, triggerSize = "sm" }: EditCustomerDialogProps) {
  const { updateCustomer } = useCustomers();
  const [open, setOpen] = useState(false);
  const [fields, setFields] = useState<EditableCustomerFields>(() => editFieldsOf(customer));
  const [saving, setSaving, claimSaving] = useSaveGuard();
  const id = useId();

  // biome-ignore lint/correctness/useExhaustiveDependencies: only opening refills the fields
  useEffect(() => {
    if (open) setFields(editFieldsOf(customer));
  }, [open]);

  const set = (key: keyof EditableCustomerFields) => (value: string) => setFields((f) => ({ ...f, [key]: value }));

  const save = async (event?: FormEvent) => {
    event?.preventDefault();
    if (saving) return;
    if (fields.name.trim() === "") {
      toast.warning(T.nameRequired);
      return;
    }
    if (!claimSaving()) return;
    try {
      const answer = await updateCustomer(customer.id, { ...fields });
      if (answer.status === "exists") {
        toast.warning(answer.message);
        return;
      }
      if (answer.status !== "updated") {
        toast.error(T.failed);
        return;
      }
      toast.success(T.done);
      setOpen(false);
    } finally {
      setSaving(false);
    }
  };

  const field = (key: TextField, label: string, placeholder: string, ltr = false) => (
    <div className="grid gap-1.5">
      <Label htmlFor={`${id}-${key}`}>
        {label}
        {key === "name" && <span className="text-destructive">*</span>}
      </Label>
      <Input
        id={`${id}-${key}`}
        value={fields[key]}
        onChange={(e) => set(key)(e.target.value)}
        placeholder={placeholder}
        dir={ltr ? "ltr" : undefined}
        className={ltr ? "text-end" : undefined}
        inputMode={ltr ? "tel" : undefined}
        autoComplete="off"
      />
    </div>
  );

  return (
    <>
      <RowActionButton icon={Pencil} label={T.button} size={triggerSize} onClick={() => setOpen(true)} data-testid="edit-customer" />
      <Dialog open={open} onOpenChange={(next) => !saving && setOpen(next)}>
        <DialogContent className="max-w-xl" data-testid="edit-customer-dialog">
          <DialogHeader>
            <DialogTitle>{T.title}</DialogTitle>
            <DialogDescription>{T.description}</DialogDescription>
          </DialogHeader>
          <form className="grid gap-4" onSubmit={(e) => void save(e)}>
            <div className="grid gap-4 sm:grid-cols-[1fr_auto] sm:items-end">
              {field("name", T.name, T.nameHint)}
              <PartyTypeToggle value={fields.type} onChange={set("type")} />
            </div>
            <div className="grid gap-4 sm:grid-cols-3">
              {field("phone", T.phone, T.phoneHint, true)}
              {field("secondPhone", T.secondPhone, T.secondPhoneHint, true)}
              {field("localPhone", T.localPhone, T.localPhoneHint, true)}
            </div>
            {field("nationalCode", T.nationalCode, T.nationalCodeHint)}
            <div className="grid gap-1.5">
              <Label htmlFor={`${id}-address`}>{T.address}</Label>
              <Textarea
                id={`${id}-address`}
                value={fields.address}
                placeholder={T.addressHint}
                onChange={(e) => set("address")(e.target.value)}
                rows={2}
              />
            </div>
            <DialogFooter>
              <Button type="button" variant="outline" onClick={() => setOpen(false)} disabled={saving}>
                {T.cancel}
              </Button>
              <Button type="submit" busy={saving}>
                {saving ? T.saving : T.save}
              </Button>
            </DialogFooter>
          </form>
        </DialogContent>
      </Dialog>
    </>
  );
}
