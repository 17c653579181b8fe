// Adds a cash or cheque payment to a purchase: the sales payment dialog's fields, with the
// purchase's bank details to put into the description and the cheque as the business's own.
import { Banknote, CreditCard, Plus } from "lucide-react";
import { type FormEvent, useState } from "react";
import { toast } from "sonner";
import { usePurchases } from "../../data/context";
import { getTodayDate, toPersianNumber } from "../../data/format";
import { buildPaymentRecord, emptyPaymentDraft, type PaymentCheque } from "../../data/invoices";
import type { Purchase } from "../../data/purchases";
import { Button } from "../../shell/ui/Button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "../../shell/ui/Dialog";
import { Switch } from "../../shell/ui/Switch";
import { Tabs, TabsContent, TabsList, TabsTrigger } from "../../shell/ui/Tabs";
import { Tooltip } from "../../shell/ui/Tooltip";
import { Textarea } from "../../shell/ui/Textarea";
import { ImageUploadField } from "../../documents/ImageUploadField";
import { paymentDraftProblem, paymentSurplus, salesPaymentFigures } from "../../documents/payments/paymentFigures";
import { AmountField, ChequeFields, DateBox, FieldBox, FigureLine, SwitchBox } from "../../documents/payments/PaymentFields";
import { useSingleRun } from "../../documents/payments/useSingleRun";
import { buildBankDetailsText, hasBankDetails, withBankLine, withoutBankLine } from "../purchaseForm/bankDetails";
import { PURCHASE_PAYMENT_TEXTS as T } from "./paymentTexts";

export interface PurchasePaymentDialogProps {
  purchase: Purchase;
  /** "sm" draws an icon button with a tooltip; anything else a labelled button. */
  size?: "sm" | "default";
}

type Draft = ReturnType<typeof emptyPaymentDraft> & {
  amount: number;
  date: string;
  description: string;
  receiptImage: string;
  isSubmitted: boolean;
};

const freshDraft = (): Draft => emptyPaymentDraft() as Draft;

export function PurchasePaymentDialog({ purchase, size = "sm" }: PurchasePaymentDialogProps) {
  const { addPurchasePayment } = usePurchases();
  const [open, setOpen] = useState(false);
  const [draft, setDraft] = useState<Draft>(freshDraft);
  const [bankLineOn, setBankLineOn] = useState(false);
  const { running, run } = useSingleRun();

  const currency = purchase.currency ?? "IRT";
  const calendar = purchase.dateType || "fa";
  const figures = salesPaymentFigures(purchase.calculations?.total, purchase.paymentData);
  const bankLine = hasBankDetails(purchase.bankDetails) ? buildBankDetailsText(purchase.bankDetails) : "";
  const paidOff = figures.remaining <= 0;
  const cheque = draft.method === "cheque";
  const amount = draft.amount;
  const surplus = paymentSurplus(amount, figures.remaining);
  const problem = paymentDraftProblem(
    { method: draft.method, date: draft.date, amount, chequeDueDate: draft.cheque.dueDate },
    { date: T.needCashDate, chequeDate: T.needChequeDate, amount: T.needAmount, dueDate: T.needDueDate },
  );

  const change = (fields: Partial<Draft>) => setDraft((d) => ({ ...d, ...fields }));
  const changeCheque = (fields: Partial<PaymentCheque>) => setDraft((d) => ({ ...d, cheque: { ...d.cheque, ...fields } }));

  const openWith = (next: boolean) => {
    if (next) {
      setDraft(freshDraft());
      setBankLineOn(false);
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
      const ok = await addPurchasePayment(purchase.id, buildPaymentRecord(draft));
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
  const disabled = paidOff;
  const trigger =
    size === "sm" ? (
      <Tooltip content={label}>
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
      <Button variant="success" disabled={disabled} onClick={() => openWith(true)} data-testid="add-payment">
        <Plus aria-hidden="true" />
        {label}
      </Button>
    );

  const number = toPersianNumber(purchase.purchaseNumber ?? "");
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
                  {bankLine !== "" && (
                    <div className="grid gap-1 rounded-md border p-3">
                      <div className="flex items-center justify-between gap-2">
                        <label htmlFor="payment-bank-line" className="text-sm font-medium">
                          {T.bankSwitch}
                        </label>
                        <Switch
                          id="payment-bank-line"
                          checked={bankLineOn}
                          onCheckedChange={(on) => {
                            setBankLineOn(on);
                            setDraft((d) => ({
                              ...d,
                              description: on ? withBankLine(d.description, bankLine) : withoutBankLine(d.description, bankLine),
                            }));
                          }}
                        />
                      </div>
                      <p className="text-xs text-muted-foreground">{T.bankSwitchHint}</p>
                      <p className="text-xs" dir="auto">
                        {bankLine}
                      </p>
                    </div>
                  )}
                </TabsContent>
                <TabsContent value="cheque" className="grid gap-3">
                  <p className="rounded-md border border-primary/30 bg-primary/10 p-2 text-sm">
                    <strong>{T.myCheque}</strong>
                    {T.myChequeNote}
                  </p>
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
