// The catalogue as a side panel: a click puts an item on the document (or raises the quantity
// of its line); the panel stays open for the next pick.
import { PackageSearch } from "lucide-react";
import type { Item } from "../../data/catalogue";
import { formatCurrency, formatNumber, toPersianNumber } from "../../data/format";
import { Badge } from "../../shell/ui/Badge";
import { Button } from "../../shell/ui/Button";
import { cn } from "../../shell/ui/cn";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "../../shell/ui/Select";
import { Sheet, SheetContent, SheetDescription, SheetHeader, SheetTitle, SheetTrigger } from "../../shell/ui/Sheet";
import { Tooltip } from "../../shell/ui/Tooltip";
import { ALL_CATEGORIES, CATALOGUE_LIST_LIMIT, catalogueCategories, sheetItems } from "./catalogueSearch";
import { FALLBACK_UNIT } from "./editorLine";

export interface CatalogueSheetProps {
  items: readonly Item[];
  currency: string;
  category: string;
  onCategoryChange: (category: string) => void;
  picked: ReadonlyMap<string, number>;
  onPick: (item: Item) => void;
}

const BUTTON_HINT =
  "با کلیک روی هر قلم در این فهرست، آن قلم به فاکتور اضافه می‌شود. اگر همان قلم از قبل در فاکتور باشد، به‌جای ساختن ردیف جدید فقط تعدادش زیاد می‌شود و شمارۀ آن در نشانگر سبز دیده می‌شود.";

export function CatalogueSheet({ items, currency, category, onCategoryChange, picked, onPick }: CatalogueSheetProps) {
  const categories = catalogueCategories(items);
  const list = sheetItems(items, category);
  return (
    <Sheet>
      <Tooltip content={BUTTON_HINT} contentClassName="max-w-72 leading-relaxed">
        <SheetTrigger asChild>
          <Button variant="outline" size="sm">
            <PackageSearch aria-hidden="true" />
            فهرست کالاها
          </Button>
        </SheetTrigger>
      </Tooltip>
      <SheetContent data-testid="catalogue-sheet">
        <SheetHeader>
          <SheetTitle>فهرست کالاها و خدمات</SheetTitle>
          <SheetDescription>
            با کلیک روی هر قلم، آن به فهرست فاکتور اضافه می‌شود. اگر قلمی از قبل در فاکتور باشد، فقط تعداد همان ردیف زیاد می‌شود.
          </SheetDescription>
        </SheetHeader>
        <Select dir="rtl" value={category} onValueChange={onCategoryChange}>
          <SelectTrigger aria-label="دسته‌بندی">
            <SelectValue />
          </SelectTrigger>
          <SelectContent>
            <SelectItem value={ALL_CATEGORIES}>همه دسته‌بندی‌ها</SelectItem>
            {categories.map((name) => (
              <SelectItem key={name} value={name}>
                {name}
              </SelectItem>
            ))}
          </SelectContent>
        </Select>
        {list.more && (
          <p className="rounded-md bg-muted px-3 py-2 text-xs text-muted-foreground">
            {toPersianNumber(CATALOGUE_LIST_LIMIT)} قلم اول نمایش داده می‌شود. برای دیدن بقیه، یک دسته را از فهرست بالا انتخاب کنید.
          </p>
        )}
        <ul className="-mx-2 flex min-h-0 flex-1 flex-col gap-1 overflow-y-auto px-2" aria-label="کالاها">
          {list.items.length === 0 && <li className="py-10 text-center text-sm text-muted-foreground">قلمی در این دسته وجود ندارد.</li>}
          {list.items.map((item) => {
            const count = picked.get(item.id);
            return (
              <li key={item.id}>
                <button
                  type="button"
                  onClick={() => onPick(item)}
                  data-picked={count !== undefined || undefined}
                  className={cn(
                    "flex w-full items-start justify-between gap-3 rounded-lg border px-3 py-2 text-start transition-colors hover:bg-accent hover:text-accent-foreground",
                    "focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring/40",
                    count !== undefined && "border-success/50 bg-success/10",
                  )}
                >
                  <span className="grid min-w-0 gap-0.5">
                    <span className="truncate font-medium">{item.name}</span>
                    <span className="flex flex-wrap gap-x-2 text-xs text-muted-foreground">
                      <span>{formatCurrency(item.price, currency)}</span>
                      {item.code && <span>کد {toPersianNumber(item.code)}</span>}
                      <span className={cn(item.quantity <= 0 && "text-destructive")}>
                        موجودی {formatNumber(item.quantity)} {item.unit || FALLBACK_UNIT}
                      </span>
                    </span>
                  </span>
                  {count !== undefined && (
                    <Badge variant="success" data-testid="picked-count">
                      {toPersianNumber(count)}
                    </Badge>
                  )}
                </button>
              </li>
            );
          })}
        </ul>
      </SheetContent>
    </Sheet>
  );
}
