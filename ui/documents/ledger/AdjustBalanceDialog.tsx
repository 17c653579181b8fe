// "تنظیم مانده": records a signed manual adjustment in a chosen currency. The currency starts
// at the working currency, so a book kept in rials is not adjusted in tomans by default.
import { useEffect, useState } from "react";
import { toast } from "sonner";
import { useCurrency, useLedger, useLocale } from "../../data/context";
import { formatPersianNumber, readAmount } from "../../data/format";
import { Button } from "../../shell/ui/Button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "../../shell/ui/Dialog";
import { Input } from "../../shell/ui/Input";
import { Label } from "../../shell/ui/Label";
import { Tabs, TabsList, TabsTrigger } from "../../shell/ui/Tabs";
import { CurrencyChanger } from "../../shell/widgets/CurrencyChanger";
import { DateField } from "../../shell/widgets/DateField";
import { FormattedNumberInput } from "../FormattedNumberInput";
import { useSingleRun } from "../payments/useSingleRun";
import { adjustmentDescription, adjustmentProblem, balanceAfter, balanceSuffix, signedAdjustment } from "./ledgerRules";
import { type AdjustDirection, DIRECTION_TEXTS, LEDGER_TEXTS as T, type LedgerParty } from "./texts";

export interface AdjustBalanceDialogProps {
  party: LedgerParty;
  partyId: string;
  open: boolean;
  onOpenChange: (open: boolean) => void;
}

const shown = (balance: number): string => `${formatPersianNumber(Math.abs(balance))}${balanceSuffix(balance)}`;

export function AdjustBalanceDialog({ party, partyId, open, onOpenChange }: AdjustBalanceDialogProps) {
  const ledger = useLedger();
  const { currency: workingCurrency } = useCurrency();
  const { userLocale } = useLocale();
  const [direction, setDirection] = useState<AdjustDirection>("increase");
  const [amount, setAmount] = useState("0");
  const [currency, setCurrency] = useState(workingCurrency);
  const [date, setDate] = useState("");
  const [description, setDescription] = useState("");
  const [balance, setBalance] = useState<number | null>(null);
  const { running, run } = useSingleRun();

  // Every opening starts afresh.
  // biome-ignore lint/correctness/useExhaustiveDependencies: only an opening resets the form
  useEffect(() => {
    if (!open) return;
    setDirection("increase");
    setAmount("0");
    setCurrency(workingCurrency);
    setDate("");
    setDescription("");
  }, [open]);

  useEffect(() => {
    if (!open) return;
    let current = true;
    setBalance(null);
    const read = party === "customer" ? ledger.fetchCustomerBalances(partyId) : ledger.fetchSupplierBalances(partyId);
    void read.then((balances) => {
      if (current) setBalance(Number(balances[currency] ?? 0) || 0);
    });
    return () => {
      current = false;
    };
  }, [open, currency, party, partyId, ledger]);

  const value = readAmount(amount);
  const texts = DIRECTION_TEXTS[party][direction];
  const canSave = value > 0 && date !== "" && !running;

  const save = () =>
    run(async () => {
      const problem = adjustmentProblem(value, date);
      if (problem) {
        toast.error(problem);
        return;
      }
      const signed = signedAdjustment(value, direction);
      const note = adjustmentDescription(party, direction, description);
      const answer =
        party === "customer"
          ? await ledger.handleAdjustCustomerBalance(partyId, signed, currency, note, date)
          : await ledger.handleAdjustSupplierBalance(partyId, signed, currency, note, date);
      if (answer.success) {
        toast.success(T.adjustDone);
        onOpenChange(false);
      } else {
        toast.error(T.adjustFailed);
      }
    });

  return (
    <Dialog open={open} onOpenChange={onOpenChange}>
      <DialogContent className="sm:max-w-lg" data-testid="adjust-dialog">
        <DialogHeader>
          <DialogTitle>
            {T.adjustTitle}
            {party === "customer" ? T.partyCustomer : T.partySupplier}
          </DialogTitle>
          <DialogDescription className="sr-only">{texts.title}</DialogDescription>
        </DialogHeader>
        <form
          className="grid gap-4"
          onSubmit={(event) => {
            event.preventDefault();
            if (canSave) void save();
          }}
        >
          <Tabs value={direction} onValueChange={(next) => setDirection(next as AdjustDirection)}>
            <TabsList className="grid w-full grid-cols-2">
              <TabsTrigger value="increase" data-testid="adjust-increase">
                {DIRECTION_TEXTS[party].increase.tab}
              </TabsTrigger>
              <TabsTrigger value="decrease" data-testid="adjust-decrease">
                {DIRECTION_TEXTS[party].decrease.tab}
              </TabsTrigger>
            </TabsList>
          </Tabs>
          <div
            className={`rounded-lg border p-3 text-sm ${direction === "increase" ? "border-destructive/40 bg-destructive/5" : "border-success/40 bg-success/5"}`}
            data-testid="adjust-notice"
          >
            <p className="font-semibold">{texts.title}</p>
            <p className="text-muted-foreground">{texts.text}</p>
            <p className="text-xs text-muted-foreground">{texts.context}</p>
          </div>
          <div className="grid grid-cols-2 gap-3 rounded-lg bg-muted/50 p-3 text-sm">
            <div className="grid gap-1">
              <span className="text-muted-foreground">{T.currentBalance}</span>
              <span className="font-semibold tabular-nums" data-testid="adjust-current">
                {balance === null ? T.loading : shown(balance)}
              </span>
            </div>
            <div className="grid gap-1">
              <span className="text-muted-foreground">{T.newBalance}</span>
              <span className="font-semibold tabular-nums" data-testid="adjust-new">
                {balance === null ? T.loading : shown(balanceAfter(balance, value, direction))}
              </span>
            </div>
          </div>
          <div className="grid gap-1.5">
            <div className="flex items-center justify-between gap-2">
              <Label htmlFor="adjust-amount">{T.amount}</Label>
              <div className="flex gap-1">
                {direction === "decrease" && (
                  <Button
                    type="button"
                    variant="link"
                    size="sm"
                    data-testid="adjust-max"
                    onClick={() => setAmount(String(Math.max(balance ?? 0, 0)))}
                  >
                    {T.maxAmount}
                  </Button>
                )}
                <Button type="button" variant="link" size="sm" onClick={() => setAmount("0")}>
                  {T.clearAmount}
                </Button>
              </div>
            </div>
            <FormattedNumberInput id="adjust-amount" data-testid="adjust-amount" min={0} value={amount} onChange={setAmount} />
          </div>
          <div className="grid grid-cols-2 gap-3">
            <div className="grid gap-1.5" data-testid="adjust-currency">
              <span className="text-sm font-medium">{T.currency}</span>
              <CurrencyChanger selectedCurrency={currency} onChange={setCurrency} withLabel={false} />
            </div>
            <div className="grid gap-1.5">
              <span className="text-sm font-medium">{T.date}</span>
              <DateField value={date} onChange={setDate} locale={userLocale} placeholder={T.datePlaceholder} aria-label={T.date} />
            </div>
          </div>
          <div className="grid gap-1.5">
            <Label htmlFor="adjust-description">{T.description}</Label>
            <Input
              id="adjust-description"
              data-testid="adjust-description"
              value={description}
              placeholder={direction === "increase" ? T.increasePlaceholder : T.decreasePlaceholder}
              onChange={(event) => setDescription(event.target.value)}
            />
          </div>
          <DialogFooter>
            <Button type="submit" disabled={!canSave} busy={running} data-testid="adjust-submit">
              {T.submitAdjust}
            </Button>
          </DialogFooter>
        </form>
      </DialogContent>
    </Dialog>
  );
}
