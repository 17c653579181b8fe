// The toolbar above the list: the rows panel, the currency, the date, the options panel and the
// three outputs, with the list's figures under it.
import { FileDown, ImageDown, ListOrdered, Printer, Settings2, TriangleAlert } from "lucide-react";
import { toLatinDigits } from "../../data/format/digits";
import type { SheetExport } from "../../documents/print/useSheetExport";
import { PRINT_TEXTS } from "../../documents/print/texts";
import { CurrencyChanger } from "../../shell/widgets/CurrencyChanger";
import { DateField } from "../../shell/widgets/DateField";
import { Badge } from "../../shell/ui/Badge";
import { Button } from "../../shell/ui/Button";
import type { PriceListPagination } from "./paginatePriceList";
import { PRICE_LIST_TEXTS as T } from "./texts";

export interface PriceListToolbarProps {
  layout: PriceListPagination;
  currency: string;
  onCurrency: (code: string) => void;
  date: string;
  onDate: (date: string) => void;
  onOpenRows: () => void;
  onOpenOptions: () => void;
  exporter: SheetExport;
  /** The first page that holds more than its paper, from 1. */
  overflowingPage: number | null;
}

export function PriceListToolbar({
  layout,
  currency,
  onCurrency,
  date,
  onDate,
  onOpenRows,
  onOpenOptions,
  exporter,
  overflowingPage,
}: PriceListToolbarProps) {
  const pages = Math.max(layout.pages.length, 1);
  const busy = !exporter.canExport;
  return (
    <div className="grid gap-2 rounded-xl border bg-card p-3" data-testid="price-list-toolbar">
      <div className="flex flex-wrap items-center gap-2">
        <Button variant="outline" onClick={onOpenRows} data-testid="price-list-open-rows">
          <ListOrdered aria-hidden="true" />
          {T.rowsButton}
          <Badge variant="secondary" className="tabular-nums">
            {T.rowCount(layout.totalRows)}
          </Badge>
        </Button>
        <CurrencyChanger selectedCurrency={currency} onChange={onCurrency} withLabel={false} className="w-44" />
        <div className="w-44">
          <DateField
            value={date}
            onChange={(value) => onDate(toLatinDigits(value))}
            locale="fa"
            placeholder={T.datePlaceholder}
            aria-label={T.datePlaceholder}
          />
        </div>
        <Button variant="outline" onClick={onOpenOptions} data-testid="price-list-open-options">
          <Settings2 aria-hidden="true" />
          {T.optionsButton}
        </Button>
        <div className="ms-auto flex flex-wrap items-center gap-2">
          <Button onClick={() => void exporter.handlePrint()} disabled={busy} data-testid="price-list-print">
            <Printer aria-hidden="true" />
            {T.print}
          </Button>
          <Button variant="outline" onClick={() => void exporter.handleDownloadPNG()} disabled={busy} data-testid="price-list-png">
            <ImageDown aria-hidden="true" />
            {T.png}
          </Button>
          <Button variant="outline" onClick={() => void exporter.handleDownloadPDF()} disabled={busy} data-testid="price-list-pdf">
            <FileDown aria-hidden="true" />
            {T.pdf}
          </Button>
        </div>
      </div>
      <div className="flex flex-wrap items-center gap-x-4 gap-y-1 text-sm text-muted-foreground" data-testid="price-list-status">
        <span>{T.rowCount(layout.totalRows)}</span>
        <span>{T.capacity(layout.perPage, layout.perColumn, layout.twoColumns)}</span>
        <span>{T.pageCount(pages)}</span>
        <button type="button" className="text-primary underline-offset-4 hover:underline" onClick={onOpenRows}>
          {T.draftLink}
        </button>
        {overflowingPage !== null ? (
          <span role="alert" className="flex items-center gap-1 font-medium text-destructive" data-testid="price-list-overflow">
            <TriangleAlert className="size-4" aria-hidden="true" />
            {PRINT_TEXTS.overflow(overflowingPage)}
          </span>
        ) : null}
      </div>
    </div>
  );
}
