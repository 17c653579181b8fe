// The parcel box: its value and the kind of freight.
import { useId } from "react";
import { FormattedNumberInput } from "../../documents/FormattedNumberInput";
import { Label } from "../../shell/ui/Label";
import { ToggleGroup } from "../../shell/ui/ToggleGroup";
import { EntryBox } from "./EntryBox";
import type { LabelParcel } from "./DispatchLabelSheet";
import { FREIGHT_CHOICES, type Freight } from "./labelOptions";
import { LABEL_TEXTS as T } from "./texts";

export function ParcelBox({ parcel, onChange, shown }: { parcel: LabelParcel; onChange: (parcel: LabelParcel) => void; shown: boolean }) {
  const id = useId();
  return (
    <EntryBox title={T.parcel} testId="parcel-box">
      <div className="flex flex-wrap items-end gap-3">
        <div className="grid min-w-40 flex-1 gap-1">
          <Label htmlFor={id} className="text-xs">
            {T.parcelValue}
          </Label>
          <FormattedNumberInput
            id={id}
            min={0}
            value={parcel.value}
            placeholder={T.parcelPlaceholder}
            aria-label={T.parcelValue}
            onChange={(value) => onChange({ ...parcel, value })}
          />
        </div>
        <div className="grid gap-1">
          <span className="text-xs font-medium">{T.freight}</span>
          <ToggleGroup<Freight>
            aria-label={T.freight}
            value={parcel.freight === "prepaid" ? "prepaid" : "postpaid"}
            onValueChange={(freight) => onChange({ ...parcel, freight })}
            choices={FREIGHT_CHOICES}
          />
        </div>
      </div>
      {!shown && <p className="text-xs text-muted-foreground">{T.parcelHidden}</p>}
    </EntryBox>
  );
}
