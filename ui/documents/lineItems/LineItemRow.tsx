// One line of the editor: drag handle, number, description, quantity, unit, price, discount,
// total and the line's actions.
import { useSortable } from "@dnd-kit/sortable";
import { CSS } from "@dnd-kit/utilities";
import { Copy, GripVertical, Trash2 } from "lucide-react";
import type { Item } from "../../data/catalogue";
import { formatCurrency, toPersianNumber } from "../../data/format";
import { Button } from "../../shell/ui/Button";
import { cn } from "../../shell/ui/cn";
import { Tooltip } from "../../shell/ui/Tooltip";
import { ItemSearchSelect } from "../ItemSearchSelect";
import { NumberValueField } from "../NumberValueField";
import { QuantityStepper } from "../QuantityStepper";
import { UnitInput } from "../UnitInput";
import { FALLBACK_UNIT, type EditorLine, type LineField } from "./editorLine";
import { ExtraDescriptions } from "./ExtraDescriptions";
import { lineDiscount, lineTotal } from "./lineAmounts";
import { LineDiscountField } from "./LineDiscountField";

export interface LineItemRowProps {
  line: EditorLine;
  index: number;
  currency: string;
  catalogue: readonly Item[];
  category: string;
  discountsOn: boolean;
  canRemove: boolean;
  onUpdate: (id: string, field: LineField, value: unknown) => void;
  onRemove: (id: string) => void;
  onDuplicate: (id: string) => void;
}

const priceOf = (value: unknown): number => {
  const n = typeof value === "number" ? value : Number(value);
  return Number.isFinite(n) ? n : 0;
};

export function LineItemRow({
  line,
  index,
  currency,
  catalogue,
  category,
  discountsOn,
  canRemove,
  onUpdate,
  onRemove,
  onDuplicate,
}: LineItemRowProps) {
  const { attributes, listeners, setNodeRef, setActivatorNodeRef, transform, transition, isDragging } = useSortable({ id: line.id });
  const rowNumber = toPersianNumber(index + 1);
  const gross = lineTotal(line);
  const discount = lineDiscount(line, discountsOn);
  const set = (field: LineField, value: unknown) => onUpdate(line.id, field, value);

  return (
    <div
      ref={setNodeRef}
      data-testid="line-row"
      data-line-id={line.id}
      data-discounts={discountsOn ? "on" : "off"}
      style={{ transform: CSS.Translate.toString(transform), transition }}
      className={cn("line-grid-row border-b last:border-b-0", isDragging && "relative z-10 bg-card shadow-lg")}
    >
      <div className="line-cell-handle">
        <button
          type="button"
          ref={setActivatorNodeRef}
          title="برای جابجایی بکشید"
          aria-label="برای جابجایی بکشید"
          className="grid size-7 cursor-grab touch-none place-items-center rounded text-muted-foreground hover:bg-accent active:cursor-grabbing"
          {...attributes}
          {...listeners}
        >
          <GripVertical className="size-4" aria-hidden="true" />
        </button>
      </div>
      <div className="line-cell-num text-center text-muted-foreground tabular-nums" data-testid="line-number">
        {rowNumber}
      </div>
      <div className="line-cell-desc">
        <ItemSearchSelect
          description={line.description}
          items={catalogue}
          category={category}
          currency={currency}
          aria-label={`شرح ردیف ${rowNumber}`}
          onSelectItem={(item) => {
            set("description", item.name);
            set("unitPrice", item.price);
            set("unit", item.unit || FALLBACK_UNIT);
            set("orgId", item.id);
          }}
          onUseText={(text) => {
            set("description", text);
            // The line no longer names a catalogue item, so it must not move that item's stock.
            if (line.orgId) set("orgId", null);
          }}
        />
      </div>
      <div className="line-cell-qty">
        <QuantityStepper value={line.quantity} min={0} onChange={(text) => set("quantity", text)} aria-label={`تعداد ردیف ${rowNumber}`} />
      </div>
      <div className="line-cell-unit">
        <UnitInput value={line.unit} onChange={(unit) => set("unit", unit)} aria-label={`واحد ردیف ${rowNumber}`} />
      </div>
      <div className="line-cell-price">
        <NumberValueField
          value={priceOf(line.unitPrice)}
          min={0}
          onValueChange={(value) => set("unitPrice", value)}
          aria-label={`قیمت واحد ردیف ${rowNumber}`}
          className="h-9 px-2 tabular-nums"
        />
      </div>
      {discountsOn && (
        <div className="line-cell-disc">
          <LineDiscountField
            rowNumber={rowNumber}
            discountType={line.discountType}
            discountValue={line.discountValue}
            onTypeChange={(kind) => set("discountType", kind)}
            onValueChange={(value) => set("discountValue", value)}
          />
          {discount > 0 && (
            <p className="mt-1 text-xs text-destructive tabular-nums" data-testid="line-discount">
              -{formatCurrency(discount, currency)}
            </p>
          )}
        </div>
      )}
      <div className="line-cell-total whitespace-nowrap tabular-nums" data-testid="line-total">
        {discount > 0 ? (
          <span className="grid">
            <s className="text-xs text-muted-foreground">{formatCurrency(gross, currency)}</s>
            <span className="font-semibold">{formatCurrency(gross - discount, currency)}</span>
          </span>
        ) : (
          <span className="font-semibold">{formatCurrency(gross, currency)}</span>
        )}
      </div>
      <div className="line-cell-actions">
        <div className="flex items-center">
          <Tooltip content="کپی ردیف">
            <Button variant="ghost" size="icon-sm" aria-label="کپی ردیف" onClick={() => onDuplicate(line.id)}>
              <Copy aria-hidden="true" />
            </Button>
          </Tooltip>
          <ExtraDescriptions texts={line.extraDescriptions} onChange={(texts) => set("extraDescriptions", texts)} />
          <Tooltip content="حذف ردیف">
            <Button
              variant="ghost"
              size="icon-sm"
              aria-label="حذف ردیف"
              className="text-destructive hover:text-destructive"
              disabled={!canRemove}
              onClick={() => onRemove(line.id)}
            >
              <Trash2 aria-hidden="true" />
            </Button>
          </Tooltip>
        </div>
      </div>
    </div>
  );
}
