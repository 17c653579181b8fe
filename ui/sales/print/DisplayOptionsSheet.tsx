// The side sheet of the print page's display options: six groups of switches, the size
// sliders, and the button that makes the current options the default of new invoices.
import { Save } from "lucide-react";
import { useId } from "react";
import { toast } from "sonner";
import { useSettings } from "../../data/context";
import { toPersianNumber } from "../../data/format";
import type { DisplayOptions } from "../../data/settings/displayOptionsDefaults";
import { Button } from "../../shell/ui/Button";
import { Sheet, SheetContent, SheetDescription, SheetHeader, SheetTitle } from "../../shell/ui/Sheet";
import { Slider } from "../../shell/ui/Slider";
import { Switch } from "../../shell/ui/Switch";
import { SIZE_RANGES, sizeNumber } from "./displayOptions";
import { type AvailabilityFacts, unavailableHint } from "./optionAvailability";
import { OPTION_GROUPS, type OptionSwitch } from "./optionGroups";
import { OPTIONS_SHEET_TEXTS } from "./texts";

export interface DisplayOptionsSheetProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  options: DisplayOptions;
  onChange: (options: DisplayOptions) => void;
  facts: AvailabilityFacts;
}

function SwitchRow({
  entry,
  options,
  onChange,
  facts,
}: {
  entry: OptionSwitch;
  options: DisplayOptions;
  onChange: (options: DisplayOptions) => void;
  facts: AvailabilityFacts;
}) {
  const id = useId();
  const blocked = unavailableHint(entry.key, facts);
  const on = options[entry.key] === true;
  const size = entry.size;
  // The signature and stamp sliders need their file; the others follow only their switch.
  const sizeShown = size && on && !(blocked && (entry.key === "showSignature" || entry.key === "showStamp"));
  const hint = blocked ?? entry.hint;
  return (
    <div className="py-1.5" data-option={entry.key}>
      <div className="flex items-center justify-between gap-3">
        <label htmlFor={id} className={blocked ? "text-sm text-muted-foreground" : "text-sm"}>
          {entry.label}
        </label>
        <Switch
          id={id}
          checked={on}
          disabled={blocked !== null}
          onCheckedChange={(checked) => onChange({ ...options, [entry.key]: checked === true })}
        />
      </div>
      {hint && (
        <p className="mt-0.5 text-xs text-muted-foreground" data-option-hint={entry.key}>
          {hint}
        </p>
      )}
      {sizeShown && size && (
        <div className="mt-2 flex items-center gap-3" data-option-size={size.key}>
          <span className="w-24 shrink-0 text-xs text-muted-foreground">{size.label}</span>
          <Slider
            thumbLabel={size.label}
            min={SIZE_RANGES[size.key].min}
            max={SIZE_RANGES[size.key].max}
            step={SIZE_RANGES[size.key].step}
            value={[sizeNumber(options[size.key])]}
            onValueChange={(values) => onChange({ ...options, [size.key]: values[0] ?? 0 })}
          />
          <span className="w-10 shrink-0 text-center text-xs tabular-nums" data-option-size-value={size.key}>
            {toPersianNumber(sizeNumber(options[size.key]))}
          </span>
        </div>
      )}
      {entry.children && on && (
        <div className="ms-4 mt-1 border-s ps-3">
          {entry.children.map((child) => (
            <SwitchRow key={child.key} entry={child} options={options} onChange={onChange} facts={facts} />
          ))}
        </div>
      )}
    </div>
  );
}

export function DisplayOptionsSheet({ open, onOpenChange, options, onChange, facts }: DisplayOptionsSheetProps) {
  const { updateSetting } = useSettings();

  const saveAsDefault = async () => {
    if (await updateSetting("globalDisplayOptions", { ...options })) toast.success(OPTIONS_SHEET_TEXTS.saved);
  };

  return (
    <Sheet open={open} onOpenChange={onOpenChange}>
      <SheetContent className="w-[26rem] max-w-full overflow-y-auto" data-testid="display-options-sheet">
        <SheetHeader>
          <SheetTitle>{OPTIONS_SHEET_TEXTS.title}</SheetTitle>
          <SheetDescription>{OPTIONS_SHEET_TEXTS.lead}</SheetDescription>
        </SheetHeader>
        <div className="px-4">
          <Button variant="outline" className="w-full" onClick={() => void saveAsDefault()} title={OPTIONS_SHEET_TEXTS.saveDefaultHint}>
            <Save aria-hidden="true" />
            {OPTIONS_SHEET_TEXTS.saveDefault}
          </Button>
          <p className="mt-1 text-center text-xs text-muted-foreground">{OPTIONS_SHEET_TEXTS.saveDefaultHint}</p>
          {OPTION_GROUPS.map((group) => (
            <section key={group.title} className="mt-4 border-t pt-3" aria-label={group.title}>
              <h3 className="text-sm font-semibold">{group.title}</h3>
              <p className="mb-1 text-xs text-muted-foreground">{group.hint}</p>
              {group.switches.map((entry) => (
                <SwitchRow key={entry.key} entry={entry} options={options} onChange={onChange} facts={facts} />
              ))}
            </section>
          ))}
        </div>
      </SheetContent>
    </Sheet>
  );
}
