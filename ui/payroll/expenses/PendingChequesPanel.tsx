// The warning over a due date whose cheques are not yet collected: their sum, what it covers,
// and each cheque with its collect and delete buttons.
import { AlertTriangle } from "lucide-react";
import type { ExpensePayment } from "../../data/expenses";
import { formatCurrency, formatCurrencySymbol } from "../../data/format/currency";
import { toPersianDigits } from "../../data/format/digits";
import { Button } from "../../shell/ui/Button";
import type { PaymentStanding } from "./paymentRules";
import { EXPENSE_TEXTS } from "./texts";

const T = EXPENSE_TEXTS.payment;
const COVER_TEXTS = { amount: T.coversAmount, remaining: T.coversRemaining, part: T.coversPart } as const;

export interface PendingChequesPanelProps {
  standing: PaymentStanding;
  currency: string;
  busy: boolean;
  /** The cheques' own due dates, by cheque id. */
  dueDates: ReadonlyMap<string, string>;
  onCollect: (payment: ExpensePayment) => void;
  onDelete: (payment: ExpensePayment) => void;
}

export function PendingChequesPanel({ standing, currency, busy, dueDates, onCollect, onDelete }: PendingChequesPanelProps) {
  if (standing.pendingCheques.length === 0 || standing.cover === null) return null;
  return (
    <div className="grid gap-2 rounded-lg border border-warning/40 bg-warning/10 p-3 text-sm" data-testid="pending-cheques" role="alert">
      <p className="flex items-center gap-2 font-medium text-warning">
        <AlertTriangle className="size-4" aria-hidden="true" />
        {T.pendingWarning}
      </p>
      <p data-testid="pending-cheques-sum">
        {T.pendingSum(formatCurrency(standing.pendingSum, currency, false), formatCurrencySymbol(currency))}
        {COVER_TEXTS[standing.cover]}
      </p>
      {standing.blocks && <p className="font-medium">{T.collectFirst}</p>}
      <ul className="grid gap-2">
        {standing.pendingCheques.map((cheque) => (
          <li key={cheque.id} className="flex flex-wrap items-center gap-3 rounded-md bg-card p-2" data-testid="pending-cheque">
            <span className="font-medium">{formatCurrency(cheque.amount, currency)}</span>
            <span className="text-xs text-muted-foreground">
              {T.chequeDue((cheque.chequeId && dueDates.get(cheque.chequeId)) || EXPENSE_TEXTS.none)}
            </span>
            <span className="text-xs text-muted-foreground">
              {T.chequeNumber(cheque.chequeNumber ? toPersianDigits(cheque.chequeNumber) : T.noNumber)}
            </span>
            <span className="ms-auto flex gap-2">
              <Button type="button" size="sm" variant="success" disabled={busy} onClick={() => onCollect(cheque)}>
                {T.collect}
              </Button>
              <Button
                type="button"
                size="sm"
                variant="outline"
                className="text-destructive"
                disabled={busy}
                onClick={() => onDelete(cheque)}
              >
                {T.deleteCheque}
              </Button>
            </span>
          </li>
        ))}
      </ul>
    </div>
  );
}
