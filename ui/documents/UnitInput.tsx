// The unit picker of a line: a searchable list of the known units by category, which also takes
// a unit of the user's own.
import { Check, ChevronsUpDown, Plus } from "lucide-react";
import { useState } from "react";
import { cn } from "../shell/ui/cn";
import { Command, CommandGroup, CommandInput, CommandItem, CommandList } from "../shell/ui/Command";
import { Popover, PopoverContent, PopoverTrigger } from "../shell/ui/Popover";
import { filterUnitCategories, newUnitOffer } from "./widgets/unitChoices";

export interface UnitInputProps {
  value: string;
  onChange: (unit: string) => void;
  placeholder?: string;
  className?: string;
  disabled?: boolean;
  "aria-label"?: string;
}

export function UnitInput({ value, onChange, placeholder = "واحد", className, disabled, "aria-label": ariaLabel }: UnitInputProps) {
  const [open, setOpen] = useState(false);
  const [text, setText] = useState("");
  const groups = filterUnitCategories(text);
  const offer = newUnitOffer(text);

  const choose = (unit: string) => {
    onChange(unit);
    setOpen(false);
    setText("");
  };

  return (
    <Popover
      open={open}
      onOpenChange={(next) => {
        setOpen(next);
        if (!next) setText("");
      }}
    >
      <PopoverTrigger asChild>
        <button
          type="button"
          disabled={disabled}
          aria-label={ariaLabel ?? placeholder}
          className={cn(
            "flex h-9 w-full min-w-0 items-center justify-between gap-1 rounded-md border border-input bg-card/70 px-2 text-sm shadow-xs",
            "focus-visible:border-ring focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring/40 disabled:opacity-50",
            className,
          )}
        >
          <span className={cn("truncate", !value && "text-muted-foreground")}>{value || placeholder}</span>
          <ChevronsUpDown className="size-3.5 shrink-0 opacity-50" aria-hidden="true" />
        </button>
      </PopoverTrigger>
      <PopoverContent className="w-60 p-0" align="start">
        <Command shouldFilter={false} loop>
          <CommandInput value={text} onValueChange={setText} placeholder="جستجو یا وارد کردن واحد..." />
          <CommandList>
            {offer !== null && (
              <CommandGroup heading="افزودن واحد جدید">
                <CommandItem value={`new:${offer}`} onSelect={() => choose(offer)}>
                  <Plus aria-hidden="true" />
                  <span>افزودن "{offer}"</span>
                </CommandItem>
              </CommandGroup>
            )}
            {groups.length === 0 && <p className="px-4 py-6 text-center text-sm text-muted-foreground">واحدی یافت نشد</p>}
            {groups.map((group) => (
              <CommandGroup key={group.label} heading={group.label}>
                {group.units.map((unit) => (
                  <CommandItem key={unit} value={`unit:${unit}`} onSelect={() => choose(unit)}>
                    <Check className={cn(unit === value ? "opacity-100" : "opacity-0")} aria-hidden="true" />
                    <span>{unit}</span>
                  </CommandItem>
                ))}
              </CommandGroup>
            ))}
          </CommandList>
        </Command>
      </PopoverContent>
    </Popover>
  );
}
