// The new and edit dialogs of a contract. Closing the dialog in any way empties the form; an edit
// dialog is filled from the contract each time it opens, with no end date remembered, so a stored
// end date is never replaced by itself.
import { type FormEvent, useEffect, useMemo, useState } from "react";
import type { RentalContract, RentalItem } from "../../data/rentals";
import { Button } from "../../shell/ui/Button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "../../shell/ui/Dialog";
import { CONTRACT_TEXTS as T, PAGE_TEXTS } from "../texts";
import { type AutoEnd, changeContractForm, contractFormOf, emptyContractForm, type RentalContractFormState } from "./contractForm";
import { RentalContractForm } from "./RentalContractForm";
import { useSaveGuard } from "../../shell/ui/useSaveGuard";

export interface RentalContractDialogProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  /** The contract edited; null for a new one. */
  contract: RentalContract | null;
  items: readonly RentalItem[];
  today: string;
  onSave: (form: RentalContractFormState, itemName: string) => Promise<boolean>;
}

const fresh = (): AutoEnd => ({ form: emptyContractForm(), remembered: null });

export function RentalContractDialog({ open, onOpenChange, contract, items, today, onSave }: RentalContractDialogProps) {
  const isNew = contract === null;
  const [state, setState] = useState<AutoEnd>(fresh);
  const [saving, setSaving, claimSaving] = useSaveGuard();

  useEffect(() => {
    setState(open && contract ? { form: contractFormOf(contract), remembered: null } : fresh());
  }, [open, contract]);

  const offered = useMemo(
    () => items.filter((item) => item.isActive || item.id === contract?.rentalItemId),
    [items, contract?.rentalItemId],
  );
  const change = <K extends keyof RentalContractFormState>(key: K, value: RentalContractFormState[K]) =>
    setState((current) => changeContractForm(current, key, value));

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (saving) return;
    if (!claimSaving()) return;
    try {
      const itemName = items.find((item) => item.id === state.form.rentalItemId)?.name ?? "";
      if (await onSave(state.form, itemName)) onOpenChange(false);
    } finally {
      setSaving(false);
    }
  };

  return (
    <Dialog open={open} onOpenChange={(next) => !saving && onOpenChange(next)}>
      <DialogContent className="max-h-[92vh] max-w-2xl overflow-y-auto" data-testid="rental-contract-dialog">
        <DialogHeader>
          <DialogTitle>{isNew ? T.newTitle : T.editTitle}</DialogTitle>
          <DialogDescription>{isNew ? T.newDescription : T.editDescription(contract.number)}</DialogDescription>
        </DialogHeader>
        <form className="grid gap-4" onSubmit={(e) => void submit(e)}>
          <RentalContractForm form={state.form} onChange={change} items={offered} isNew={isNew} today={today} />
          <DialogFooter>
            <Button type="button" variant="outline" onClick={() => onOpenChange(false)} disabled={saving}>
              {PAGE_TEXTS.cancel}
            </Button>
            <Button type="submit" busy={saving}>
              {saving ? PAGE_TEXTS.saving : isNew ? T.newSave : T.editSave}
            </Button>
          </DialogFooter>
        </form>
      </DialogContent>
    </Dialog>
  );
}
