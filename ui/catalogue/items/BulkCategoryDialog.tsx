// Moving the selected items into one category (or none) in one write.
import { useState } from "react";
import type { Item, ItemCategory } from "../../data/catalogue";
import { Button } from "../../shell/ui/Button";
import { Dialog, DialogContent, DialogFooter, DialogHeader, DialogTitle } from "../../shell/ui/Dialog";
import { Label } from "../../shell/ui/Label";
import { CategoryPicker } from "./CategoryPicker";
import { ITEMS_TEXTS as T } from "./texts";

export interface BulkCategoryDialogProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  items: readonly Item[];
  categories: readonly ItemCategory[];
  onCreateCategory: (name: string) => Promise<ItemCategory | null>;
  /** True when the items were moved. */
  onApply: (categoryId: string | null) => Promise<boolean>;
}

export function BulkCategoryDialog({ open, onOpenChange, items, categories, onCreateCategory, onApply }: BulkCategoryDialogProps) {
  const [target, setTarget] = useState<string | null>(null);
  const close = (next: boolean) => {
    if (!next) setTarget(null);
    onOpenChange(next);
  };
  return (
    <Dialog open={open} onOpenChange={close}>
      <DialogContent className="max-w-lg" data-testid="bulk-category-dialog">
        <DialogHeader>
          <DialogTitle>{T.bulkCategoryTitle}</DialogTitle>
        </DialogHeader>
        <div className="grid gap-1.5">
          <Label>{T.bulkCategoryTarget}</Label>
          <CategoryPicker
            categories={categories}
            value={target}
            onChange={setTarget}
            onCreate={onCreateCategory}
            aria-label={T.bulkCategoryTarget}
          />
        </div>
        <ul className="grid max-h-60 gap-1 overflow-y-auto text-sm">
          {items.map((item) => (
            <li key={item.id} className="flex justify-between gap-2 rounded border px-2 py-1">
              <span className="truncate">{item.name}</span>
              <span className="text-muted-foreground">{item.categoryName ?? T.noCategory}</span>
            </li>
          ))}
        </ul>
        <DialogFooter>
          <Button variant="outline" onClick={() => close(false)}>
            {T.cancel}
          </Button>
          <Button
            onClick={async () => {
              if (await onApply(target)) close(false);
            }}
          >
            {T.bulkCategoryApply}
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
