// A line's discount: an amount or a percentage, kept in its bounds.
import type { DiscountType } from "../../data/format";
import { ToggleGroup } from "../../shell/ui/ToggleGroup";
import { NumberValueField } from "../NumberValueField";
import { clampDiscount, discountKind } from "./lineAmounts";

export interface LineDiscountFieldProps {
  discountType: unknown;
  discountValue: unknown;
  onTypeChange: (kind: DiscountType) => void;
  onValueChange: (value: number) => void;
  rowNumber: string;
}

const CHOICES = [
  { value: "percentage" as const, label: "٪", title: "تخفیف درصدی" },
  { value: "fixed" as const, label: "مبلغ", title: "تخفیف مبلغی" },
];

const asNumber = (value: unknown): number => {
  const n = typeof value === "number" ? value : Number(value);
  return Number.isFinite(n) ? n : 0;
};

export function LineDiscountField({ discountType, discountValue, onTypeChange, onValueChange, rowNumber }: LineDiscountFieldProps) {
  const kind = discountKind(discountType);
  return (
    <div className="flex items-center gap-1">
      <div className="w-16">
        <NumberValueField
          value={asNumber(discountValue)}
          min={0}
          max={kind === "percentage" ? 100 : undefined}
          onValueChange={(value) => onValueChange(clampDiscount(kind, value))}
          aria-label={`تخفیف ردیف ${rowNumber}`}
          className="h-8 px-2 tabular-nums"
        />
      </div>
      <ToggleGroup<DiscountType>
        size="sm"
        value={kind}
        choices={CHOICES}
        aria-label={`نوع تخفیف ردیف ${rowNumber}`}
        onValueChange={(next) => {
          onTypeChange(next);
          const clamped = clampDiscount(next, asNumber(discountValue));
          if (clamped !== asNumber(discountValue)) onValueChange(clamped);
        }}
      />
    </div>
  );
}
