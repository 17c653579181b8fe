// The category picker of the item dialogs: a searchable list that also creates the category
// typed when none has that name. While a category is being created the list is locked.
import { Check, ChevronsUpDown, Plus } from "lucide-react";
import { useState } from "react";
import type { ItemCategory } from "../../data/catalogue";
import { cn } from "../../shell/ui/cn";
import { Command, CommandGroup, CommandInput, CommandItem, CommandList } from "../../shell/ui/Command";
import { Popover, PopoverContent, PopoverTrigger } from "../../shell/ui/Popover";
import { ITEMS_TEXTS as T } from "./texts";

export interface CategoryPickerProps {
  categories: readonly ItemCategory[];
  value: string | null;
  onChange: (id: string | null) => void;
  /** Creates the category; answers it, or null on failure. */
  onCreate: (name: string) => Promise<ItemCategory | null>;
  placeholder?: string;
  "aria-label"?: string;
}

export function CategoryPicker({ categories, value, onChange, onCreate, placeholder = T.noCategory, ...rest }: CategoryPickerProps) {
  const [open, setOpen] = useState(false);
  const [text, setText] = useState("");
  const [creating, setCreating] = useState(false);
  const [failed, setFailed] = useState(false);
  const wanted = text.trim();
  const shown = categories.filter((c) => c.name.toLowerCase().includes(wanted.toLowerCase()));
  const offer = wanted !== "" && !categories.some((c) => c.name.toLowerCase() === wanted.toLowerCase()) ? wanted : null;
  const chosen = categories.find((c) => c.id === value);

  const close = () => {
    setOpen(false);
    setText("");
    setFailed(false);
  };
  const choose = (id: string | null) => {
    onChange(id);
    close();
  };
  const create = async (name: string) => {
    setCreating(true);
    setFailed(false);
    try {
      const category = await onCreate(name);
      if (category?.id) choose(category.id);
      else setFailed(true);
    } catch (error) {
      console.error("Error adding item category:", error);
      setFailed(true);
    } finally {
      setCreating(false);
    }
  };

  return (
    <Popover open={open} onOpenChange={(next) => (next ? setOpen(true) : !creating && close())}>
      <PopoverTrigger asChild>
        <button
          type="button"
          aria-label={rest["aria-label"] ?? T.categoryLabel}
          className="flex h-9 w-full min-w-0 items-center justify-between gap-1 rounded-md border border-input bg-card/70 px-2 text-sm shadow-xs focus-visible:border-ring focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring/40"
        >
          <span className={cn("truncate", !chosen && "text-muted-foreground")}>{chosen?.name ?? placeholder}</span>
          <ChevronsUpDown className="size-3.5 shrink-0 opacity-50" aria-hidden="true" />
        </button>
      </PopoverTrigger>
      <PopoverContent className="w-64 p-0" align="start">
        <Command shouldFilter={false} loop aria-disabled={creating || undefined}>
          <CommandInput value={text} onValueChange={setText} placeholder={T.pickerSearch} disabled={creating} />
          <CommandList>
            {failed && (
              <p role="alert" className="px-3 py-2 text-xs text-destructive">
                {T.pickerFailed}
              </p>
            )}
            {wanted === "" && (
              <CommandItem value="none" disabled={creating} onSelect={() => choose(null)}>
                <Check className={cn(value === null ? "opacity-100" : "opacity-0")} aria-hidden="true" />
                <span>{T.noCategory}</span>
              </CommandItem>
            )}
            {shown.map((category) => (
              <CommandItem key={category.id} value={`c:${category.id}`} disabled={creating} onSelect={() => choose(category.id)}>
                <Check className={cn(category.id === value ? "opacity-100" : "opacity-0")} aria-hidden="true" />
                <span>{category.name}</span>
              </CommandItem>
            ))}
            {shown.length === 0 && <p className="px-4 py-4 text-center text-sm text-muted-foreground">{T.pickerNone}</p>}
            {offer !== null && (
              <CommandGroup heading={T.pickerNew}>
                <CommandItem value={`new:${offer}`} disabled={creating} onSelect={() => void create(offer)}>
                  <Plus aria-hidden="true" />
                  <span>{T.pickerAdd(offer)}</span>
                </CommandItem>
              </CommandGroup>
            )}
          </CommandList>
        </Command>
      </PopoverContent>
    </Popover>
  );
}
