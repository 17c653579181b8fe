// The switch between the two party types, shared by the customer and supplier dialogs.
import { useId } from "react";
import { PARTY_TYPES, type PartyType } from "../data/customers";
import { Label } from "../shell/ui/Label";
import { ToggleGroup } from "../shell/ui/ToggleGroup";

export interface PartyTypeToggleProps {
  value: PartyType | string;
  onChange: (type: PartyType) => void;
  disabled?: boolean;
}

const CHOICES = PARTY_TYPES.map((type) => ({ value: type, label: type }));

export function PartyTypeToggle({ value, onChange, disabled }: PartyTypeToggleProps) {
  const id = useId();
  return (
    <div className="grid gap-1.5">
      <Label id={id}>نوع</Label>
      <ToggleGroup<PartyType> value={value as PartyType} onValueChange={onChange} choices={CHOICES} disabled={disabled} aria-label="نوع" />
    </div>
  );
}
