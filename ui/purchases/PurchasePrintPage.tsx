// "/dashboard/purchases/print?id=": one purchase as printable pages on A5 (the default) or A4,
// or as one box on a thermal roll, with print, PDF and PNG.
import { ArrowRight, Printer } from "lucide-react";
import { useCallback, useMemo, useRef, useState } from "react";
import { useNavigate, useSearchParams } from "react-router";
import { useSettings } from "../data/context";
import { toPersianNumber } from "../data/format";
import type { Purchase } from "../data/purchases";
import { ExportMenu } from "../documents/ExportMenu";
import { MeasuringOverlay } from "../documents/pagination";
import { type PaperSize, PaperSizeSelector } from "../documents/PaperSizeSelector";
import { isThermalPaperSize, PageBox, PageColumn, useDownloadAndPrint } from "../documents/print";
import { useLogoSrc } from "../documents/print/useLogoSrc";
import { Button } from "../shell/ui/Button";
import { Spinner } from "../shell/ui/Spinner";
import { PurchaseReceipt } from "./print/PurchaseReceipt";
import { type PrintBusiness, PurchaseSheetPage } from "./print/PurchaseSheetPage";
import { PURCHASE_PRINT_TEXTS as T } from "./print/texts";
import { usePurchasePages } from "./print/usePurchasePages";
import { usePrintedPurchase } from "./print/usePrintedPurchase";
import { PurchaseQuickSearch } from "./PurchaseQuickSearch";
import "./print/purchasePrint.css";

const SHEET_PADDING = { padding: "2mm" };
const ROLL_PADDING = { padding: "2mm 1mm" };
const NO_LINES: Purchase["items"] = [];
const noStoredOptions = async () => undefined;

function EmptyChoice() {
  return (
    <div className="mx-auto mt-16 max-w-md rounded-lg border bg-card p-8 text-center" data-testid="print-empty">
      <h2 className="text-lg font-semibold">{T.emptyTitle}</h2>
      <p className="mt-2 text-sm text-muted-foreground">
        {T.emptyLead}
        <strong>{T.emptyBold}</strong>
        {T.emptyTail}
      </p>
    </div>
  );
}

export interface PurchasePrintPageProps {
  /** The paper the page opens on; the route opens on A5. */
  initialPaper?: PaperSize;
}

export function PurchasePrintPage({ initialPaper = "A5" }: PurchasePrintPageProps = {}) {
  const navigate = useNavigate();
  const [params, setParams] = useSearchParams();
  const id = params.get("id");
  const { purchase, loading } = usePrintedPurchase(id);
  const { settings } = useSettings();
  const logo = useLogoSrc(settings?.logoPath, "Failed to resolve logo:");
  const [paper, setPaper] = useState<PaperSize>(initialPaper);
  const [container, setContainer] = useState<HTMLDivElement | null>(null);
  const contentRef = useRef<HTMLDivElement | null>(null);
  const thermal = isThermalPaperSize(paper);
  const ready = purchase !== null && settings !== null && logo !== undefined;
  const lines = purchase?.items ?? NO_LINES;
  const layout = usePurchasePages(container, lines, paper, ready);

  const exporter = useDownloadAndPrint({
    invoiceData: purchase ? { invoiceNumber: purchase.purchaseNumber ?? "" } : null,
    contentRef,
    saveDisplayOptionsToInvoice: noStoredOptions,
    paperSize: paper,
    entityLabel: T.entityLabel,
    filePrefix: T.filePrefix,
    isMeasuring: purchase !== null && layout.isMeasuring,
  });
  const blocked = !purchase || exporter.isExporting;

  const attach = useCallback((el: HTMLDivElement | null) => {
    contentRef.current = el;
    setContainer(el);
  }, []);
  const choose = useCallback((chosen: Purchase) => setParams({ id: chosen.id }), [setParams]);

  const business: PrintBusiness = useMemo(
    () => ({
      companyName: String(settings?.companyName ?? ""),
      phone: String(settings?.phone ?? ""),
      address: String(settings?.address ?? ""),
    }),
    [settings],
  );
  const count = layout.pages.length;

  return (
    <div data-testid="purchase-print-page">
      <header className="mb-4 flex flex-col gap-3 print:hidden">
        <div className="flex flex-wrap items-center gap-3">
          <Button variant="ghost" onClick={() => navigate(-1)}>
            <ArrowRight aria-hidden="true" />
            {T.back}
          </Button>
          <h1 className="flex items-center gap-2 text-lg font-bold">
            {T.pageTitle}
            {purchase && (
              <span className="font-normal text-muted-foreground" data-testid="print-number">
                (<span dir="ltr">#{toPersianNumber(purchase.purchaseNumber ?? "")}</span>)
              </span>
            )}
          </h1>
          <div className="min-w-64 max-w-md flex-1">
            <PurchaseQuickSearch onData={choose} />
          </div>
        </div>
        <div className="flex flex-wrap items-center gap-2">
          <div className="w-56">
            <PaperSizeSelector paperSize={paper} setPaperSize={setPaper} disabled={!purchase} />
          </div>
          <Button disabled={blocked} onClick={() => void exporter.handlePrint()} data-testid="print-button">
            <Printer aria-hidden="true" />
            {T.print}
          </Button>
          <ExportMenu
            invoiceData={blocked ? null : purchase}
            isExporting={exporter.isExporting}
            onDownloadPDF={() => void exporter.handleDownloadPDF()}
            onDownloadPNG={() => void exporter.handleDownloadPNG()}
          />
        </div>
      </header>

      {!purchase ? (
        loading ? (
          <div className="mt-16 flex justify-center" data-testid="print-loading">
            <Spinner className="size-6" />
          </div>
        ) : id === null ? (
          <EmptyChoice />
        ) : null
      ) : !ready ? (
        <p className="mt-16 text-center text-muted-foreground" data-testid="print-preparing">
          {T.preparing}
        </p>
      ) : (
        <>
          <MeasuringOverlay active={layout.measurement} />
          <div
            ref={attach}
            className="purchase-print-pages"
            data-testid="print-pages"
            data-paper={paper}
            data-measuring={layout.isMeasuring ? "true" : "false"}
            data-rounds={layout.rounds}
          >
            <PageColumn>
              {thermal ? (
                <PageBox paper={paper} index={0}>
                  <div style={ROLL_PADDING}>
                    <PurchaseReceipt purchase={purchase} business={business} logo={logo ?? null} />
                  </div>
                </PageBox>
              ) : (
                layout.pages.map((page, p) => (
                  <PageBox
                    // biome-ignore lint/suspicious/noArrayIndexKey: the pages are numbered by place
                    key={p}
                    paper={paper === "A5" ? "A5" : "A4"}
                    index={p}
                    layout
                    style={SHEET_PADDING}
                  >
                    <PurchaseSheetPage
                      purchase={purchase}
                      business={business}
                      logo={logo ?? null}
                      paper={paper}
                      lines={page}
                      pageIndex={p}
                      pageCount={layout.measurement ? 1 : count}
                      isLast={layout.measurement || p === count - 1}
                    />
                  </PageBox>
                ))
              )}
            </PageColumn>
          </div>
        </>
      )}
    </div>
  );
}
