// The fields the add and edit supplier dialogs share: contact details and the bank details.
import { useId } from "react";
import { Input } from "../../shell/ui/Input";
import { Label } from "../../shell/ui/Label";
import { Textarea } from "../../shell/ui/Textarea";
import { PartyTypeToggle } from "../PartyTypeToggle";
import type { SupplierFields } from "./supplierForm";

export interface SupplierFormFieldsProps {
  fields: SupplierFields;
  onChange: (key: keyof SupplierFields, value: string) => void;
  nationalCodePlaceholder: string;
}

type TextKey = Exclude<keyof SupplierFields, "type" | "address">;

export function SupplierFormFields({ fields, onChange, nationalCodePlaceholder }: SupplierFormFieldsProps) {
  const id = useId();
  const field = (key: TextKey, label: string, options: { placeholder?: string; ltr?: boolean; required?: boolean } = {}) => (
    <div className="grid gap-1.5">
      <Label htmlFor={`${id}-${key}`}>
        {label}
        {options.required && <span className="text-destructive">*</span>}
      </Label>
      <Input
        id={`${id}-${key}`}
        name={key}
        value={fields[key]}
        onChange={(e) => onChange(key, e.target.value)}
        placeholder={options.placeholder}
        dir={options.ltr ? "ltr" : undefined}
        className={options.ltr ? "text-end" : undefined}
        autoComplete="off"
      />
    </div>
  );
  return (
    <div className="grid gap-4">
      <div className="grid gap-4 sm:grid-cols-[1fr_auto] sm:items-end">
        {field("name", "نام تامین‌کننده", { placeholder: "نام شرکت یا تامین‌کننده", required: true })}
        <PartyTypeToggle value={fields.type} onChange={(type) => onChange("type", type)} />
      </div>
      <div className="grid gap-4 sm:grid-cols-3">
        {field("phone", "تلفن", { placeholder: "شماره تلفن", ltr: true })}
        {field("secondPhone", "تلفن همراه دوم", { placeholder: "شماره تلفن دوم", ltr: true })}
        {field("localPhone", "تلفن ثابت", { placeholder: "شماره تلفن ثابت", ltr: true })}
      </div>
      {field("nationalCode", "کد ملی / شناسه اقتصادی", { placeholder: nationalCodePlaceholder })}
      <div className="grid gap-1.5">
        <Label htmlFor={`${id}-address`}>آدرس</Label>
        <Textarea
          id={`${id}-address`}
          name="address"
          value={fields.address}
          placeholder="آدرس کامل"
          onChange={(e) => onChange("address", e.target.value)}
          rows={2}
        />
      </div>
      <fieldset className="grid gap-4 rounded-md border p-3">
        <legend className="px-1 text-sm font-medium">اطلاعات بانکی</legend>
        <div className="grid gap-4 sm:grid-cols-2">
          {field("holderName", "صاحب حساب", { placeholder: "مثال: علی رضایی" })}
          {field("bankName", "نام بانک", { placeholder: "مثال: بانک ملی" })}
          {field("account", "شماره حساب", { ltr: true })}
          {field("card", "شماره کارت", { placeholder: "۶۰۳۷-۰۰۰۰-۰۰۰۰-۰۰۰۰", ltr: true })}
        </div>
        {field("iban", "شماره شبا (IBAN)", { placeholder: "IR ...", ltr: true })}
      </fieldset>
    </div>
  );
}
