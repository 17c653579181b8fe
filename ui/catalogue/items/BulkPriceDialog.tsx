// Raising or lowering the sale price of the selected items by a whole percentage, from their
// sale or buying price, with a preview of every new price.
import { useEffect, useId, useMemo, useState } from "react";
import type { Item } from "../../data/catalogue";
import { toLatinDigits, toPersianNumber } from "../../data/format/digits";
import { formatCurrency } from "../../data/format/currency";
import { Badge } from "../../shell/ui/Badge";
import { Button } from "../../shell/ui/Button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "../../shell/ui/Dialog";
import { Input } from "../../shell/ui/Input";
import { Label } from "../../shell/ui/Label";
import { Tabs, TabsList, TabsTrigger } from "../../shell/ui/Tabs";
import { hasBasis, type PriceBasis, type PriceDirection, priceRows, readPercent, settledBasis } from "./bulkPrice";
import { ITEMS_TEXTS as T } from "./texts";

export interface BulkPriceDialogProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  items: readonly Item[];
  currency: string;
  /** True when the prices were written. */
  onApply: (rows: ReturnType<typeof priceRows>, direction: PriceDirection, percent: number) => Promise<boolean>;
}

const BASIS_LABELS: Record<PriceBasis, string> = { price: T.colPrice, buyPrice: T.colBuyPrice };

export function BulkPriceDialog({ open, onOpenChange, items, currency, onApply }: BulkPriceDialogProps) {
  const [direction, setDirection] = useState<PriceDirection>("increase");
  const [percentText, setPercentText] = useState("");
  const [basis, setBasis] = useState<PriceBasis>("price");
  const percentId = useId();
  const percent = readPercent(percentText, direction);
  const rows = useMemo(() => priceRows(items, basis, direction, percent ?? 0, currency), [items, basis, direction, percent, currency]);

  // A basis that no selected item has gives way to the other one.
  useEffect(() => {
    if (open) setBasis((b) => settledBasis(items, b));
  }, [open, items]);

  const close = (next: boolean) => {
    if (!next) setPercentText("");
    onOpenChange(next);
  };
  const apply = async () => {
    if (percent === null) return;
    if (await onApply(rows, direction, percent)) close(false);
  };
  const format = (n: number) => formatCurrency(n, currency);

  return (
    <Dialog open={open} onOpenChange={close}>
      <DialogContent className="max-w-2xl" data-testid="bulk-price-dialog">
        <DialogHeader>
          <DialogTitle>{T.bulkPriceTitle}</DialogTitle>
          <DialogDescription>{T.bulkPriceText(toPersianNumber(items.length))}</DialogDescription>
        </DialogHeader>
        <Tabs
          value={direction}
          onValueChange={(v) => {
            setDirection(v as PriceDirection);
            setPercentText("");
          }}
        >
          <TabsList>
            <TabsTrigger value="increase">{T.increaseTab}</TabsTrigger>
            <TabsTrigger value="decrease">{T.decreaseTab}</TabsTrigger>
          </TabsList>
        </Tabs>
        <div className="grid gap-1.5">
          <Label htmlFor={percentId}>{T.percentLabel}</Label>
          <Input
            id={percentId}
            inputMode="numeric"
            dir="ltr"
            className="w-32"
            value={toPersianNumber(percentText)}
            onChange={(e) => setPercentText(toLatinDigits(e.target.value).replace(/\D/g, ""))}
            onKeyDown={(e) => {
              if (e.key === "Enter") {
                e.preventDefault();
                void apply();
              }
            }}
          />
          <p className="text-xs text-muted-foreground">{direction === "increase" ? T.increaseHint : T.decreaseHint}</p>
        </div>
        <div className="grid gap-1.5">
          <span className="text-sm font-medium">{T.basisLabel}</span>
          <div className="flex gap-2" role="radiogroup" aria-label={T.basisLabel}>
            {(["price", "buyPrice"] as const).map((b) => {
              const present = hasBasis(items, b);
              return (
                <Button
                  key={b}
                  size="sm"
                  role="radio"
                  aria-checked={basis === b}
                  variant={basis === b ? "default" : "outline"}
                  disabled={!present}
                  onClick={() => setBasis(b)}
                >
                  {BASIS_LABELS[b]}
                  {!present && ` ${T.basisMissing}`}
                </Button>
              );
            })}
          </div>
        </div>
        <div className="max-h-64 overflow-y-auto rounded-md border">
          <table className="w-full text-sm" data-testid="price-preview">
            <thead className="bg-muted/60 text-xs text-muted-foreground">
              <tr>
                <th className="px-2 py-1.5 text-start">{T.colName}</th>
                <th className="px-2 py-1.5 text-start">{T.previousPrice}</th>
                <th className="px-2 py-1.5 text-start">{T.change}</th>
                <th className="px-2 py-1.5 text-start">{T.newPrice}</th>
                <th className="px-2 py-1.5 text-start">{T.basisLabel}</th>
              </tr>
            </thead>
            <tbody>
              {rows.map((row) => (
                <tr key={row.item.id} className="border-t" data-testid="price-preview-row">
                  <td className="px-2 py-1.5">{row.item.name}</td>
                  <td className="px-2 py-1.5">{format(row.base)}</td>
                  <td className="px-2 py-1.5" dir="ltr">
                    {row.diff > 0 ? "+" : ""}
                    {formatCurrency(row.diff, currency, false)}
                  </td>
                  <td className="px-2 py-1.5 font-medium" data-testid="new-price">
                    {format(row.next)}
                  </td>
                  <td className="px-2 py-1.5">
                    <Badge variant="secondary">{BASIS_LABELS[row.basis]}</Badge>
                  </td>
                </tr>
              ))}
            </tbody>
          </table>
        </div>
        <DialogFooter>
          <Button variant="outline" onClick={() => close(false)}>
            {T.cancel}
          </Button>
          <Button disabled={percent === null} onClick={apply}>
            {direction === "increase" ? T.applyIncrease : T.applyDecrease}
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
