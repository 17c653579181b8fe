// The default unit: a searchable list of the unit groups that can also take a new unit.
import { Check, ChevronsUpDown, Plus } from "lucide-react";
import { useState } from "react";
import { Button } from "../../shell/ui/Button";
import { Command, CommandGroup, CommandInput, CommandItem, CommandList } from "../../shell/ui/Command";
import { Popover, PopoverContent, PopoverTrigger } from "../../shell/ui/Popover";
import { T } from "./texts";
import { searchUnits } from "./unitSearch";

export interface UnitPickerProps {
  id: string;
  value: string;
  onChange: (unit: string) => void;
}

export function UnitPicker({ id, value, onChange }: UnitPickerProps) {
  const [open, setOpen] = useState(false);
  const [typed, setTyped] = useState("");
  const found = searchUnits(typed);

  const choose = (unit: string) => {
    onChange(unit);
    setOpen(false);
    setTyped("");
  };

  const type = (text: string) => {
    const exact = searchUnits(text).exact;
    if (exact) choose(exact);
    else setTyped(text);
  };

  return (
    <Popover open={open} onOpenChange={setOpen}>
      <PopoverTrigger asChild>
        <Button id={id} variant="outline" role="combobox" aria-expanded={open} className="w-full justify-between font-normal">
          <span className={value ? "" : "text-muted-foreground"}>{value || T.unitButton}</span>
          <ChevronsUpDown className="opacity-50" aria-hidden="true" />
        </Button>
      </PopoverTrigger>
      <PopoverContent align="start" bare className="w-72 overflow-hidden rounded-lg border bg-popover shadow-lg">
        <Command shouldFilter={false} dir="rtl">
          <CommandInput placeholder={T.unitSearch} value={typed} onValueChange={type} />
          <CommandList>
            {found.groups.length === 0 ? (
              <p className="py-4 text-center text-sm text-muted-foreground">{typed.trim() ? T.unitNone : T.unitEmpty}</p>
            ) : null}
            {found.groups.map((group) => (
              <CommandGroup key={group.label} heading={group.label}>
                {group.units.map((unit) => (
                  <CommandItem key={unit} value={unit} onSelect={() => choose(unit)}>
                    <Check className={unit === value ? "opacity-100" : "opacity-0"} aria-hidden="true" />
                    {unit}
                  </CommandItem>
                ))}
              </CommandGroup>
            ))}
            {found.addable ? (
              <CommandGroup heading={T.unitAddGroup}>
                <CommandItem value={`+${found.addable}`} onSelect={() => choose(found.addable ?? "")}>
                  <Plus aria-hidden="true" />
                  {`${T.unitAdd} "${found.addable}"`}
                </CommandItem>
              </CommandGroup>
            ) : null}
          </CommandList>
        </Command>
      </PopoverContent>
    </Popover>
  );
}
