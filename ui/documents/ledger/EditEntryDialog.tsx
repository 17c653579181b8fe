// "ویرایش اصلاح دستی": changes a manual adjustment's size, currency, date and description; the
// entry keeps its sign.
import { useEffect, useState } from "react";
import { toast } from "sonner";
import { useLedger, useLocale } from "../../data/context";
import { readAmount } from "../../data/format";
import type { LedgerBalanceRow } from "../../data/ledger";
import { Button } from "../../shell/ui/Button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "../../shell/ui/Dialog";
import { Input } from "../../shell/ui/Input";
import { Label } from "../../shell/ui/Label";
import { CurrencyChanger } from "../../shell/widgets/CurrencyChanger";
import { DateField } from "../../shell/widgets/DateField";
import { FormattedNumberInput } from "../FormattedNumberInput";
import { useSingleRun } from "../payments/useSingleRun";
import { adjustmentProblem, editedAmount, entryCurrency } from "./ledgerRules";
import { LEDGER_TEXTS as T, type LedgerParty } from "./texts";

export interface EditEntryDialogProps {
  party: LedgerParty;
  /** The entry being edited; null keeps the dialog closed. */
  entry: LedgerBalanceRow | null;
  onClose: () => void;
}

export function EditEntryDialog({ party, entry, onClose }: EditEntryDialogProps) {
  const ledger = useLedger();
  const { userLocale } = useLocale();
  const [amount, setAmount] = useState("0");
  const [currency, setCurrency] = useState("IRT");
  const [date, setDate] = useState("");
  const [description, setDescription] = useState("");
  const { running, run } = useSingleRun();

  useEffect(() => {
    if (!entry) return;
    setAmount(String(Math.abs(Number(entry.amount) || 0)));
    setCurrency(entryCurrency(entry.currency));
    setDate(entry.date ?? "");
    setDescription(entry.description ?? "");
  }, [entry]);

  const value = readAmount(amount);
  const canSave = value > 0 && date !== "" && !running;

  const save = () =>
    run(async () => {
      if (!entry) return;
      const problem = adjustmentProblem(value, date);
      if (problem) {
        toast.error(problem);
        return;
      }
      const answer = await ledger.handleUpdateLedgerEntry(entry.id, party, {
        amount: editedAmount(Number(entry.amount) || 0, value),
        currency,
        date,
        description: description.trim(),
      });
      if (answer.success) {
        toast.success(T.editDone);
        onClose();
      } else {
        toast.error(T.editFailed);
      }
    });

  return (
    <Dialog open={entry !== null} onOpenChange={(next) => !next && onClose()}>
      <DialogContent className="sm:max-w-md" data-testid="edit-entry-dialog">
        <DialogHeader>
          <DialogTitle>{T.editTitle}</DialogTitle>
          <DialogDescription>{T.editDescription}</DialogDescription>
        </DialogHeader>
        <form
          className="grid gap-4"
          onSubmit={(event) => {
            event.preventDefault();
            if (canSave) void save();
          }}
        >
          <div className="grid gap-1.5">
            <Label htmlFor="edit-entry-amount">{T.amount}</Label>
            <FormattedNumberInput id="edit-entry-amount" data-testid="edit-entry-amount" min={0} value={amount} onChange={setAmount} />
          </div>
          <div className="grid grid-cols-2 gap-3">
            <div className="grid gap-1.5">
              <span className="text-sm font-medium">{T.currency}</span>
              <CurrencyChanger selectedCurrency={currency} onChange={setCurrency} withLabel={false} />
            </div>
            <div className="grid gap-1.5">
              <span className="text-sm font-medium">{T.date}</span>
              <DateField value={date} onChange={setDate} locale={userLocale} placeholder={T.datePlaceholder} aria-label={T.date} />
            </div>
          </div>
          <div className="grid gap-1.5">
            <Label htmlFor="edit-entry-description">{T.description}</Label>
            <Input
              id="edit-entry-description"
              data-testid="edit-entry-description"
              value={description}
              onChange={(event) => setDescription(event.target.value)}
            />
          </div>
          <DialogFooter>
            <Button type="submit" disabled={!canSave} busy={running} data-testid="edit-entry-save">
              {T.saveEdit}
            </Button>
          </DialogFooter>
        </form>
      </DialogContent>
    </Dialog>
  );
}
