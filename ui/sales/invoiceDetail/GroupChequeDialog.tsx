// One cheque for several instalments of an instalment sale.
import { Layers } from "lucide-react";
import { type FormEvent, useState } from "react";
import { toast } from "sonner";
import { useInstallmentSales } from "../../data/context";
import { formatCurrency, toPersianNumber } from "../../data/format";
import { emptyChequeDraft, type Invoice, type PaymentCheque } from "../../data/invoices";
import { ImageUploadField } from "../../documents/ImageUploadField";
import { installmentRemainder, type ScheduleInstallment } from "../../documents/payments/paymentFigures";
import { AmountField, ChequeFields, DateBox, SwitchBox } from "../../documents/payments/PaymentFields";
import { useSingleRun } from "../../documents/payments/useSingleRun";
import { Button } from "../../shell/ui/Button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "../../shell/ui/Dialog";
import { groupChequeCandidates, groupChequeParty, selectedRemainder } from "./detailFigures";
import { GROUP_CHEQUE_TEXTS as T } from "./texts";

export function GroupChequeDialog({ invoice, installments }: { invoice: Invoice; installments: readonly ScheduleInstallment[] }) {
  const { setInstallmentGroupCheque } = useInstallmentSales();
  const candidates = groupChequeCandidates(installments);
  const [open, setOpen] = useState(false);
  const [selected, setSelected] = useState<Set<string>>(new Set());
  const [amount, setAmount] = useState(0);
  const [typed, setTyped] = useState(false);
  const [cheque, setCheque] = useState<PaymentCheque>(emptyChequeDraft);
  const [collected, setCollected] = useState(false);
  const [collectionDate, setCollectionDate] = useState("");
  const { running, run } = useSingleRun();
  const currency = invoice.currency ?? "IRT";
  const calendar = invoice.dateType || "fa";
  const sum = selectedRemainder(candidates, selected);

  const openWith = (next: boolean) => {
    if (!next && running) return;
    if (next) {
      const all = new Set(candidates.map((i) => i.id));
      setSelected(all);
      setAmount(selectedRemainder(candidates, all));
      setTyped(false);
      setCheque({ ...emptyChequeDraft(), ...groupChequeParty(installments), dueDate: candidates[0]?.dueDate ?? "" });
      setCollected(false);
      setCollectionDate("");
    }
    setOpen(next);
  };

  const toggle = (id: string, on: boolean) => {
    const next = new Set(selected);
    if (on) next.add(id);
    else next.delete(id);
    setSelected(next);
    if (!typed) setAmount(selectedRemainder(candidates, next));
  };

  const save = (event?: FormEvent) => {
    event?.preventDefault();
    void run(async () => {
      const chosen = candidates.filter((i) => selected.has(i.id));
      const problem =
        chosen.length === 0 ? T.noneSelected : cheque.dueDate.trim() === "" ? T.needDueDate : !(amount > 0) ? T.needAmount : null;
      if (problem) {
        toast.warning(problem);
        return;
      }
      const answer = await setInstallmentGroupCheque(
        invoice.id,
        chosen.map((i) => i.id),
        { date: (collected ? collectionDate : "") || cheque.dueDate, isSubmitted: collected, cheque, chequeAmount: amount },
      );
      if (!answer) {
        toast.error(T.failed);
        return;
      }
      toast.success(collected ? T.collectedDone : T.savedDone);
      setOpen(false);
    });
  };

  return (
    <>
      <Button variant="outline" disabled={candidates.length === 0} onClick={() => openWith(true)} data-testid="group-cheque">
        <Layers aria-hidden="true" />
        {T.button}
      </Button>
      <Dialog open={open} onOpenChange={openWith}>
        <DialogContent className="max-w-2xl" data-testid="group-cheque-dialog">
          <form onSubmit={save} className="grid gap-4">
            <DialogHeader>
              <DialogTitle>{T.title}</DialogTitle>
              <DialogDescription>{T.text}</DialogDescription>
            </DialogHeader>
            {candidates.length > 1 && (
              <fieldset className="grid gap-1.5 rounded-lg border p-3" data-testid="group-cheque-choices">
                <legend className="px-1 text-sm font-medium">{T.choose}</legend>
                {candidates.map((i) => (
                  <label key={i.id} className="flex items-center justify-between gap-3 text-sm">
                    <span className="flex items-center gap-2">
                      <input
                        type="checkbox"
                        className="size-4 accent-primary"
                        checked={selected.has(i.id)}
                        onChange={(event) => toggle(i.id, event.target.checked)}
                      />
                      {T.installment(toPersianNumber(i.number))}
                    </span>
                    <span className="tabular-nums">{formatCurrency(installmentRemainder(i), currency)}</span>
                  </label>
                ))}
              </fieldset>
            )}
            <AmountField
              id="group-cheque-amount"
              label={T.amount}
              value={amount}
              onChange={(value) => {
                setTyped(true);
                setAmount(value);
              }}
              clearLabel={T.clear}
            />
            <p className="text-xs text-muted-foreground" data-testid="group-cheque-sum">
              {T.selectedSum(formatCurrency(sum, currency))}
            </p>
            {amount !== sum && <p className="text-sm text-warning">{T.differs}</p>}
            <ChequeFields
              idPrefix="group-cheque"
              cheque={cheque}
              onChange={(change) => setCheque((c) => ({ ...c, ...change }))}
              locale={calendar}
              labels={{ payerName: T.payerName, bankName: T.bankName, payeeName: T.payeeName, number: T.number, dueDate: T.dueDate }}
            />
            <SwitchBox id="group-cheque-collected" label={T.collected} checked={collected} onChange={setCollected} />
            {collected && (
              <DateBox
                id="group-cheque-collection"
                label={T.collectionDate}
                value={collectionDate}
                locale={calendar}
                onChange={setCollectionDate}
              />
            )}
            <ImageUploadField
              id="group-cheque-image"
              label={T.image}
              value={cheque.image}
              onChange={(image) => setCheque((c) => ({ ...c, image }))}
            />
            <DialogFooter>
              <Button type="button" variant="outline" onClick={() => openWith(false)}>
                {T.cancel}
              </Button>
              <Button
                type="submit"
                variant="success"
                busy={running}
                disabled={cheque.dueDate.trim() === ""}
                data-testid="save-group-cheque"
              >
                {T.save}
              </Button>
            </DialogFooter>
          </form>
        </DialogContent>
      </Dialog>
    </>
  );
}
