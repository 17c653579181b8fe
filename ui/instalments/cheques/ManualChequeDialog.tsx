// A cheque typed in on the register without a document: added, or a manual one edited.
import { type FormEvent, useState } from "react";
import { toast } from "sonner";
import { addCheque, updateCheque, type Cheque } from "../../data/cheques";
import { readAmount } from "../../data/format";
import { FormattedNumberInput } from "../../documents/FormattedNumberInput";
import { Button } from "../../shell/ui/Button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "../../shell/ui/Dialog";
import { Input } from "../../shell/ui/Input";
import { Label } from "../../shell/ui/Label";
import { Textarea } from "../../shell/ui/Textarea";
import { ToggleGroup } from "../../shell/ui/ToggleGroup";
import { CurrencyChanger } from "../../shell/widgets/CurrencyChanger";
import { DateField } from "../../shell/widgets/DateField";
import { toPersianNumber } from "../../data/format";
import { MANUAL_TEXTS as T } from "./texts";
import { useSaveGuard } from "../../shell/ui/useSaveGuard";

interface Fields {
  direction: "incoming" | "outgoing";
  payerName: string;
  bankName: string;
  payeeName: string;
  number: string;
  amount: number;
  dueDate: string;
  date: string;
  currency: string;
  description: string;
}

function fieldsOf(cheque: Cheque | null, currency: string): Fields {
  return {
    direction: cheque?.direction === "outgoing" ? "outgoing" : "incoming",
    payerName: cheque?.payerName ?? "",
    bankName: cheque?.bankName ?? "",
    payeeName: cheque?.payeeName ?? "",
    number: cheque?.number ?? "",
    amount: cheque?.amount ?? 0,
    dueDate: cheque?.dueDate ?? "",
    date: cheque?.date ?? "",
    currency: cheque?.currency || currency,
    description: cheque?.description ?? "",
  };
}

export interface ManualChequeDialogProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  /** The manual cheque to edit; null adds one. */
  cheque: Cheque | null;
  defaultCurrency: string;
  onSaved: () => void;
}

export function ManualChequeDialog({ open, onOpenChange, cheque, defaultCurrency, onSaved }: ManualChequeDialogProps) {
  const [fields, setFields] = useState<Fields>(() => fieldsOf(cheque, defaultCurrency));
  const [saving, setSaving, claimSaving] = useSaveGuard();
  // The fields start from the cheque each time the dialog opens.
  const [seenOpen, setSeenOpen] = useState(false);
  if (open !== seenOpen) {
    setSeenOpen(open);
    if (open) setFields(fieldsOf(cheque, defaultCurrency));
  }
  const set = <K extends keyof Fields>(field: K, value: Fields[K]) => setFields((f) => ({ ...f, [field]: value }));
  const storedOutgoing = cheque?.direction === "outgoing";

  const save = async (event: FormEvent) => {
    event.preventDefault();
    if (saving) return;
    if (fields.dueDate.trim() === "") {
      toast.warning(T.needDueDate);
      return;
    }
    if (!(fields.amount > 0)) {
      toast.warning(T.needAmount);
      return;
    }
    const values = {
      direction: fields.direction,
      number: fields.number.trim(),
      payerName: fields.payerName,
      payeeName: fields.payeeName,
      bankName: fields.bankName,
      dueDate: fields.dueDate,
      date: fields.date,
      amount: fields.amount,
      currency: fields.currency,
      description: fields.description.trim(),
    };
    if (!claimSaving()) return;
    try {
      const answer = cheque ? await updateCheque(cheque.id, values) : await addCheque(values);
      if (answer === null) throw new Error("the register stored no cheque");
      if ("error" in answer) {
        toast.error(T.invalidDirection);
        return;
      }
      toast.success(cheque ? T.edited : T.added);
      onOpenChange(false);
      onSaved();
    } catch (err) {
      console.error("Error saving cheque:", err);
      toast.error(T.failed);
    } finally {
      setSaving(false);
    }
  };

  return (
    <Dialog open={open} onOpenChange={(next) => !saving && onOpenChange(next)}>
      <DialogContent className="max-w-2xl" data-testid="manual-cheque-dialog">
        <form onSubmit={save} className="grid gap-4">
          <DialogHeader>
            <DialogTitle>{cheque ? T.titleEdit : T.titleNew}</DialogTitle>
            <DialogDescription>{cheque ? T.descriptionEdit(toPersianNumber(cheque.number || "—")) : T.descriptionNew}</DialogDescription>
          </DialogHeader>
          <div className="grid gap-1.5">
            <Label>{T.direction}</Label>
            <ToggleGroup
              aria-label={T.direction}
              value={fields.direction}
              disabled={storedOutgoing}
              onValueChange={(direction) => set("direction", direction)}
              choices={[
                { value: "incoming", label: T.incoming },
                { value: "outgoing", label: T.outgoing },
              ]}
            />
            {fields.direction === "outgoing" && <p className="text-xs text-muted-foreground">{T.outgoingNote}</p>}
          </div>
          <div className="grid gap-3 md:grid-cols-2">
            {(
              [
                ["payerName", T.payer],
                ["bankName", T.bank],
                ["payeeName", T.payee],
              ] as const
            ).map(([field, label]) => (
              <div key={field} className="grid gap-1.5">
                <Label htmlFor={`manual-${field}`}>{label}</Label>
                <Input id={`manual-${field}`} value={fields[field]} onChange={(event) => set(field, event.target.value)} />
              </div>
            ))}
            <div className="grid gap-1.5">
              <Label htmlFor="manual-number">{T.number}</Label>
              <Input
                id="manual-number"
                inputMode="numeric"
                dir="ltr"
                value={fields.number}
                onChange={(event) => set("number", event.target.value)}
              />
            </div>
            <div className="grid gap-1.5">
              <Label htmlFor="manual-cheque-amount">
                {T.amount} <span className="text-destructive">*</span>
              </Label>
              <FormattedNumberInput
                id="manual-cheque-amount"
                min={0}
                value={fields.amount}
                onChange={(value) => set("amount", readAmount(value))}
              />
            </div>
            <div className="grid gap-1.5">
              <Label htmlFor="manual-due">
                {T.dueDate} <span className="text-destructive">*</span>
              </Label>
              <DateField id="manual-due" value={fields.dueDate} locale="fa" onChange={(dueDate) => set("dueDate", dueDate)} />
            </div>
            <div className="grid gap-1.5">
              <Label htmlFor="manual-date">{T.date}</Label>
              <DateField id="manual-date" value={fields.date} locale="fa" onChange={(date) => set("date", date)} />
            </div>
            <CurrencyChanger selectedCurrency={fields.currency} onChange={(currency) => set("currency", currency)} />
          </div>
          <div className="grid gap-1.5">
            <Label htmlFor="manual-description">{T.description}</Label>
            <Textarea id="manual-description" value={fields.description} onChange={(event) => set("description", event.target.value)} />
          </div>
          <DialogFooter>
            <Button type="button" variant="outline" onClick={() => onOpenChange(false)}>
              {T.cancel}
            </Button>
            <Button type="submit" variant="success" busy={saving} data-testid="save-manual-cheque">
              {T.save}
            </Button>
          </DialogFooter>
        </form>
      </DialogContent>
    </Dialog>
  );
}
