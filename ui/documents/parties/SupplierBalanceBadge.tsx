// The chosen supplier's balance in the document's currency, beside the picker: above 0 the
// business owes the supplier, below 0 the supplier holds a credit in its favour.
import { formatCurrency, round2 } from "../../data/format";
import { cn } from "../../shell/ui/cn";
import type { PartyBalances } from "./usePartyBalances";

export function SupplierBalanceBadge({ balances, currency }: { balances: PartyBalances; currency: string }) {
  const balance = round2(balances[currency] ?? 0);
  if (balance === 0) return null;
  const owed = balance > 0;
  return (
    <span
      data-testid="supplier-balance"
      className={cn(
        "inline-flex h-10 items-center gap-1.5 rounded-md border px-3 text-sm font-medium whitespace-nowrap",
        owed ? "border-destructive/30 bg-destructive/10 text-destructive" : "border-success/30 bg-success/10 text-success",
      )}
    >
      {owed ? "بدهی شما: " : "اعتبار شما: "}
      {formatCurrency(Math.abs(balance), currency)}
    </span>
  );
}
