// Adding a customer on the spot, from a document form or the customer pages.
import { UserPlus } from "lucide-react";
import { useEffect, useId, useState, type FormEvent } from "react";
import { toast } from "sonner";
import { useCustomers } from "../data/context";
import { DEFAULT_PARTY_TYPE, type Party, type PartyType } from "../data/customers";
import { Button } from "../shell/ui/Button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle, DialogTrigger } from "../shell/ui/Dialog";
import { Input } from "../shell/ui/Input";
import { Label } from "../shell/ui/Label";
import { Textarea } from "../shell/ui/Textarea";
import { Tooltip } from "../shell/ui/Tooltip";
import { PartyTypeToggle } from "./PartyTypeToggle";
import { useSaveGuard } from "../shell/ui/useSaveGuard";

export interface CustomerFields {
  name: string;
  type: PartyType | string;
  phone: string;
  secondPhone: string;
  localPhone: string;
  nationalCode: string;
  address: string;
}

export interface AddCustomerDialogProps {
  triggerSize?: "lg" | "sm" | "none";
  open?: boolean;
  onOpenChange?: (open: boolean) => void;
  preFillData?: Partial<CustomerFields> & { type?: string };
  onCreated?: (customer: Party) => void;
}

const emptyFields = (): CustomerFields => ({
  name: "",
  type: DEFAULT_PARTY_TYPE,
  phone: "",
  secondPhone: "",
  localPhone: "",
  nationalCode: "",
  address: "",
});

const text = (value: unknown): string => (typeof value === "string" ? value : value === null || value === undefined ? "" : String(value));

function filledFrom(data: AddCustomerDialogProps["preFillData"]): CustomerFields {
  const fields = emptyFields();
  if (!data) return fields;
  return {
    name: text(data.name),
    type: data.type || fields.type,
    phone: text(data.phone),
    secondPhone: text(data.secondPhone),
    localPhone: text(data.localPhone),
    nationalCode: text(data.nationalCode),
    address: text(data.address),
  };
}

export function AddCustomerDialog({ triggerSize = "lg", open: openProp, onOpenChange, preFillData, onCreated }: AddCustomerDialogProps) {
  const { addCustomer } = useCustomers();
  const [ownOpen, setOwnOpen] = useState(false);
  const open = openProp ?? ownOpen;
  const [fields, setFields] = useState<CustomerFields>(emptyFields);
  const [saving, setSaving, claimSaving] = useSaveGuard();
  const id = useId();

  const setOpen = (next: boolean) => {
    if (openProp === undefined) setOwnOpen(next);
    onOpenChange?.(next);
  };

  // The fields take the given data each time the dialog opens, and are emptied when it closes.
  // biome-ignore lint/correctness/useExhaustiveDependencies: only opening and closing refill the fields
  useEffect(() => {
    setFields(open ? filledFrom(preFillData) : emptyFields());
    // Only opening and closing refill the fields; a parent's new object while open does not.
  }, [open]);

  const set = (key: keyof CustomerFields) => (value: string) => setFields((f) => ({ ...f, [key]: value }));

  const save = async (event?: FormEvent) => {
    event?.preventDefault();
    if (saving) return;
    if (fields.name.trim() === "") {
      toast.warning("نام مشتری الزامی است");
      return;
    }
    if (!claimSaving()) return;
    try {
      const answer = await addCustomer({ ...fields });
      if (answer.status === "exists") {
        toast.warning(answer.message);
        return;
      }
      if (answer.status === "created") {
        toast.success("مشتری با موفقیت افزوده شد", { description: `نام: ${answer.party.name}` });
        onCreated?.(answer.party);
        setOpen(false);
        setFields(emptyFields());
        return;
      }
      toast.error("خطا در افزودن مشتری");
    } catch (err) {
      console.error("Error adding customer:", err);
      toast.error("خطا در افزودن مشتری");
    } finally {
      setSaving(false);
    }
  };

  const field = (
    key: Exclude<keyof CustomerFields, "type" | "address">,
    label: string,
    options: { placeholder?: string; ltr?: boolean } = {},
  ) => (
    <div className="grid gap-1.5">
      <Label htmlFor={`${id}-${key}`}>
        {label}
        {key === "name" && <span className="text-destructive">*</span>}
      </Label>
      <Input
        id={`${id}-${key}`}
        value={fields[key]}
        onChange={(e) => set(key)(e.target.value)}
        placeholder={options.placeholder}
        dir={options.ltr ? "ltr" : undefined}
        className={options.ltr ? "text-end" : undefined}
        inputMode={options.ltr ? "tel" : undefined}
        autoComplete="off"
      />
    </div>
  );

  const trigger =
    triggerSize === "none" ? null : triggerSize === "sm" ? (
      <Tooltip content="افزودن مشتری جدید">
        <DialogTrigger asChild>
          <Button variant="outline" size="icon" aria-label="افزودن مشتری جدید">
            <UserPlus aria-hidden="true" />
          </Button>
        </DialogTrigger>
      </Tooltip>
    ) : (
      <DialogTrigger asChild>
        <Button variant="outline">
          <UserPlus aria-hidden="true" />
          افزودن مشتری جدید
        </Button>
      </DialogTrigger>
    );

  return (
    <Dialog open={open} onOpenChange={setOpen}>
      {trigger}
      <DialogContent className="max-w-xl" data-testid="add-customer-dialog">
        <DialogHeader>
          <DialogTitle>افزودن مشتری جدید</DialogTitle>
          <DialogDescription>اطلاعات مشتری جدید را وارد کنید</DialogDescription>
        </DialogHeader>
        <form className="grid gap-4" onSubmit={(e) => void save(e)}>
          <div className="grid gap-4 sm:grid-cols-[1fr_auto] sm:items-end">
            {field("name", "نام مشتری", { placeholder: "نام و نام خانوادگی" })}
            <PartyTypeToggle value={fields.type} onChange={set("type")} />
          </div>
          <div className="grid gap-4 sm:grid-cols-3">
            {field("phone", "تلفن", { ltr: true })}
            {field("secondPhone", "تلفن همراه دوم", { ltr: true })}
            {field("localPhone", "تلفن ثابت", { ltr: true })}
          </div>
          {field("nationalCode", "کد ملی / شناسه اقتصادی", { placeholder: "کد ملی ۱۰ رقمی", ltr: true })}
          <div className="grid gap-1.5">
            <Label htmlFor={`${id}-address`}>آدرس</Label>
            <Textarea id={`${id}-address`} value={fields.address} onChange={(e) => set("address")(e.target.value)} rows={2} />
          </div>
          <DialogFooter>
            <Button type="submit" busy={saving}>
              {saving ? "در حال ذخیره..." : "افزودن مشتری"}
            </Button>
          </DialogFooter>
        </form>
      </DialogContent>
    </Dialog>
  );
}
