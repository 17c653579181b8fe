// The cheque actions of one instalment: place a cheque, collect or un-collect it, edit or
// remove it. A cheque shared by several instalments is changed as a whole.
import { CheckCheck, CreditCard, Pencil, Undo2 } from "lucide-react";
import { useState } from "react";
import { toast } from "sonner";
import { useInstallmentSales } from "../../data/context";
import { getTodayDate, readAmount, toPersianNumber } from "../../data/format";
import type { Invoice } from "../../data/invoices";
import { InstallmentChequeDialog, type InstallmentChequeResult } from "../../documents/payments/InstallmentChequeDialog";
import type { ScheduleInstallment } from "../../documents/payments/paymentFigures";
import { useSingleRun } from "../../documents/payments/useSingleRun";
import { Button } from "../../shell/ui/Button";
import { ConfirmDialog } from "../../shell/ui/ConfirmDialog";
import { chequeGroupOf } from "./detailFigures";
import { INSTALMENT_TABLE_TEXTS as T } from "./texts";

export function InstallmentChequeActions({
  invoice,
  installment,
  installments,
}: {
  invoice: Invoice;
  installment: ScheduleInstallment;
  installments: readonly ScheduleInstallment[];
}) {
  const sales = useInstallmentSales();
  const [editing, setEditing] = useState(false);
  const [asking, setAsking] = useState(false);
  const { run } = useSingleRun();
  const group = chequeGroupOf(installments, installment);
  const shared = group.length > 1;
  const n = toPersianNumber(group.length);
  const calendar = invoice.dateType || "fa";
  const currency = invoice.currency ?? "IRT";
  const hasCheque = installment.isCheque === true;
  const collected = installment.isSubmitted === true;

  if (installment.isPaid && !hasCheque) return null;

  const save = async (result: InstallmentChequeResult) => {
    let answer: unknown;
    if (shared && installment.chequeGroupId) {
      const stored = readAmount(installment.cheque?.amount);
      answer = await sales.setInstallmentGroupCheque(
        invoice.id,
        group.map((i) => i.id),
        { ...result, chequeGroupId: installment.chequeGroupId, chequeAmount: stored > 0 ? stored : readAmount(result.cheque.amount) },
      );
    } else {
      answer = await sales.setInstallmentCheque(invoice.id, installment.id, result);
    }
    if (!answer || (typeof answer === "object" && "error" in answer)) throw new Error("the cheque was not stored");
    toast.success(result.isSubmitted ? T.savedCollected : T.saved, {
      description: shared ? T.savedShared(n) : result.isSubmitted ? T.savedCollectedText : T.savedPendingText,
    });
  };

  const remove = async () => {
    const answer = await sales.removeInstallmentGroupCheque(invoice.id, installment.id);
    if (!answer || "error" in answer) {
      throw new Error("the cheque was not removed");
    }
    toast.success(shared ? T.removedShared : T.removedOne);
  };

  const toggle = async (): Promise<boolean> => {
    let ok = false;
    await run(async () => {
      const next = !collected;
      const answer = await sales.toggleInstallmentChequeCollected(invoice.id, installment.id, next, getTodayDate(calendar));
      ok = !!answer;
      if (!ok) {
        toast.error(T.toggleFailed);
        return;
      }
      const description = shared ? T.sharedToggled(n, next) : next ? T.savedCollectedText : T.uncollectedText;
      toast.success(next ? T.savedCollected : T.uncollected, { description });
    });
    return ok;
  };

  if (!hasCheque) {
    return (
      <InstallmentChequeDialog
        installment={installment}
        installments={installments}
        currency={currency}
        dateType={calendar}
        onSave={save}
        trigger={
          <Button size="sm" variant="outline" data-testid={`add-installment-cheque-${installment.number}`}>
            <CreditCard aria-hidden="true" />
            {T.addCheque}
          </Button>
        }
      />
    );
  }

  const question = collected ? (shared ? T.uncollectShared : T.uncollectOne) : shared ? T.collectShared : T.collectOne;
  return (
    <div className="flex flex-wrap items-center gap-1">
      <Button
        size="sm"
        variant={collected ? "outline" : "success"}
        onClick={() => setAsking(true)}
        data-testid={`toggle-installment-cheque-${installment.number}`}
      >
        {collected ? <Undo2 aria-hidden="true" /> : <CheckCheck aria-hidden="true" />}
        {collected ? T.uncollect : T.collect}
      </Button>
      <Button size="sm" variant="outline" disabled={installment.isPaid} onClick={() => setEditing(true)}>
        <Pencil aria-hidden="true" />
        {T.editCheque}
      </Button>
      <InstallmentChequeDialog
        installment={installment}
        installments={installments}
        currency={currency}
        dateType={calendar}
        open={editing}
        onOpenChange={setEditing}
        onSave={save}
        onRemove={remove}
        removable
      />
      <ConfirmDialog
        open={asking}
        onOpenChange={setAsking}
        title={collected ? T.uncollect : T.collectTitle}
        description={question}
        actionLabel={T.confirm}
        cancelLabel={T.cancel}
        variant={collected ? "warning" : "success"}
        onConfirm={toggle}
      />
    </div>
  );
}
