// The lines of a sales invoice, an instalment sale or a purchase. The editor keeps no document
// state: the host form holds the lines and the editor only calls its callbacks.
import { closestCenter, DndContext, KeyboardSensor, PointerSensor, useSensor, useSensors, type DragEndEvent } from "@dnd-kit/core";
import { arrayMove, SortableContext, sortableKeyboardCoordinates, verticalListSortingStrategy } from "@dnd-kit/sortable";
import { ListPlus } from "lucide-react";
import { useState } from "react";
import type { Item } from "../data/catalogue";
import { Button } from "../shell/ui/Button";
import { Card, CardContent, CardHeader, CardTitle } from "../shell/ui/Card";
import { Tooltip } from "../shell/ui/Tooltip";
import { CatalogueSheet } from "./lineItems/CatalogueSheet";
import { ALL_CATEGORIES } from "./lineItems/catalogueSearch";
import { pickedQuantities, planCataloguePick } from "./lineItems/cataloguePick";
import type { CatalogueLineFields, EditorLine, LineField } from "./lineItems/editorLine";
import { LineItemRow } from "./lineItems/LineItemRow";
import "./lineItems/lineGrid.css";

export interface ItemsTabContentProps<L extends EditorLine = EditorLine> {
  items: readonly L[];
  currency: string;
  addLineItem: (fields?: Partial<CatalogueLineFields>) => void;
  updateLineItem: (id: string, field: LineField, value: unknown) => void;
  removeLineItem: (id: string) => void;
  duplicateLineItem: (id: string) => void;
  onReorderItems: (items: L[]) => void;
  userItems: readonly Item[];
  enableItemDiscount?: boolean;
}

export function ItemsTabContent<L extends EditorLine = EditorLine>({
  items,
  currency,
  addLineItem,
  updateLineItem,
  removeLineItem,
  duplicateLineItem,
  onReorderItems,
  userItems,
  enableItemDiscount = false,
}: ItemsTabContentProps<L>) {
  const [category, setCategory] = useState(ALL_CATEGORIES);
  const sensors = useSensors(
    // A few pixels of travel before a drag starts, so a click on the handle stays a click.
    useSensor(PointerSensor, { activationConstraint: { distance: 4 } }),
    useSensor(KeyboardSensor, { coordinateGetter: sortableKeyboardCoordinates }),
  );

  const pickFromCatalogue = (item: Item) => {
    const plan = planCataloguePick(items, item);
    if (plan.kind === "increase") updateLineItem(plan.lineId, "quantity", plan.quantity);
    else if (plan.kind === "fill") {
      for (const [field, value] of Object.entries(plan.fields)) updateLineItem(plan.lineId, field as LineField, value);
    } else addLineItem(plan.fields);
  };

  const onDragEnd = ({ active, over }: DragEndEvent) => {
    if (!over || active.id === over.id) return;
    const from = items.findIndex((line) => line.id === active.id);
    const to = items.findIndex((line) => line.id === over.id);
    if (from < 0 || to < 0) return;
    onReorderItems(arrayMove([...items], from, to));
  };

  // Each head with the grid area of its column.
  const heads: [string, string][] = [
    ["num", "#"],
    ["desc", "شرح کالا / خدمات"],
    ["qty", "تعداد"],
    ["unit", "واحد"],
    ["price", "قیمت واحد"],
    ...(enableItemDiscount ? ([["disc", "تخفیف"]] as [string, string][]) : []),
    ["total", "جمع کل"],
    ["actions", "عملیات"],
  ];

  return (
    <Card data-testid="line-items">
      <CardHeader className="flex-row flex-wrap items-center justify-between gap-2">
        <CardTitle>اقلام فاکتور</CardTitle>
        <div className="flex flex-wrap items-center gap-2">
          <CatalogueSheet
            items={userItems}
            currency={currency}
            category={category}
            onCategoryChange={setCategory}
            picked={pickedQuantities(items, userItems)}
            onPick={pickFromCatalogue}
          />
          <Tooltip content="برای افزودن می‌توانید CTRL + Q را فشار دهید">
            <Button size="sm" onClick={() => addLineItem()}>
              <ListPlus aria-hidden="true" />
              افزودن ردیف
            </Button>
          </Tooltip>
        </div>
      </CardHeader>
      <CardContent>
        <DndContext sensors={sensors} collisionDetection={closestCenter} onDragEnd={onDragEnd}>
          {/* One grid for heads and lines: the description keeps its room, and on a narrow card
              the numbers go to a second row rather than squeezing it. */}
          <div className="line-grid rounded-lg border bg-card text-sm">
            <div>
              <div
                className="line-grid-row border-b bg-muted/60 py-2 text-start font-medium text-muted-foreground"
                data-discounts={enableItemDiscount ? "on" : "off"}
              >
                <span className="line-cell-handle">
                  <span className="sr-only">جابجایی</span>
                </span>
                {heads.map(([area, head]) => (
                  <span key={area} className={`line-cell-${area} ${area === "num" ? "text-center" : ""}`}>
                    {head}
                  </span>
                ))}
              </div>
            </div>
            <div>
              <SortableContext items={items.map((line) => line.id)} strategy={verticalListSortingStrategy}>
                {items.map((line, index) => (
                  <LineItemRow
                    key={line.id}
                    line={line}
                    index={index}
                    currency={currency}
                    catalogue={userItems}
                    category={category}
                    discountsOn={enableItemDiscount}
                    canRemove={items.length > 1}
                    onUpdate={updateLineItem}
                    onRemove={removeLineItem}
                    onDuplicate={duplicateLineItem}
                  />
                ))}
              </SortableContext>
            </div>
          </div>
        </DndContext>
      </CardContent>
    </Card>
  );
}
