// The add and edit dialogs of an item: the same fields, the barcode's scanner detection and
// conflict check, and the scan-first switch of the add dialog.
import { ScanBarcode } from "lucide-react";
import { type FormEvent, useEffect, useId, useRef, useState } from "react";
import type { Item, ItemCategory } from "../../data/catalogue";
import { FormattedNumberInput } from "../../documents/FormattedNumberInput";
import { UnitInput } from "../../documents/UnitInput";
import { Button } from "../../shell/ui/Button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "../../shell/ui/Dialog";
import { Input } from "../../shell/ui/Input";
import { Label } from "../../shell/ui/Label";
import { Tooltip } from "../../shell/ui/Tooltip";
import { BarcodeField } from "./BarcodeField";
import { CategoryPicker } from "./CategoryPicker";
import { emptyItemForm, formComplete, type ItemForm, itemFormOf, readScanFirst, storeScanFirst } from "./itemForm";
import { ITEMS_TEXTS as T } from "./texts";
import { useBarcodeConflict } from "./useBarcodeConflict";
import { useSaveGuard } from "../../shell/ui/useSaveGuard";

export interface ItemFormDialogProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  /** The item edited; none for the add dialog. */
  item: Item | null;
  defaultUnit: string;
  categories: readonly ItemCategory[];
  onCreateCategory: (name: string) => Promise<ItemCategory | null>;
  /** Saves the form; true when it was stored (the page shows every answer). */
  onSave: (form: ItemForm) => Promise<boolean>;
}

export function ItemFormDialog({ open, onOpenChange, item, defaultUnit, categories, onCreateCategory, onSave }: ItemFormDialogProps) {
  const editing = item !== null;
  const [form, setForm] = useState<ItemForm>(() => (item ? itemFormOf(item) : emptyItemForm(defaultUnit)));
  const [scanFirst, setScanFirst] = useState(readScanFirst);
  const [saving, setSaving, claimSaving] = useSaveGuard();
  const nameRef = useRef<HTMLInputElement>(null);
  const barcodeRef = useRef<HTMLInputElement>(null);
  const conflict = useBarcodeConflict(form.barcode, item?.id ?? null);
  const ids = { name: useId(), buy: useId(), price: useId(), stock: useId() };
  const blank = form.name === "" && form.barcode === "";

  // A dialog opened again starts from the item, or from an empty form.
  useEffect(() => {
    if (open) setForm(item ? itemFormOf(item) : emptyItemForm(defaultUnit));
  }, [open, item, defaultUnit]);

  // The field that takes the focus: the barcode with the scanner switch on (on opening, and
  // whenever the form is blank again), else the name on opening.
  useEffect(() => {
    if (!open) return;
    const timer = setTimeout(() => {
      if (scanFirst && (blank || editing)) {
        barcodeRef.current?.focus();
        if (editing) barcodeRef.current?.select();
      } else if (!scanFirst && blank) nameRef.current?.focus();
    }, 0);
    return () => clearTimeout(timer);
  }, [open, scanFirst, blank, editing]);

  const set = <K extends keyof ItemForm>(key: K, value: ItemForm[K]) => setForm((f) => ({ ...f, [key]: value }));
  const canSave = formComplete(form) && conflict === null && !saving;

  const submit = async (event?: FormEvent) => {
    event?.preventDefault();
    if (!canSave) return;
    if (!claimSaving()) return;
    try {
      const stored = await onSave(form);
      if (!stored) return;
      if (!editing && scanFirst) {
        setForm((f) => emptyItemForm(f.unit, f.categoryId));
        barcodeRef.current?.focus();
      } else onOpenChange(false);
    } finally {
      setSaving(false);
    }
  };
  const enterSubmits = (event: React.KeyboardEvent) => {
    if (event.key === "Enter") {
      event.preventDefault();
      void submit();
    }
  };

  const toggleScanFirst = () => {
    const next = !scanFirst;
    setScanFirst(next);
    storeScanFirst(next);
  };

  return (
    <Dialog open={open} onOpenChange={(next) => !saving && onOpenChange(next)}>
      <DialogContent
        className="max-w-xl"
        data-testid={editing ? "edit-item-dialog" : "add-item-dialog"}
        onOpenAutoFocus={(e) => e.preventDefault()}
      >
        <DialogHeader>
          <DialogTitle>{editing ? T.editTitle : T.addTitle}</DialogTitle>
          <DialogDescription>{editing ? `${T.editTextBefore}${item.name}${T.editTextAfter}` : T.addText}</DialogDescription>
        </DialogHeader>
        {!editing && (
          <div className="flex justify-end">
            <Tooltip
              content={
                <div className="grid max-w-xs gap-1 text-xs">
                  <p>{T.scanFirstOn}</p>
                  <p>{T.scanFirstOff}</p>
                </div>
              }
            >
              <Button
                type="button"
                size="sm"
                variant={scanFirst ? "default" : "outline"}
                aria-pressed={scanFirst}
                onClick={toggleScanFirst}
              >
                <ScanBarcode aria-hidden="true" />
                {T.scanFirst}
              </Button>
            </Tooltip>
          </div>
        )}
        <form className="grid gap-4" onSubmit={(e) => void submit(e)}>
          <div className="grid gap-1.5">
            <Label htmlFor={ids.name}>{T.nameLabel}</Label>
            <Input
              id={ids.name}
              ref={nameRef}
              value={form.name}
              placeholder={T.namePlaceholder}
              onChange={(e) => set("name", e.target.value)}
              onKeyDown={enterSubmits}
            />
          </div>
          <div className="grid gap-4 sm:grid-cols-2">
            <div className="grid gap-1.5">
              <Label>{T.unitLabel}</Label>
              <UnitInput value={form.unit} onChange={(unit) => set("unit", unit)} aria-label={T.unitLabel} />
            </div>
            <div className="grid gap-1.5">
              <Label>{T.categoryLabel}</Label>
              <CategoryPicker
                categories={categories}
                value={form.categoryId}
                onChange={(id) => set("categoryId", id)}
                onCreate={onCreateCategory}
              />
            </div>
          </div>
          <BarcodeField
            value={form.barcode}
            onChange={(v) => set("barcode", v)}
            conflict={conflict}
            inputRef={barcodeRef}
            onScanned={() => nameRef.current?.focus()}
            onSubmit={() => void submit()}
          />
          <div className="grid gap-4 sm:grid-cols-3">
            <div className="grid gap-1.5">
              <Label htmlFor={ids.buy}>{T.buyPriceLabel}</Label>
              <FormattedNumberInput id={ids.buy} min={0} value={form.buyPrice} onChange={(v) => set("buyPrice", v)} />
            </div>
            <div className="grid gap-1.5">
              <Label htmlFor={ids.price}>{T.priceLabel}</Label>
              <FormattedNumberInput id={ids.price} min={0} value={form.price} onChange={(v) => set("price", v)} />
            </div>
            <div className="grid gap-1.5">
              <Label htmlFor={ids.stock}>{T.stockLabel}</Label>
              <FormattedNumberInput
                id={ids.stock}
                min={0}
                value={form.quantity}
                onChange={(v) => set("quantity", v)}
                onKeyDown={enterSubmits}
              />
            </div>
          </div>
          <DialogFooter>
            <Button type="button" variant="outline" onClick={() => onOpenChange(false)} disabled={saving}>
              {T.cancel}
            </Button>
            <Button type="submit" disabled={!canSave} busy={saving}>
              {editing ? T.save : T.addButton}
            </Button>
          </DialogFooter>
        </form>
      </DialogContent>
    </Dialog>
  );
}
