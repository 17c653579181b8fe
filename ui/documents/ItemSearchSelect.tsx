// The description cell of a line: shows the line's name and opens a search over the catalogue;
// an item fills the line, or the typed text is used as it stands.
import { ChevronsUpDown, PenLine } from "lucide-react";
import { useRef, useState } from "react";
import type { Item } from "../data/catalogue";
import { formatCurrency, formatNumber, toPersianNumber } from "../data/format";
import { Badge } from "../shell/ui/Badge";
import { cn } from "../shell/ui/cn";
import { Command, CommandGroup, CommandInput, CommandItem, CommandList } from "../shell/ui/Command";
import { Popover, PopoverContent, PopoverTrigger } from "../shell/ui/Popover";
import { FALLBACK_UNIT } from "./lineItems/editorLine";
import { hasExactItem, isBlankSearch, itemNamed, searchCatalogue } from "./lineItems/catalogueSearch";

export interface ItemSearchSelectProps {
  description: string;
  items: readonly Item[];
  /** The selected category of the editor ("all" or a name); it limits the list while the box is empty. */
  category: string;
  currency: string;
  onSelectItem: (item: Item) => void;
  onUseText: (text: string) => void;
  "aria-label"?: string;
}

function stockText(item: Item): string {
  return `${formatNumber(item.quantity)} ${item.unit || FALLBACK_UNIT}`;
}

export function ItemSearchSelect({
  description,
  items,
  category,
  currency,
  onSelectItem,
  onUseText,
  "aria-label": ariaLabel,
}: ItemSearchSelectProps) {
  const [open, setOpen] = useState(false);
  const [search, setSearch] = useState("");
  const boxRef = useRef<HTMLDivElement>(null);
  const hits = searchCatalogue(items, search, category);
  const offerText = !isBlankSearch(search) && !hasExactItem(items, search) ? search : null;
  const named = itemNamed(items, description);

  const close = () => {
    setOpen(false);
    setSearch("");
  };

  return (
    <Popover
      open={open}
      onOpenChange={(next) => {
        if (next) {
          setSearch(description);
          setOpen(true);
        } else close();
      }}
    >
      <PopoverTrigger asChild>
        <button
          type="button"
          aria-label={ariaLabel}
          className={cn(
            "flex h-9 w-full min-w-32 items-center justify-between gap-2 rounded-md border border-input bg-card/70 px-3 text-start text-sm shadow-xs",
            "focus-visible:border-ring focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring/40",
          )}
        >
          <span className={cn("w-0 min-w-0 flex-1 truncate", !description && "text-muted-foreground")} data-testid="line-description">
            {description || "جستجو و انتخاب کالا..."}
          </span>
          {named && (
            <Badge variant={named.quantity > 0 ? "secondary" : "destructive"} data-testid="line-stock">
              {stockText(named)}
            </Badge>
          )}
          <ChevronsUpDown className="size-3.5 shrink-0 opacity-50" aria-hidden="true" />
        </button>
      </PopoverTrigger>
      <PopoverContent
        className="w-[min(28rem,90vw)] p-0"
        align="start"
        onOpenAutoFocus={(event) => {
          // The box opens holding the line's text, with the caret at its end.
          event.preventDefault();
          const input = boxRef.current?.querySelector("input");
          if (!input) return;
          input.focus();
          const end = input.value.length;
          input.setSelectionRange(end, end);
        }}
      >
        <div ref={boxRef}>
          <Command shouldFilter={false} loop>
            <CommandInput value={search} onValueChange={setSearch} placeholder="نام، کد یا بارکد کالا..." />
            <CommandList>
              {offerText !== null && (
                <CommandGroup>
                  <CommandItem
                    value="use-typed-text"
                    onSelect={() => {
                      onUseText(offerText);
                      close();
                    }}
                  >
                    <PenLine aria-hidden="true" />
                    <span>استفاده از : "{offerText}"</span>
                  </CommandItem>
                </CommandGroup>
              )}
              {hits.length === 0 && offerText === null && (
                <p className="px-4 py-6 text-center text-sm text-muted-foreground">قلمی یافت نشد</p>
              )}
              {hits.length > 0 && (
                <CommandGroup>
                  {hits.map((item) => (
                    <CommandItem
                      key={item.id}
                      value={`item:${item.id}`}
                      onSelect={() => {
                        onSelectItem(item);
                        close();
                      }}
                      className={cn("flex-col items-stretch gap-0.5", item.name === description && "bg-primary/10")}
                      data-current={item.name === description || undefined}
                    >
                      <span className="font-medium">{item.name}</span>
                      <span className="flex flex-wrap items-center gap-x-2 text-xs text-muted-foreground">
                        <span>{formatCurrency(item.price, currency)}</span>
                        <span className={cn(item.quantity <= 0 && "text-destructive")}>({stockText(item)})</span>
                        {item.code && <span>| کد {toPersianNumber(item.code)}</span>}
                        {item.barcode && (
                          <span dir="ltr" className="font-mono">
                            {item.barcode}
                          </span>
                        )}
                        {item.categoryName && <Badge variant="outline">{item.categoryName}</Badge>}
                      </span>
                    </CommandItem>
                  ))}
                </CommandGroup>
              )}
            </CommandList>
          </Command>
        </div>
      </PopoverContent>
    </Popover>
  );
}
