// The price list: rows typed or taken from the catalogue, laid out on A4 pages in one or two
// columns, printed or saved as PNG, ZIP or PDF. The toolbar stands above, the pages in the
// middle, and the rows, the catalogue and the options open as side panels.
import { Tags } from "lucide-react";
import { useMemo, useRef, useState } from "react";
import { toast } from "sonner";
import type { Item } from "../../data/catalogue";
import { formatCurrencySymbol } from "../../data/format/currency";
import { toLatinDigits } from "../../data/format/digits";
import { getTodayDate } from "../../data/format/todayDate";
import { PageColumn } from "../../documents/print/PageBox";
import { useLogoSrc } from "../../documents/print/useLogoSrc";
import { useSheetExport } from "../../documents/print/useSheetExport";
import { AppLoadingScreen } from "../../shell/start/AppLoadingScreen";
import { PageHeader } from "../../shell/ui/PageHeader";
import { CataloguePicker } from "./CataloguePicker";
import { paginatePriceList } from "./paginatePriceList";
import { listCurrency } from "./priceListOptions";
import { addCatalogueItems, listedItemIds, type PriceListRow } from "./priceListRows";
import { PriceListOptionsPanel } from "./PriceListOptionsPanel";
import { PriceListRowsPanel } from "./PriceListRowsPanel";
import { PriceListSheet } from "./PriceListSheet";
import { PriceListToolbar } from "./PriceListToolbar";
import { PRICE_LIST_TEXTS as T } from "./texts";
import { useMeasuredPages } from "./useMeasuredPages";
import { usePriceListOptions } from "./usePriceListOptions";
import { useOverflowMarks } from "../useOverflowMarks";
import { useSaveGuard } from "../../shell/ui/useSaveGuard";

type Panel = "rows" | "picker" | "options" | null;

const filled = (value: unknown): boolean => typeof value === "string" && value.trim() !== "";

export function PriceListPage() {
  const { options, setOptions, saveAsDefault, settings, isLoading } = usePriceListOptions();
  const [rows, setRows] = useState<PriceListRow[]>([]);
  const [date, setDate] = useState(() => toLatinDigits(getTodayDate("fa")));
  const [panel, setPanel] = useState<Panel>(null);
  const [saving, setSaving, claimSaving] = useSaveGuard();
  const sheetRef = useRef<HTMLDivElement>(null);
  const logo = useLogoSrc(settings?.logoPath);

  const computed = useMemo(() => paginatePriceList(rows, options), [rows, options]);
  const currency = listCurrency(options, settings?.currency);
  const drawnKey = JSON.stringify([
    date,
    logo,
    currency,
    settings?.companyName,
    settings?.phone,
    settings?.address,
    settings?.website,
    isLoading,
  ]);
  const layout = useMeasuredPages(computed, sheetRef, drawnKey);
  const listed = useMemo(() => listedItemIds(rows), [rows]);
  const exporter = useSheetExport({
    contentRef: sheetRef,
    filePrefix: "price-list",
    fileSuffix: "A4",
    pageSizeCss: "A4",
    entityLabel: T.entity,
  });
  const drawn = useMemo(() => ({ layout, options, currency, logo, isLoading }), [layout, options, currency, logo, isLoading]);
  const overflowingPage = useOverflowMarks(sheetRef, drawn)[0] ?? null;

  if (isLoading) return <AppLoadingScreen />;

  const profile = {
    logo: !!logo,
    name: filled(settings?.companyName),
    phone: filled(settings?.phone),
    address: filled(settings?.address),
    website: filled(settings?.website),
  };
  const closeTo = (next: Panel) => (open: boolean) => setPanel(open ? next : null);
  const addFromCatalogue = (ticked: Item[]) => {
    const answer = addCatalogueItems(rows, ticked);
    setRows(answer.rows);
    if (answer.added === 0) toast.info(T.allAlreadyListed);
    else toast.success(T.itemsAdded(answer.added));
    setPanel("rows");
  };
  const save = async () => {
    if (!claimSaving()) return;
    try {
      if (await saveAsDefault()) setPanel(null);
    } finally {
      setSaving(false);
    }
  };

  return (
    <div className="grid gap-4" data-testid="price-list-page-root">
      <PageHeader title={T.title} description={T.subtitle} icon={<Tags />} />
      <PriceListToolbar
        layout={layout}
        currency={currency}
        onCurrency={(code) => setOptions((o) => ({ ...o, currency: code }))}
        date={date}
        onDate={setDate}
        onOpenRows={() => setPanel("rows")}
        onOpenOptions={() => setPanel("options")}
        exporter={exporter}
        overflowingPage={overflowingPage}
      />
      <div className="overflow-x-auto rounded-xl bg-muted/40 py-6">
        <div ref={sheetRef} data-testid="price-list-sheets">
          <PageColumn>
            <PriceListSheet
              layout={layout}
              options={options}
              company={{
                companyName: settings?.companyName,
                phone: settings?.phone,
                address: settings?.address,
                website: settings?.website,
              }}
              logo={logo}
              date={date}
              currencyCode={currency}
              currencySymbol={formatCurrencySymbol(currency)}
            />
          </PageColumn>
        </div>
      </div>
      <PriceListRowsPanel
        open={panel === "rows"}
        onOpenChange={closeTo("rows")}
        rows={rows}
        setRows={setRows}
        layout={computed}
        currencySymbol={formatCurrencySymbol(currency)}
        onOpenPicker={() => setPanel("picker")}
      />
      <CataloguePicker
        open={panel === "picker"}
        onOpenChange={(open) => setPanel(open ? "picker" : "rows")}
        listed={listed}
        currency={currency}
        onAdd={addFromCatalogue}
      />
      <PriceListOptionsPanel
        open={panel === "options"}
        onOpenChange={closeTo("options")}
        options={options}
        setOptions={setOptions}
        profile={profile}
        onSave={() => void save()}
        saving={saving}
      />
    </div>
  );
}
