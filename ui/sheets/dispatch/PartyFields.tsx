// The four fields of a sender or receiver box, in their printed order: name, phone, national
// code, address (two lines).
import { useId } from "react";
import { Input } from "../../shell/ui/Input";
import { Label } from "../../shell/ui/Label";
import { Textarea } from "../../shell/ui/Textarea";
import type { LabelParty } from "./labelOptions";
import { LABEL_TEXTS as T } from "./texts";

export interface PartyFieldsProps {
  party: LabelParty;
  onChange: (party: LabelParty) => void;
  /** Names the fields for assistive technology: "فرستنده" or "گیرنده". */
  owner: string;
}

export function PartyFields({ party, onChange, owner }: PartyFieldsProps) {
  const id = useId();
  const set = (key: keyof LabelParty) => (value: string) => onChange({ ...party, [key]: value });
  const line = (key: "name" | "phone" | "nationalCode", label: string, ltr = false) => (
    <div className="grid gap-1">
      <Label htmlFor={`${id}-${key}`} className="text-xs">
        {label}
      </Label>
      <Input
        id={`${id}-${key}`}
        value={party[key]}
        dir={ltr ? "ltr" : undefined}
        aria-label={`${label} ${owner}`}
        className={ltr ? "text-end" : undefined}
        onChange={(e) => set(key)(e.target.value)}
      />
    </div>
  );
  return (
    <div className="grid gap-2">
      {line("name", T.fieldName)}
      <div className="grid grid-cols-2 gap-2">
        {line("phone", T.fieldPhone, true)}
        {line("nationalCode", T.fieldNationalCode, true)}
      </div>
      <div className="grid gap-1">
        <Label htmlFor={`${id}-address`} className="text-xs">
          {T.fieldAddress}
        </Label>
        <Textarea
          id={`${id}-address`}
          rows={2}
          value={party.address}
          aria-label={`${T.fieldAddress} ${owner}`}
          onChange={(e) => set("address")(e.target.value)}
        />
      </div>
    </div>
  );
}
