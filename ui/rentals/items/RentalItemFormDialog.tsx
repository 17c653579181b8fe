// The add and edit dialogs of a rental item: one form in three sections. Closing the dialog in
// any way empties it; an edit dialog is filled from the item each time it opens.
import { type FormEvent, useEffect, useId, useState } from "react";
import { OPERATING_COST_UNIT_LABELS, type RentalItem } from "../../data/rentals";
import { Button } from "../../shell/ui/Button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "../../shell/ui/Dialog";
import { Input } from "../../shell/ui/Input";
import { Label } from "../../shell/ui/Label";
import { Textarea } from "../../shell/ui/Textarea";
import { ToggleGroup } from "../../shell/ui/ToggleGroup";
import { CurrencyChanger } from "../../shell/widgets/CurrencyChanger";
import { FormSection } from "../FormSection";
import { MoneyField } from "../MoneyField";
import { ITEM_TEXTS as T, PAGE_TEXTS } from "../texts";
import { COST_UNITS, emptyRentalItemForm, type RentalItemForm, rentalItemFormOf } from "./rentalItemForm";
import { useSaveGuard } from "../../shell/ui/useSaveGuard";

export interface RentalItemFormDialogProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  /** The item edited; null for the add dialog. */
  item: RentalItem | null;
  onSave: (form: RentalItemForm) => Promise<boolean>;
}

const UNIT_CHOICES = COST_UNITS.map((unit) => ({ value: unit, label: OPERATING_COST_UNIT_LABELS[unit] }));

export function RentalItemFormDialog({ open, onOpenChange, item, onSave }: RentalItemFormDialogProps) {
  const editing = item !== null;
  const [form, setForm] = useState<RentalItemForm>(emptyRentalItemForm);
  const [saving, setSaving, claimSaving] = useSaveGuard();
  const ids = { name: useId(), code: useId(), category: useId(), cost: useId(), notes: useId() };

  useEffect(() => {
    setForm(open && item ? rentalItemFormOf(item) : emptyRentalItemForm());
  }, [open, item]);

  const set = <K extends keyof RentalItemForm>(key: K, value: RentalItemForm[K]) => setForm((f) => ({ ...f, [key]: value }));

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (saving) return;
    if (!claimSaving()) return;
    try {
      if (await onSave(form)) onOpenChange(false);
    } finally {
      setSaving(false);
    }
  };

  return (
    <Dialog open={open} onOpenChange={(next) => !saving && onOpenChange(next)}>
      <DialogContent className="max-h-[90vh] max-w-xl overflow-y-auto" data-testid="rental-item-dialog">
        <DialogHeader>
          <DialogTitle>{editing ? T.editTitle : T.addTitle}</DialogTitle>
          <DialogDescription>{editing ? T.editDescription : T.addDescription}</DialogDescription>
        </DialogHeader>
        <form className="grid gap-4" onSubmit={(e) => void submit(e)}>
          <FormSection title={T.sectionIdentity}>
            <div className="grid gap-1.5">
              <Label htmlFor={ids.name}>
                {T.nameLabel} <span className="text-destructive">*</span>
              </Label>
              <Input id={ids.name} value={form.name} placeholder={T.namePlaceholder} onChange={(e) => set("name", e.target.value)} />
            </div>
            <div className="grid gap-3 sm:grid-cols-2">
              <div className="grid gap-1.5">
                <Label htmlFor={ids.code}>{T.codeLabel}</Label>
                <Input
                  id={ids.code}
                  dir="ltr"
                  value={form.code}
                  placeholder={T.codePlaceholder}
                  onChange={(e) => set("code", e.target.value)}
                />
              </div>
              <div className="grid gap-1.5">
                <Label htmlFor={ids.category}>{T.categoryLabel}</Label>
                <Input
                  id={ids.category}
                  value={form.category}
                  placeholder={T.categoryPlaceholder}
                  onChange={(e) => set("category", e.target.value)}
                />
              </div>
            </div>
          </FormSection>
          <FormSection title={T.sectionCost}>
            <div className="grid gap-3 sm:grid-cols-2">
              <div className="grid gap-1.5">
                <Label htmlFor={ids.cost}>{T.costLabel}</Label>
                <MoneyField id={ids.cost} value={form.operatingCost} currency={form.currency} onChange={(v) => set("operatingCost", v)} />
              </div>
              <CurrencyChanger selectedCurrency={form.currency} onChange={(v) => set("currency", v)} />
            </div>
            <div className="grid gap-1.5">
              <Label>{T.costUnitLabel}</Label>
              <ToggleGroup
                aria-label={T.costUnitLabel}
                value={form.operatingCostUnit}
                onValueChange={(v) => set("operatingCostUnit", v)}
                choices={UNIT_CHOICES}
              />
            </div>
            <p className="text-xs leading-relaxed text-muted-foreground">{T.costExplanation}</p>
          </FormSection>
          <FormSection title={T.sectionNotes}>
            <Textarea
              id={ids.notes}
              aria-label={T.sectionNotes}
              value={form.notes}
              placeholder={T.notesPlaceholder}
              onChange={(e) => set("notes", e.target.value)}
            />
          </FormSection>
          <DialogFooter>
            <Button type="button" variant="outline" onClick={() => onOpenChange(false)} disabled={saving}>
              {PAGE_TEXTS.cancel}
            </Button>
            <Button type="submit" busy={saving}>
              {saving ? PAGE_TEXTS.saving : editing ? T.editSave : T.addSave}
            </Button>
          </DialogFooter>
        </form>
      </DialogContent>
    </Dialog>
  );
}
