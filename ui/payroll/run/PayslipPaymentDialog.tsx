// The cash payment of a saved slip, and the read-only view of one already recorded.
import { type FormEvent, useEffect, useId, useState } from "react";
import { toast } from "sonner";
import { usePayroll } from "../../data/context";
import { getTodayJalali } from "../../data/expenses/dateToolkit";
import { formatCurrency } from "../../data/format/currency";
import { toPersianDigits } from "../../data/format/digits";
import { type PayrollItem, periodLabel } from "../../data/payroll";
import { FormattedNumberInput } from "../../documents/FormattedNumberInput";
import { Button } from "../../shell/ui/Button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "../../shell/ui/Dialog";
import { Input } from "../../shell/ui/Input";
import { Label } from "../../shell/ui/Label";
import { DateField } from "../../shell/widgets/DateField";
import { paymentAmount } from "./dialogRules";
import { PAYMENT_TEXTS as T } from "./texts";
import { useSaveGuard } from "../../shell/ui/useSaveGuard";

export interface PaidSlip {
  item: PayrollItem;
  name: string;
}

export interface PayslipPaymentDialogProps {
  slip: PaidSlip | null;
  onClose: () => void;
  onPaid: () => Promise<void>;
}

export function PayslipPaymentDialog({ slip, onClose, onPaid }: PayslipPaymentDialogProps) {
  const payroll = usePayroll();
  const ids = { date: useId(), amount: useId(), note: useId() };
  const [payDate, setPayDate] = useState("");
  const [amount, setAmount] = useState("");
  const [description, setDescription] = useState("");
  const [saving, setSaving, claimSaving] = useSaveGuard();
  const item = slip?.item ?? null;

  useEffect(() => {
    if (!item) return;
    setPayDate(getTodayJalali());
    setAmount(String(item.net));
    setDescription("");
  }, [item]);

  if (!slip || !item) return null;
  const net = formatCurrency(item.net, item.currency);

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (!payDate || saving) return;
    const answer = paymentAmount(amount, item.net);
    if ("problem" in answer) {
      toast.error(answer.problem);
      return;
    }
    if (!claimSaving()) return;
    const paid = await payroll.markPayrollPaid(item.id, { payDate, amount: answer.amount, description });
    setSaving(false);
    if (!paid) {
      toast.error(T.failed);
      return;
    }
    toast.success(T.saved, { description: T.savedText(slip.name, periodLabel(item.period)) });
    onClose();
    await onPaid();
  };

  return (
    <Dialog open onOpenChange={(open) => !open && !saving && onClose()}>
      <DialogContent className="max-w-md" data-testid="payslip-payment-dialog">
        <DialogHeader>
          <DialogTitle>{T.title}</DialogTitle>
          <DialogDescription>{T.description(slip.name, periodLabel(item.period), net)}</DialogDescription>
        </DialogHeader>
        <form className="grid gap-4" onSubmit={(e) => void submit(e)} noValidate>
          <div className="grid gap-1.5">
            <span className="text-sm font-medium">{T.method}</span>
            <span className="text-sm">{T.cash}</span>
          </div>
          <div className="grid gap-1.5">
            <Label htmlFor={ids.date}>{T.payDate}</Label>
            <DateField id={ids.date} value={payDate} onChange={setPayDate} />
          </div>
          <div className="grid gap-1.5">
            <Label htmlFor={ids.amount}>{T.amount}</Label>
            <FormattedNumberInput id={ids.amount} value={amount} placeholder="۰" onChange={setAmount} />
            <span className="text-xs text-muted-foreground">{T.netNote(net)}</span>
          </div>
          <div className="grid gap-1.5">
            <Label htmlFor={ids.note}>{T.description2}</Label>
            <Input
              id={ids.note}
              value={description}
              maxLength={140}
              placeholder={T.descriptionPlaceholder}
              onChange={(e) => setDescription(e.target.value)}
            />
          </div>
          <DialogFooter>
            <Button type="submit" busy={saving} disabled={!payDate}>
              {saving ? T.saving : T.save}
            </Button>
            <Button type="button" variant="outline" onClick={onClose} disabled={saving}>
              {T.cancel}
            </Button>
          </DialogFooter>
        </form>
      </DialogContent>
    </Dialog>
  );
}

export function PayslipPaymentView({ slip, onClose }: { slip: PaidSlip | null; onClose: () => void }) {
  if (!slip) return null;
  const { item, name } = slip;
  const payment = item.data?.payment;
  return (
    <Dialog open onOpenChange={(open) => !open && onClose()}>
      <DialogContent className="max-w-md" data-testid="payslip-payment-view">
        <DialogHeader>
          <DialogTitle>{T.viewTitle}</DialogTitle>
          <DialogDescription>
            {T.viewDescription(name, periodLabel(item.period), formatCurrency(item.net, item.currency))}
          </DialogDescription>
        </DialogHeader>
        <dl className="grid grid-cols-[auto_1fr] gap-x-4 gap-y-2 text-sm">
          <dt className="text-muted-foreground">{T.payDate}</dt>
          <dd>{item.payDate ? toPersianDigits(item.payDate) : T.none}</dd>
          <dt className="text-muted-foreground">{T.viewAmount}</dt>
          <dd data-testid="payment-view-amount">{formatCurrency(payment?.amount ?? item.net, item.currency)}</dd>
          <dt className="text-muted-foreground">{T.viewMethod}</dt>
          <dd>{payment?.method || T.cash}</dd>
          <dt className="text-muted-foreground">{T.description2}</dt>
          <dd>{payment?.description || T.none}</dd>
        </dl>
        <p className="text-xs text-muted-foreground">{T.viewNote}</p>
        <DialogFooter>
          <Button variant="outline" onClick={onClose}>
            {T.close}
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
