// Changing one recorded payment of a purchase: amount, date, description, and for a cheque its
// collected flag and details; disabled once the purchase is closed or the cheque collected.
import { Pencil } from "lucide-react";
import { type FormEvent, useState } from "react";
import { toast } from "sonner";
import { usePurchases } from "../../data/context";
import { readAmount, round2, toPersianNumber } from "../../data/format";
import { emptyChequeDraft, isPaymentCounted, sumCountedPayments, type PaymentCheque, type PaymentRecord } from "../../data/invoices";
import type { Purchase } from "../../data/purchases";
import { ImageUploadField } from "../../documents/ImageUploadField";
import { RowActionButton } from "../../documents/invoices/RowActionButton";
import { paymentDraftProblem, paymentSurplus } from "../../documents/payments/paymentFigures";
import { AmountField, ChequeFields, DateBox, FieldBox, FigureLine, SwitchBox } from "../../documents/payments/PaymentFields";
import { useSingleRun } from "../../documents/payments/useSingleRun";
import { Button } from "../../shell/ui/Button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "../../shell/ui/Dialog";
import { Textarea } from "../../shell/ui/Textarea";
import { isCheque } from "./detailFigures";
import { EDIT_PAYMENT_TEXTS as E, PURCHASE_PAYMENT_TEXTS as T } from "./paymentTexts";

interface EditDraft {
  amount: number;
  date: string;
  description: string;
  isSubmitted: boolean;
  receiptImage: string;
  cheque: PaymentCheque;
}

const draftOf = (payment: PaymentRecord): EditDraft => ({
  amount: readAmount(payment.amount),
  date: typeof payment.date === "string" ? payment.date : "",
  description: typeof payment.description === "string" ? payment.description : "",
  isSubmitted: payment.isSubmitted === true,
  receiptImage: typeof payment.receiptImage === "string" ? payment.receiptImage : "",
  cheque: { ...emptyChequeDraft(), ...(payment.cheque ?? {}) },
});

export function EditPurchasePaymentDialog({ purchase, payment }: { purchase: Purchase; payment: PaymentRecord }) {
  const { editPurchasePayment } = usePurchases();
  const [open, setOpen] = useState(false);
  const [draft, setDraft] = useState<EditDraft>(() => draftOf(payment));
  const { running, run } = useSingleRun();
  const cheque = isCheque(payment);
  const currency = purchase.currency ?? "IRT";
  const calendar = purchase.dateType || "fa";
  const total = readAmount(purchase.calculations?.total);
  const counted = sumCountedPayments(purchase.paymentData ?? []);
  const others = round2(counted - (isPaymentCounted(payment) ? readAmount(payment.amount) : 0));
  const max = round2(Math.max(0, total - others));
  const surplus = paymentSurplus(draft.amount, max);
  const problem = paymentDraftProblem(
    { method: cheque ? "cheque" : "cash", date: draft.date, amount: draft.amount, chequeDueDate: draft.cheque.dueDate },
    { date: T.needCashDate, chequeDate: T.needCashDate, amount: T.needAmount, dueDate: T.needDueDate },
  );
  const disabled = purchase.isClose === true || (cheque && payment.isSubmitted === true);
  const change = (fields: Partial<EditDraft>) => setDraft((d) => ({ ...d, ...fields }));

  const openWith = (next: boolean) => {
    if (next) setDraft(draftOf(payment));
    if (!next && running) return;
    setOpen(next);
  };

  const save = (event?: FormEvent) => {
    event?.preventDefault();
    void run(async () => {
      if (problem) {
        toast.warning(problem);
        return;
      }
      const trimmedCheque = {
        ...(payment.cheque ?? {}),
        ...draft.cheque,
        payerName: draft.cheque.payerName.trim(),
        payeeName: draft.cheque.payeeName.trim(),
        bankName: draft.cheque.bankName.trim(),
        number: draft.cheque.number.trim(),
      };
      const changes: Partial<PaymentRecord> = cheque
        ? {
            date: draft.date,
            amount: draft.amount,
            description: draft.description.trim(),
            isSubmitted: draft.isSubmitted,
            cheque: trimmedCheque,
          }
        : { date: draft.date, amount: draft.amount, description: draft.description.trim(), receiptImage: draft.receiptImage };
      const ok = payment.id ? await editPurchasePayment(purchase.id, payment.id, changes) : false;
      if (!ok) {
        toast.error(E.failed);
        return;
      }
      toast.success(E.saved);
      setOpen(false);
    });
  };

  return (
    <>
      <RowActionButton icon={Pencil} label={E.button} disabled={disabled} onClick={() => openWith(true)} />
      <Dialog open={open} onOpenChange={openWith}>
        <DialogContent className="max-h-[90vh] max-w-2xl overflow-y-auto" data-testid="edit-payment-dialog">
          <form onSubmit={save} className="grid gap-4">
            <DialogHeader>
              <DialogTitle>{E.title}</DialogTitle>
              <DialogDescription>
                {E.description} {toPersianNumber(purchase.purchaseNumber ?? "")}
              </DialogDescription>
            </DialogHeader>
            <div className="grid gap-1.5 rounded-lg border bg-muted/40 p-3">
              <FigureLine label={E.total} amount={total} currency={currency} />
              <FigureLine label={E.others} amount={others} currency={currency} tone="success" />
              <FigureLine label={E.max} amount={max} currency={currency} tone="destructive" />
              {surplus > 0 && <FigureLine label={E.surplus} amount={surplus} currency={currency} tone="success" />}
            </div>
            <AmountField
              id="edit-payment-amount"
              label={
                <>
                  {T.amount}
                  <span className="text-destructive">*</span>
                </>
              }
              value={draft.amount}
              onChange={(amount) => change({ amount })}
              max={max}
              maxLabel={T.maxAmount}
              clearLabel={T.clearAmount}
            />
            {surplus > 0 && <p className="rounded-md border border-warning/40 bg-warning/10 p-2 text-sm">{E.surplusWarning}</p>}
            <DateBox id="edit-payment-date" label={T.cashDate} value={draft.date} locale={calendar} onChange={(date) => change({ date })} />
            {cheque && (
              <>
                <SwitchBox
                  id="edit-payment-collected"
                  label={T.collected}
                  hint={E.collectedHint}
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
                    payeeName: T.payeeName,
                    number: T.chequeNumber,
                    dueDate: T.dueDate,
                  }}
                />
                <ImageUploadField
                  id="edit-payment-cheque-image"
                  label={E.chequeImage}
                  value={draft.cheque.image}
                  onChange={(image) => setDraft((d) => ({ ...d, cheque: { ...d.cheque, image } }))}
                />
              </>
            )}
            {(!cheque || draft.receiptImage !== "") && (
              <ImageUploadField
                id="edit-payment-receipt"
                label={E.receiptImage}
                value={draft.receiptImage}
                onChange={(receiptImage) => change({ receiptImage })}
              />
            )}
            <FieldBox id="edit-payment-description" label={T.description}>
              <Textarea id="edit-payment-description" value={draft.description} onChange={(e) => change({ description: e.target.value })} />
            </FieldBox>
            <DialogFooter>
              <Button type="button" variant="outline" onClick={() => openWith(false)}>
                {T.cancel}
              </Button>
              <Button type="submit" variant="success" busy={running} disabled={problem !== null} data-testid="save-edited-payment">
                {E.save}
              </Button>
            </DialogFooter>
          </form>
        </DialogContent>
      </Dialog>
    </>
  );
}
