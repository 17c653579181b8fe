// Attaches, edits or removes the cheque that pays one instalment; the caller stores it.
import { type FormEvent, type ReactElement, useState } from "react";
import { toast } from "sonner";
import { formatCurrency, toPersianNumber } from "../../data/format";
import type { PaymentCheque } from "../../data/invoices";
import { Button } from "../../shell/ui/Button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle, DialogTrigger } from "../../shell/ui/Dialog";
import { ImageUploadField } from "../ImageUploadField";
import { installmentChequePrefill, type InstallmentChequeForm, type ScheduleInstallment } from "./paymentFigures";
import { ChequeFields, DateBox, SwitchBox } from "./PaymentFields";
import { INSTALMENT_CHEQUE_TEXTS as T } from "./texts";
import { useSingleRun } from "./useSingleRun";

export interface InstallmentChequeResult {
  /** The collection date, else the cheque's due date. */
  date: string;
  isSubmitted: boolean;
  cheque: PaymentCheque;
}

export interface InstallmentChequeDialogProps {
  installment: ScheduleInstallment;
  installments: readonly ScheduleInstallment[];
  currency: string;
  dateType?: string;
  trigger?: ReactElement;
  open?: boolean;
  onOpenChange?: (open: boolean) => void;
  /** Stores the cheque; a rejection reads as a failure of the dialog. */
  onSave: (result: InstallmentChequeResult) => Promise<void>;
  onRemove?: () => Promise<void>;
  removable?: boolean;
}

export function InstallmentChequeDialog({
  installment,
  installments,
  currency,
  dateType = "fa",
  trigger,
  open,
  onOpenChange,
  onSave,
  onRemove,
  removable = false,
}: InstallmentChequeDialogProps) {
  const controlled = open !== undefined;
  const [ownOpen, setOwnOpen] = useState(false);
  const isOpen = controlled ? open : ownOpen;
  const [form, setForm] = useState<InstallmentChequeForm>(() => installmentChequePrefill(installment, installments));
  const { running, run } = useSingleRun();
  const hasCheque = installment.isCheque === true;

  // The draft is filled once each time the dialog opens.
  const [seenOpen, setSeenOpen] = useState(false);
  if (isOpen !== seenOpen) {
    setSeenOpen(isOpen);
    if (isOpen) setForm(installmentChequePrefill(installment, installments));
  }

  const setOpen = (next: boolean) => {
    if (!next && running) return;
    if (controlled) onOpenChange?.(next);
    else setOwnOpen(next);
  };

  const save = (event?: FormEvent) => {
    event?.preventDefault();
    void run(async () => {
      if (form.cheque.dueDate.trim() === "") {
        toast.warning(T.needDueDate);
        return;
      }
      const date = (form.isSubmitted ? form.collectionDate : "") || form.cheque.dueDate;
      try {
        await onSave({ date, isSubmitted: form.isSubmitted, cheque: form.cheque });
        setOpen(false);
      } catch {
        toast.error(T.saveFailed);
      }
    });
  };

  const remove = () =>
    run(async () => {
      try {
        await onRemove?.();
        setOpen(false);
      } catch {
        toast.error(T.removeFailed);
      }
    });

  const number = toPersianNumber(installment.number);
  return (
    <Dialog open={isOpen} onOpenChange={setOpen}>
      {trigger && !controlled && <DialogTrigger asChild>{trigger}</DialogTrigger>}
      <DialogContent className="max-w-2xl" data-testid="installment-cheque-dialog">
        <form onSubmit={save} className="grid gap-4">
          <DialogHeader>
            <DialogTitle>{`${hasCheque ? T.titleEdit : T.titleNew}${T.titleInstalment} ${number}`}</DialogTitle>
            <DialogDescription>{T.explanation}</DialogDescription>
          </DialogHeader>
          <dl className="grid grid-cols-2 gap-x-4 gap-y-1 rounded-lg border bg-muted/40 p-3 text-sm">
            <dt className="text-muted-foreground">{T.chequeAmount}</dt>
            <dd>{formatCurrency(installment.amount, currency)}</dd>
            <dt className="text-muted-foreground">{T.instalmentDue}</dt>
            <dd>{toPersianNumber(installment.dueDate)}</dd>
          </dl>
          <ChequeFields
            idPrefix="installment-cheque"
            cheque={form.cheque}
            onChange={(change) => setForm((f) => ({ ...f, cheque: { ...f.cheque, ...change } }))}
            locale={dateType}
            labels={{ payerName: T.payerName, bankName: T.bankName, payeeName: T.payeeName, number: T.number, dueDate: T.dueDate }}
          />
          <SwitchBox
            id="installment-cheque-collected"
            label={T.collected}
            hint={T.collectedHint}
            checked={form.isSubmitted}
            onChange={(isSubmitted) => setForm((f) => ({ ...f, isSubmitted }))}
          />
          {form.isSubmitted && (
            <DateBox
              id="installment-cheque-collection"
              label={T.collectionDate}
              value={form.collectionDate}
              locale={dateType}
              onChange={(collectionDate) => setForm((f) => ({ ...f, collectionDate }))}
            />
          )}
          <p className="text-xs text-muted-foreground">{T.note}</p>
          <ImageUploadField
            id="installment-cheque-image"
            label={T.image}
            value={form.cheque.image}
            onChange={(image) => setForm((f) => ({ ...f, cheque: { ...f.cheque, image } }))}
          />
          <DialogFooter>
            {removable && hasCheque && (
              <Button type="button" variant="destructive" disabled={running} onClick={remove}>
                {T.remove}
              </Button>
            )}
            <Button type="button" variant="outline" onClick={() => setOpen(false)}>
              {T.cancel}
            </Button>
            <Button
              type="submit"
              variant="success"
              busy={running}
              disabled={form.cheque.dueDate.trim() === ""}
              data-testid="save-installment-cheque"
            >
              {T.save}
            </Button>
          </DialogFooter>
        </form>
      </DialogContent>
    </Dialog>
  );
}
