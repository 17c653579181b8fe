// The chosen customer's balance in the document's currency, beside the picker.
import { formatCurrency, round2 } from "../../data/format";
import { cn } from "../../shell/ui/cn";
import { InfoTooltip } from "../../shell/widgets/InfoTooltip";
import type { CustomerBalances } from "./useCustomerBalances";

export function CustomerBalanceBadge({ balances, currency }: { balances: CustomerBalances; currency: string }) {
  const balance = round2(balances[currency] ?? 0);
  if (balance === 0) return null;
  const owes = balance > 0;
  return (
    <span
      data-testid="customer-balance"
      className={cn(
        "inline-flex h-10 items-center gap-1.5 rounded-md border px-3 text-sm font-medium whitespace-nowrap",
        owes ? "border-destructive/30 bg-destructive/10 text-destructive" : "border-success/30 bg-success/10 text-success",
      )}
    >
      {owes ? "بدهکار:" : "بستانکار:"} {formatCurrency(Math.abs(balance), currency)}
      <InfoTooltip
        content="مبلغ نمایش داده‌شده، مانده حساب این مشتری با شماست."
        content2="اگر مبلغ به رنگ قرمز باشد، مشتری به شما بدهکار است. اگر به رنگ سبز باشد، شما به مشتری بدهکار هستید."
        className="text-current"
      />
    </span>
  );
}
