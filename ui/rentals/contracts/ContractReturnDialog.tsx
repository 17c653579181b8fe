// Taking the item back: the return date, the deposit settlement, and the rent still open. The
// return is refused only while rent remains to be paid: a contract whose rent is fully paid
// (a whole prepayment leaves the later periods without receipts) can always be closed.
import { useEffect, useState } from "react";
import { useRentals } from "../../data/context/rentalAccessors";
import { getTodayJalali } from "../../data/expenses/dateToolkit";
import { formatCurrency } from "../../data/format";
import { depositRefund, type RentalContract, type RentalReceipt, rentalBalance, rentalPeriods } from "../../data/rentals";
import { hasRentRemaining } from "../../data/rentals/money";
import { Label } from "../../shell/ui/Label";
import { DateField } from "../../shell/widgets/DateField";
import { MoneyField } from "../MoneyField";
import { RentalActionDialog } from "../RentalActionDialog";
import { CONTRACT_TEXTS as T } from "../texts";

export interface ContractReturnDialogProps {
  contract: (RentalContract & { itemName: string }) | null;
  onClose: () => void;
  giveBack: (contract: RentalContract, returnDate: string, deduction: string) => Promise<boolean>;
}

export function ContractReturnDialog({ contract, onClose, giveBack }: ContractReturnDialogProps) {
  const rentals = useRentals();
  const [returnDate, setReturnDate] = useState("");
  const [deduction, setDeduction] = useState("");
  const [receipts, setReceipts] = useState<RentalReceipt[] | null>(null);

  useEffect(() => {
    setReturnDate(getTodayJalali());
    setDeduction("");
    setReceipts(null);
    if (!contract) return;
    let current = true;
    void rentals.getRentalPayments(contract.id).then((rows) => {
      if (current) setReceipts(rows);
    });
    return () => {
      current = false;
    };
  }, [contract, rentals]);

  const deposit = contract?.deposit ?? 0;
  const money = (n: number) => formatCurrency(n, contract?.currency);
  const open =
    contract && receipts
      ? rentalPeriods(
          contract,
          receipts.map((r) => r.dueDate),
        ).filter((p) => !p.isReceived)
      : [];
  const balance = contract && receipts ? rentalBalance(contract, receipts) : null;
  const blocked = balance !== null && hasRentRemaining(balance);
  const settlement = depositRefund(contract, deduction || 0);

  return (
    <RentalActionDialog
      open={contract !== null}
      onOpenChange={(next) => !next && onClose()}
      title={T.returnTitle}
      description={contract ? T.returnDescription(contract.itemName, deposit > 0) : undefined}
      actionLabel={deposit > 0 ? T.returnWithDeposit : T.returnButton}
      busyLabel={T.returnBusy}
      disabled={receipts === null || blocked}
      onConfirm={() => (contract ? giveBack(contract, returnDate, deduction) : Promise.resolve(false))}
      testId="rental-return-dialog"
    >
      <div className="grid gap-3 text-sm">
        <div className="grid gap-1.5">
          <Label>{T.returnDateLabel}</Label>
          <DateField
            locale="fa"
            aria-label={T.returnDateLabel}
            value={returnDate}
            placeholder={T.returnDatePlaceholder}
            onChange={setReturnDate}
          />
        </div>
        {blocked && balance && (
          <div
            className="grid gap-1 rounded-md border border-destructive/40 bg-destructive/10 p-3 text-destructive"
            data-testid="return-open"
          >
            <p className="font-semibold">{T.returnOpen(open.length, money(balance.remaining))}</p>
            <p className="text-xs">{T.returnOpenHint}</p>
          </div>
        )}
        {deposit > 0 && (
          <div className="grid gap-2 rounded-md border p-3">
            <div className="flex justify-between">
              <span>{T.depositTaken}</span>
              <span>{money(deposit)}</span>
            </div>
            <div className="grid gap-1.5">
              <Label>{T.deductionLabel}</Label>
              <MoneyField aria-label={T.deductionLabel} value={deduction} currency={contract?.currency ?? "IRT"} onChange={setDeduction} />
            </div>
            <div className="flex justify-between font-semibold">
              <span>{T.refundLabel}</span>
              <span data-testid="return-refund">{money(settlement.refund)}</span>
            </div>
            <p className="text-xs text-muted-foreground">{T.depositHint}</p>
          </div>
        )}
      </div>
    </RentalActionDialog>
  );
}
