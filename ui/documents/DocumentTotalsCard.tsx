// The totals of the sales and purchase forms: subtotal, line discounts, the document discount,
// tax, the paid-at-issue switch, the party's credit and what is left to pay.
import type { ReactNode } from "react";
import type { DiscountType } from "../data/format";
import { formatCurrency, formatNumber } from "../data/format";
import { Card, CardContent, CardHeader, CardTitle } from "../shell/ui/Card";
import { cn } from "../shell/ui/cn";
import { Separator } from "../shell/ui/Separator";
import { Switch } from "../shell/ui/Switch";
import { ToggleGroup } from "../shell/ui/ToggleGroup";
import { InfoTooltip } from "../shell/widgets/InfoTooltip";
import { NumberValueField } from "./NumberValueField";
import { creditUse } from "./totals/creditUse";

export interface DocumentTotalsCardProps {
  subtotal: number;
  itemDiscounts?: number;
  discountType: DiscountType | string;
  discountValue: number;
  taxRate: number;
  discountAmount: number;
  taxAmount: number;
  total: number;
  currency: string;
  onDiscountTypeChange: (kind: DiscountType) => void;
  onDiscountValueChange: (value: number) => void;
  onTaxRateChange: (value: number) => void;
  onIsPaidChange?: (paid: boolean) => void;
  isPaid?: boolean;
  showIsPaid?: boolean;
  customerBalances?: Readonly<Record<string, number>>;
  partyType?: "customer" | "supplier";
}

const DISCOUNT_CHOICES = [
  { value: "percentage" as const, label: "%", title: "تخفیف درصدی" },
  { value: "fixed" as const, label: "مبلغ", title: "تخفیف مبلغی" },
];

function Row({ label, children, className, testId }: { label: ReactNode; children?: ReactNode; className?: string; testId?: string }) {
  return (
    <div className={cn("flex min-h-9 flex-wrap items-center justify-between gap-2 text-sm", className)} data-testid={testId}>
      <span className="flex flex-wrap items-center gap-1 text-muted-foreground">{label}</span>
      <span className="flex items-center gap-2 tabular-nums">{children}</span>
    </div>
  );
}

const toNumber = (value: unknown): number => {
  const n = typeof value === "number" ? value : Number(value);
  return Number.isFinite(n) ? n : 0;
};

export function DocumentTotalsCard({
  subtotal,
  itemDiscounts = 0,
  discountType,
  discountValue,
  taxRate,
  discountAmount,
  taxAmount,
  total,
  currency,
  onDiscountTypeChange,
  onDiscountValueChange,
  onTaxRateChange,
  onIsPaidChange,
  isPaid = false,
  showIsPaid = true,
  customerBalances,
  partyType = "customer",
}: DocumentTotalsCardProps) {
  const money = (amount: number) => formatCurrency(amount, currency);
  const kind: DiscountType = discountType === "percentage" ? "percentage" : "fixed";
  const rate = toNumber(discountValue);
  const tax = toNumber(taxRate);
  const settled = showIsPaid && isPaid;
  const { credit, used, payable } = creditUse(customerBalances, currency, total);
  const supplier = partyType === "supplier";
  const partyWord = supplier ? "تامین‌کننده" : "مشتری";

  return (
    <Card data-testid="totals-card">
      <CardHeader>
        <CardTitle>جمع فاکتور</CardTitle>
      </CardHeader>
      <CardContent className="grid gap-1">
        <Row label="جمع کل:" testId="totals-subtotal">
          <span className="font-medium">{money(subtotal)}</span>
        </Row>
        {itemDiscounts > 0 && (
          <Row label={<>تخفیف اقلام: ({money(itemDiscounts)})</>} testId="totals-item-discounts">
            <span className="text-destructive">-{money(itemDiscounts)}</span>
          </Row>
        )}
        <Row
          testId="totals-discount"
          label={
            <>
              تخفیف:
              {kind === "percentage" && rate > 0 && <span>{formatNumber(rate)}%</span>}
              {discountAmount > 0 && <span data-testid="totals-discount-amount">({money(discountAmount)})</span>}
            </>
          }
        >
          <div className="w-32">
            <NumberValueField
              value={rate}
              min={0}
              max={kind === "percentage" ? 100 : undefined}
              onValueChange={onDiscountValueChange}
              aria-label="تخفیف فاکتور"
              className="h-8 tabular-nums"
            />
          </div>
          <ToggleGroup<DiscountType>
            size="sm"
            value={kind}
            choices={DISCOUNT_CHOICES}
            onValueChange={onDiscountTypeChange}
            aria-label="نوع تخفیف فاکتور"
          />
        </Row>
        <Row
          testId="totals-tax"
          label={
            <>
              مالیات:
              {tax > 0 && <span>{formatNumber(tax)}%</span>}
              {taxAmount > 0 && <span data-testid="totals-tax-amount">({money(taxAmount)})</span>}
            </>
          }
        >
          <div className="w-20">
            <NumberValueField value={tax} min={0} onValueChange={onTaxRateChange} aria-label="نرخ مالیات" className="h-8 tabular-nums" />
          </div>
          <span className="text-muted-foreground">%</span>
        </Row>
        {showIsPaid && (
          <Row
            label={
              <>
                <label htmlFor="paid-at-issue">تسویه شده؟</label>
                <InfoTooltip content="با فعال کردن این گزینه، فاکتور به‌عنوان پرداخت شده علامت‌گذاری می‌شود و یک پرداخت کامل به مبلغ کل فاکتور ثبت می‌گردد." />
              </>
            }
          >
            <Switch
              id="paid-at-issue"
              checked={isPaid}
              disabled={total <= 0}
              title={total <= 0 ? "مبلغ باید بیشتر از صفر باشد" : "فاکتور تسویه"}
              onCheckedChange={(checked) => onIsPaidChange?.(checked)}
            />
          </Row>
        )}
        {credit > 0 && !settled && (
          <Row
            testId="totals-credit"
            label={
              <>
                {supplier ? "بدهی" : "اعتبار"} {partyWord}:
                <InfoTooltip
                  content={`مانده ${supplier ? "بدهی" : "بستانکاری"} ${partyWord} که هنگام ثبت فاکتور به‌صورت خودکار از مبلغ قابل پرداخت کسر می‌شود.`}
                />
              </>
            }
          >
            <span className="text-success">{money(credit)}</span>
          </Row>
        )}
        {used > 0 && !settled && (
          <Row label="اعتبار مصرف شده در این فاکتور:" testId="totals-credit-used">
            <span className="text-success">-{money(used)}</span>
          </Row>
        )}
        <Separator className="my-2" />
        {settled ? (
          <>
            <Row label="مبلغ کل :" testId="totals-total" className="text-base font-semibold">
              <span className="text-foreground">{money(total)}</span>
            </Row>
            <Row label="مبلغ پرداختی:" testId="totals-paid">
              <span className="text-success">{money(total)}</span>
            </Row>
          </>
        ) : (
          <Row label="مبلغ قابل پرداخت:" testId="totals-payable" className="text-base font-semibold">
            <span className="text-lg text-foreground">{money(payable)}</span>
          </Row>
        )}
      </CardContent>
    </Card>
  );
}
