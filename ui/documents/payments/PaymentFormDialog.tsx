// The dialog that adds a cash or cheque payment to a document, sales invoice or purchase: the
// figures, the two tabs, the checks and the save. The document's own parts (a hint that blocks
// the button, extra cash fields, a note above the cheque fields) come in from its wrapper.
import { Banknote, CreditCard, Plus } from "lucide-react";
import { type FormEvent, type ReactNode, useState } from "react";
import { toast } from "sonner";
import { getTodayDate, toPersianNumber } from "../../data/format";
import { buildPaymentRecord, emptyPaymentDraft, type PaymentCheque, type PaymentRecord } from "../../data/invoices";
import { Button } from "../../shell/ui/Button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "../../shell/ui/Dialog";
import { Tabs, TabsContent, TabsList, TabsTrigger } from "../../shell/ui/Tabs";
import { Textarea } from "../../shell/ui/Textarea";
import { Tooltip } from "../../shell/ui/Tooltip";
import { ImageUploadField } from "../ImageUploadField";
import { paymentDraftProblem, paymentSurplus, type SalesPaymentFigures } from "./paymentFigures";
import { AmountField, ChequeFields, DateBox, FieldBox, FigureLine, SwitchBox } from "./PaymentFields";
import type { PaymentFormTexts } from "./texts";
import { useSingleRun } from "./useSingleRun";

export type PaymentDraft = ReturnType<typeof emptyPaymentDraft> & {
  amount: number;
  date: string;
  description: string;
  receiptImage: string;
  isSubmitted: boolean;
};

const freshDraft = (): PaymentDraft => emptyPaymentDraft() as PaymentDraft;

export interface PaymentFormDialogProps {
  texts: PaymentFormTexts;
  /** The document's number as stored; shown in Persian digits. */
  documentNumber: string;
  currency: string;
  calendar: string;
  figures: SalesPaymentFigures;
  /** Stores the payment; false when the write was refused. */
  addPayment: (record: PaymentRecord) => Promise<boolean>;
  /** "sm" draws an icon button with a tooltip; anything else a labelled button. */
  size?: "sm" | "default";
  /** When set, the button is disabled and its tooltip says why. */
  blockedHint?: string;
  /** Called each time the dialog opens with a fresh draft. */
  onOpen?: () => void;
  /** Extra fields at the foot of the cash tab. */
  cashExtra?: (draft: PaymentDraft, change: (fields: Partial<PaymentDraft>) => void) => ReactNode;
  /** A note above the cheque fields. */
  chequeIntro?: ReactNode;
}

export function PaymentFormDialog({
  texts: T,
  documentNumber,
  currency,
  calendar,
  figures,
  addPayment,
  size = "sm",
  blockedHint,
  onOpen,
  cashExtra,
  chequeIntro,
}: PaymentFormDialogProps) {
  const [open, setOpen] = useState(false);
  const [draft, setDraft] = useState<PaymentDraft>(freshDraft);
  const { running, run } = useSingleRun();

  const blocked = blockedHint !== undefined;
  const paidOff = figures.remaining <= 0;
  const cheque = draft.method === "cheque";
  const amount = draft.amount;
  const surplus = paymentSurplus(amount, figures.remaining);
  const problem = paymentDraftProblem(
    { method: draft.method, date: draft.date, amount, chequeDueDate: draft.cheque.dueDate },
    { date: T.needCashDate, chequeDate: T.needChequeDate, amount: T.needAmount, dueDate: T.needDueDate },
  );

  const change = (fields: Partial<PaymentDraft>) => setDraft((d) => ({ ...d, ...fields }));
  const changeCheque = (fields: Partial<PaymentCheque>) => setDraft((d) => ({ ...d, cheque: { ...d.cheque, ...fields } }));

  const openWith = (next: boolean) => {
    if (next) {
      setDraft(freshDraft());
      onOpen?.();
    }
    // A save that runs keeps the dialog and its draft.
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
      const ok = await addPayment(buildPaymentRecord(draft));
      if (!ok) {
        toast.error(T.saveFailed);
        return;
      }
      if (cheque) toast.success(T.savedCheque, { description: draft.isSubmitted ? T.savedCollected : T.savedPending });
      else toast.success(T.savedCash);
      setOpen(false);
    });
  };

  const label = paidOff ? T.paidOff : T.addPayment;
  const disabled = paidOff || blocked;
  const trigger =
    size === "sm" ? (
      <Tooltip content={blockedHint ?? label}>
        <span className="inline-flex">
          <Button
            size="icon-sm"
            variant="outline"
            aria-label={label}
            disabled={disabled}
            onClick={() => openWith(true)}
            data-testid="add-payment"
          >
            <Plus aria-hidden="true" />
          </Button>
        </span>
      </Tooltip>
    ) : (
      <Tooltip content={blockedHint ?? ""} disabled={!blocked}>
        <span className="inline-flex">
          <Button variant="success" disabled={disabled} onClick={() => openWith(true)} data-testid="add-payment">
            <Plus aria-hidden="true" />
            {label}
          </Button>
        </span>
      </Tooltip>
    );

  const number = toPersianNumber(documentNumber);
  return (
    <>
      {trigger}
      <Dialog open={open} onOpenChange={openWith}>
        <DialogContent className="max-w-2xl" data-testid="payment-dialog">
          <form onSubmit={save} className="grid gap-4">
            <DialogHeader>
              <DialogTitle>{cheque ? T.titleCheque : T.titleCash}</DialogTitle>
              <DialogDescription>
                {cheque ? T.descriptionCheque : T.descriptionCash} {number}
              </DialogDescription>
            </DialogHeader>
            <div className="grid gap-1.5 rounded-lg border bg-muted/40 p-3" data-testid="payment-figures">
              <FigureLine label={T.total} amount={figures.total} currency={currency} />
              <FigureLine label={T.paid} amount={figures.paid} currency={currency} tone="success" />
              <FigureLine label={T.pendingCheques} amount={figures.pendingCheques} currency={currency} tone="warning" />
              <FigureLine label={T.remaining} amount={Math.max(0, figures.remaining)} currency={currency} tone="destructive" />
            </div>
            <Tabs value={draft.method} onValueChange={(method) => change({ method })}>
              <TabsList>
                <TabsTrigger value="cash">
                  <Banknote aria-hidden="true" />
                  {T.tabCash}
                </TabsTrigger>
                <TabsTrigger value="cheque">
                  <CreditCard aria-hidden="true" />
                  {T.tabCheque}
                </TabsTrigger>
              </TabsList>
              <div className="mt-3 grid gap-3">
                <AmountField
                  id="payment-amount"
                  label={
                    <>
                      {T.amount}
                      <span className="text-destructive">*</span>
                    </>
                  }
                  value={amount}
                  onChange={(value) => change({ amount: value })}
                  max={Math.max(0, figures.remaining)}
                  maxLabel={T.maxAmount}
                  clearLabel={T.clearAmount}
                />
                {amount > figures.remaining && (
                  <p className="rounded-md border border-warning/40 bg-warning/10 p-2 text-sm" role="status">
                    {cheque ? T.chequeOver : T.cashOver}
                  </p>
                )}
                {surplus > 0 && (
                  <div className="rounded-md border border-success/40 bg-success/10 p-2" data-testid="payment-surplus">
                    <FigureLine label={cheque ? T.chequeSurplus : T.cashSurplus} amount={surplus} currency={currency} tone="success" />
                  </div>
                )}
                <DateBox
                  id="payment-date"
                  label={cheque ? T.chequeDate : T.cashDate}
                  hint={cheque ? T.chequeDateHint : undefined}
                  value={draft.date}
                  locale={calendar}
                  onChange={(date) => change({ date })}
                  extra={
                    <Button type="button" variant="outline" size="sm" onClick={() => change({ date: getTodayDate(calendar) })}>
                      {T.today}
                    </Button>
                  }
                />
                <TabsContent value="cash" className="grid gap-3">
                  <ImageUploadField
                    id="payment-receipt"
                    label={T.receiptImage}
                    value={draft.receiptImage}
                    onChange={(receiptImage) => change({ receiptImage })}
                  />
                  {cashExtra?.(draft, change)}
                </TabsContent>
                <TabsContent value="cheque" className="grid gap-3">
                  {chequeIntro}
                  <ChequeFields
                    idPrefix="payment-cheque"
                    cheque={draft.cheque}
                    onChange={changeCheque}
                    locale={calendar}
                    labels={{
                      payerName: T.payerName,
                      bankName: T.bankName,
                      payeeName: T.payeeName,
                      number: T.chequeNumber,
                      dueDate: T.dueDate,
                    }}
                  />
                  <SwitchBox
                    id="payment-collected"
                    label={T.collected}
                    hint={T.collectedHint}
                    checked={draft.isSubmitted}
                    onChange={(isSubmitted) => change({ isSubmitted })}
                  />
                  <p className="text-xs text-muted-foreground">{T.chequeNote}</p>
                  <ImageUploadField
                    id="payment-cheque-image"
                    label={T.chequeImage}
                    value={draft.cheque.image}
                    onChange={(image) => changeCheque({ image })}
                  />
                </TabsContent>
                <FieldBox id="payment-description" label={T.description}>
                  <Textarea
                    id="payment-description"
                    value={draft.description}
                    onChange={(event) => change({ description: event.target.value })}
                  />
                </FieldBox>
              </div>
            </Tabs>
            <DialogFooter>
              <Button type="button" variant="outline" onClick={() => openWith(false)}>
                {T.cancel}
              </Button>
              <Button type="submit" variant="success" busy={running} disabled={problem !== null} data-testid="save-payment">
                {cheque ? T.saveCheque : T.saveCash}
              </Button>
            </DialogFooter>
          </form>
        </DialogContent>
      </Dialog>
    </>
  );
}
