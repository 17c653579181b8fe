// The rows panel: the list's rows typed or taken from the catalogue, each copied or removed, and
// the draft kept in the web view's storage.
import { Copy, Database, PackagePlus, Plus, RotateCcw, Save, Trash2, Upload } from "lucide-react";
import { type Dispatch, type KeyboardEvent, type SetStateAction, useEffect, useRef, useState } from "react";
import { toast } from "sonner";
import { FormattedNumberInput } from "../../documents/FormattedNumberInput";
import { formatNumber } from "../../data/format/persianNumber";
import { Button } from "../../shell/ui/Button";
import { Input } from "../../shell/ui/Input";
import { Sheet, SheetContent, SheetDescription, SheetHeader, SheetTitle } from "../../shell/ui/Sheet";
import type { PriceListPagination } from "./paginatePriceList";
import { browserStorage, clearDraft, loadDraft, saveDraft } from "./priceListDraft";
import { changeRow, copyRowAfter, newRow, type PriceListRow, removeRow, rowNumbers } from "./priceListRows";
import { PRICE_LIST_TEXTS as T } from "./texts";

export interface PriceListRowsPanelProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  rows: PriceListRow[];
  setRows: Dispatch<SetStateAction<PriceListRow[]>>;
  layout: PriceListPagination;
  currencySymbol: string;
  onOpenPicker: () => void;
}

export function PriceListRowsPanel({ open, onOpenChange, rows, setRows, layout, currencySymbol, onOpenPicker }: PriceListRowsPanelProps) {
  const [focusId, setFocusId] = useState<string | null>(null);
  const body = useRef<HTMLDivElement>(null);
  const numbers = rowNumbers(rows);

  useEffect(() => {
    if (!focusId) return;
    const field = body.current?.querySelector<HTMLInputElement>(`[data-row-name="${CSS.escape(focusId)}"]`);
    if (field) {
      field.focus();
      setFocusId(null);
    }
  });

  const append = () => {
    const row = newRow();
    setRows((list) => [...list, row]);
    setFocusId(row.id);
  };
  const onNameKey = (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key === "Enter" && !event.nativeEvent.isComposing) {
      event.preventDefault();
      append();
    }
  };
  const reset = () => {
    if (rows.length === 0) {
      toast.info(T.rowsAlreadyEmpty);
      return;
    }
    setRows([]);
    toast.success(T.rowsCleared);
  };
  const save = () => {
    const answer = saveDraft(browserStorage(), rows);
    if (answer.status === "saved") toast.success(T.draftSaved(answer.count));
    else if (answer.status === "empty") toast.error(T.nothingToSave);
    else toast.error(T.noStorage);
  };
  const load = () => {
    const answer = loadDraft(browserStorage());
    if (answer.status === "loaded") {
      setRows(answer.rows);
      toast.success(T.draftLoaded(answer.rows.length));
    } else if (answer.status === "none") toast.error(T.noDraft);
    else toast.error(T.noStorage);
  };
  const clear = () => {
    if (clearDraft(browserStorage())) toast.success(T.draftCleared);
    else toast.error(T.noStorage);
  };

  return (
    <Sheet open={open} onOpenChange={onOpenChange}>
      <SheetContent className="w-[min(46rem,100%)]" data-testid="price-list-rows-panel">
        <SheetHeader>
          <SheetTitle>{T.rowsTitle}</SheetTitle>
          <SheetDescription>{T.rowsDescription(layout.perPage, layout.perColumn, layout.twoColumns)}</SheetDescription>
        </SheetHeader>
        <div className="flex flex-wrap items-center gap-2">
          <Button size="sm" onClick={append}>
            <Plus aria-hidden="true" />
            {T.newRow}
          </Button>
          <Button size="sm" variant="outline" onClick={reset} title={T.resetRowsTitle}>
            <RotateCcw aria-hidden="true" />
            {T.resetRows}
          </Button>
          <Button size="sm" variant="outline" onClick={onOpenPicker} className="ms-auto">
            <PackagePlus aria-hidden="true" />
            {T.fromCatalogue}
          </Button>
        </div>
        <p className="text-xs text-muted-foreground">{T.fromCatalogueNote}</p>
        <div ref={body} className="min-h-0 flex-1 overflow-auto rounded-lg border">
          <table className="w-full text-sm">
            <thead className="sticky top-0 z-10 bg-muted text-xs font-semibold text-muted-foreground">
              <tr className="h-9">
                <th className="w-10 px-2 text-center">{T.numberHead}</th>
                <th className="px-2 text-start">{T.nameHead}</th>
                <th className="w-40 px-2 text-start">{T.priceHead(currencySymbol)}</th>
                <th className="w-24 px-2 text-center">{T.actionsHead}</th>
              </tr>
            </thead>
            <tbody>
              {rows.length === 0 ? (
                <tr>
                  <td colSpan={4} className="p-6 text-center text-muted-foreground">
                    {T.noRows}
                  </td>
                </tr>
              ) : (
                rows.map((row, i) => (
                  <tr key={row.id} className="border-t" data-testid="price-list-edit-row">
                    <td className="px-2 text-center tabular-nums text-muted-foreground">
                      {numbers[i] === null ? "—" : formatNumber(numbers[i])}
                    </td>
                    <td className="px-1 py-1">
                      <Input
                        value={row.name}
                        placeholder={T.namePlaceholder}
                        aria-label={T.namePlaceholder}
                        data-row-name={row.id}
                        onChange={(e) => {
                          const name = e.target.value;
                          setRows((list) => changeRow(list, row.id, { name }));
                        }}
                        onKeyDown={onNameKey}
                      />
                    </td>
                    <td className="px-1 py-1">
                      <FormattedNumberInput
                        value={row.price}
                        placeholder={T.pricePlaceholder}
                        aria-label={T.pricePlaceholder}
                        min={0}
                        onChange={(price) => setRows((list) => changeRow(list, row.id, { price }))}
                      />
                    </td>
                    <td className="px-1 py-1">
                      <div className="flex justify-center gap-1">
                        <Button
                          size="icon-sm"
                          variant="ghost"
                          aria-label={T.copyRow}
                          title={T.copyRow}
                          onClick={() => setRows((list) => copyRowAfter(list, row.id))}
                        >
                          <Copy aria-hidden="true" />
                        </Button>
                        <Button
                          size="icon-sm"
                          variant="ghost"
                          aria-label={T.deleteRow}
                          title={T.deleteRow}
                          className="text-destructive"
                          onClick={() => setRows((list) => removeRow(list, row.id))}
                        >
                          <Trash2 aria-hidden="true" />
                        </Button>
                      </div>
                    </td>
                  </tr>
                ))
              )}
            </tbody>
          </table>
        </div>
        <div className="flex flex-wrap items-center gap-2 border-t pt-3">
          <Database className="size-4 text-muted-foreground" aria-hidden="true" />
          <Button size="sm" variant="outline" onClick={save}>
            <Save aria-hidden="true" />
            {T.saveDraft}
          </Button>
          <Button size="sm" variant="outline" onClick={load} data-testid="price-list-load-draft">
            <Upload aria-hidden="true" />
            {T.loadDraft}
          </Button>
          <Button size="sm" variant="ghost" onClick={clear}>
            <Trash2 aria-hidden="true" />
            {T.clearDraft}
          </Button>
        </div>
      </SheetContent>
    </Sheet>
  );
}
