// Edits one payment of a sales invoice: amount, date, description, and a cheque's details.
import { Pencil } from "lucide-react";
import { type FormEvent, useState } from "react";
import { toast } from "sonner";
import { useInvoices } from "../../data/context";
import { readAmount, toPersianNumber } from "../../data/format";
import { emptyChequeDraft, type Invoice, type PaymentCheque, type PaymentRecord } from "../../data/invoices";
import { ImageUploadField } from "../../documents/ImageUploadField";
import { AmountField, ChequeFields, DateBox, FieldBox, FigureLine, SwitchBox } from "../../documents/payments/PaymentFields";
import { useSingleRun } from "../../documents/payments/useSingleRun";
import { Button } from "../../shell/ui/Button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "../../shell/ui/Dialog";
import { Textarea } from "../../shell/ui/Textarea";
import { Tooltip } from "../../shell/ui/Tooltip";
import { editAllowance, editExcess } from "./detailFigures";
import { EDIT_PAYMENT_TEXTS as T } from "./texts";

interface Draft {
  date: string;
  amount: number;
  description: string;
  isSubmitted: boolean;
  cheque: PaymentCheque;
  receiptImage: string;
}

const draftOf = (p: PaymentRecord): Draft => ({
  date: p.date ?? "",
  amount: readAmount(p.amount),
  description: p.description ?? "",
  isSubmitted: p.isSubmitted === true,
  cheque: { ...emptyChequeDraft(), ...(p.cheque ?? {}) },
  receiptImage: p.receiptImage ?? "",
});

export function EditPaymentDialog({ invoice, payment, disabled }: { invoice: Invoice; payment: PaymentRecord; disabled: boolean }) {
  const { updatePayment } = useInvoices();
  const [open, setOpen] = useState(false);
  const [draft, setDraft] = useState<Draft>(() => draftOf(payment));
  const { running, run } = useSingleRun();
  const cheque = payment.isCheque === true;
  const currency = invoice.currency ?? "IRT";
  const calendar = invoice.dateType || "fa";
  const total = readAmount(invoice.calculations?.total);
  const { others, allowance } = editAllowance(total, invoice.paymentData, String(payment.id ?? ""));
  const excess = editExcess(draft.amount, allowance);
  const counted = !cheque || payment.isSubmitted === true;
  const blocked = draft.date.trim() === "" || !(draft.amount > 0) || (cheque && draft.cheque.dueDate.trim() === "");

  const openWith = (next: boolean) => {
    if (!next && running) return;
    if (next) setDraft(draftOf(payment));
    setOpen(next);
  };
  const change = (fields: Partial<Draft>) => setDraft((d) => ({ ...d, ...fields }));

  const save = (event?: FormEvent) => {
    event?.preventDefault();
    void run(async () => {
      const problem =
        draft.date.trim() === ""
          ? T.needDate
          : !(draft.amount > 0)
            ? T.needAmount
            : cheque && draft.cheque.dueDate.trim() === ""
              ? T.needDueDate
              : null;
      if (problem) {
        toast.warning(problem);
        return;
      }
      const base = { date: draft.date, amount: Number(draft.amount), description: draft.description.trim() };
      const changes: Partial<PaymentRecord> = cheque
        ? {
            ...base,
            isSubmitted: draft.isSubmitted,
            cheque: {
              payerName: draft.cheque.payerName.trim(),
              payeeName: draft.cheque.payeeName.trim(),
              bankName: draft.cheque.bankName.trim(),
              number: draft.cheque.number.trim(),
              dueDate: draft.cheque.dueDate,
              image: draft.cheque.image,
            },
          }
        : { ...base, receiptImage: draft.receiptImage };
      const ok = await updatePayment(invoice.id, String(payment.id ?? ""), changes);
      if (!ok) {
        toast.error(T.failed);
        return;
      }
      toast.success(T.saved);
      setOpen(false);
    });
  };

  return (
    <>
      <Tooltip content={cheque ? T.titleCheque : T.titleCash}>
        <span className="inline-flex">
          <Button
            size="icon-sm"
            variant="ghost"
            aria-label={cheque ? T.titleCheque : T.titleCash}
            disabled={disabled}
            onClick={() => openWith(true)}
          >
            <Pencil aria-hidden="true" />
          </Button>
        </span>
      </Tooltip>
      <Dialog open={open} onOpenChange={openWith}>
        <DialogContent className="max-w-2xl" data-testid="edit-payment-dialog">
          <form onSubmit={save} className="grid gap-4">
            <DialogHeader>
              <DialogTitle>{cheque ? T.titleCheque : T.titleCash}</DialogTitle>
              <DialogDescription>
                {cheque ? T.chequeText : `${T.cashText}${toPersianNumber(invoice.invoiceNumber ?? "")}`}
              </DialogDescription>
            </DialogHeader>
            <div className="grid gap-1.5 rounded-lg border bg-muted/40 p-3" data-testid="edit-payment-figures">
              <FigureLine label={T.total} amount={total} currency={currency} />
              {counted && <FigureLine label={T.others} amount={others} currency={currency} />}
              <FigureLine label={T.allowance} amount={allowance} currency={currency} tone="success" />
              {excess > 0 && (
                <div data-testid="edit-payment-excess">
                  <FigureLine label={T.excess} amount={excess} currency={currency} tone="warning" />
                </div>
              )}
            </div>
            <AmountField
              id="edit-payment-amount"
              label={T.amount}
              value={draft.amount}
              onChange={(amount) => change({ amount })}
              max={allowance}
              maxLabel={T.max}
              clearLabel={T.clear}
            />
            {draft.amount > allowance && <p className="text-sm text-warning">{T.overWarning}</p>}
            {cheque && (
              <>
                <SwitchBox
                  id="edit-payment-collected"
                  label={T.collected}
                  hint={T.collectedHint}
                  checked={draft.isSubmitted}
                  onChange={(isSubmitted) => change({ isSubmitted })}
                />
                <ChequeFields
                  idPrefix="edit-payment-cheque"
                  cheque={draft.cheque}
                  onChange={(fields) => setDraft((d) => ({ ...d, cheque: { ...d.cheque, ...fields } }))}
                  locale={calendar}
                  labels={{
                    payerName: T.payerName,
                    bankName: T.bankName,
                    bankExample: T.bankExample,
                    payeeName: T.payeeName,
                    number: T.number,
                    numberExample: T.numberExample,
                    dueDate: T.dueDate,
                  }}
                />
                <ImageUploadField
                  id="edit-payment-cheque-image"
                  label={T.chequeImage}
                  value={draft.cheque.image}
                  onChange={(image) => setDraft((d) => ({ ...d, cheque: { ...d.cheque, image } }))}
                />
              </>
            )}
            <DateBox
              id="edit-payment-date"
              label={cheque ? T.chequeDate : T.cashDate}
              value={draft.date}
              locale={calendar}
              onChange={(date) => change({ date })}
            />
            {!cheque && (
              <ImageUploadField
                id="edit-payment-receipt"
                label={T.receiptImage}
                value={draft.receiptImage}
                onChange={(receiptImage) => change({ receiptImage })}
              />
            )}
            <FieldBox id="edit-payment-description" label={T.description}>
              <Textarea
                id="edit-payment-description"
                placeholder={T.descriptionExample}
                value={draft.description}
                onChange={(event) => change({ description: event.target.value })}
              />
            </FieldBox>
            <DialogFooter>
              <Button type="button" variant="outline" onClick={() => openWith(false)}>
                {T.cancel}
              </Button>
              <Button type="submit" variant="success" busy={running} disabled={blocked} data-testid="save-edited-payment">
                {T.save}
              </Button>
            </DialogFooter>
          </form>
        </DialogContent>
      </Dialog>
    </>
  );
}
