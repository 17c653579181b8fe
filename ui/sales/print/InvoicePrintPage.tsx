// "/dashboard/invoices/print?id=": one invoice laid out as printable pages in the chosen
// template and paper (a receipt on the rolls), with its display options, print and exports.
import { ArrowRight, Printer, SlidersHorizontal } from "lucide-react";
import { useCallback, useMemo, useRef, useState } from "react";
import { useNavigate, useSearchParams } from "react-router";
import { useInvoices, useSettings } from "../../data/context";
import { toPersianNumber } from "../../data/format";
import type { Invoice } from "../../data/invoices";
import { ExportMenu } from "../../documents/ExportMenu";
import { InvoiceQuickSearch } from "../../documents/InvoiceQuickSearch";
import { MeasuringOverlay } from "../../documents/pagination";
import { PaperSizeSelector } from "../../documents/PaperSizeSelector";
import { isThermalPaperSize, PageBox, PageColumn, useDownloadAndPrint } from "../../documents/print";
import { TemplateSelector } from "../../documents/TemplateSelector";
import { Button } from "../../shell/ui/Button";
import { getTemplate, templates, type TemplateSettings } from "../templates";
import { DisplayOptionsSheet } from "./DisplayOptionsSheet";
import { ThermalReceipt } from "./ThermalReceipt";
import { PRINT_PAGE_TEXTS as T } from "./texts";
import { INSTALMENT_PAGE_ATTRIBUTE, MAIN_PAGE_ATTRIBUTE, useInvoicePages } from "./useInvoicePages";
import { uploadedImagesOf, useInvoicePrintState } from "./useInvoicePrintState";
import { useInvoiceExcelExport } from "./useInvoiceExcelExport";
import "./printPage.css";

const TEMPLATE_CHOICES = Object.fromEntries(templates.map((t) => [t.id, { name: t.name }]));
const SHEET_PADDING = { padding: "2mm", boxSizing: "border-box" as const, height: "100%" };
const ROLL_PADDING = { padding: "2mm 1mm" };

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

export function InvoicePrintPage() {
  const navigate = useNavigate();
  const [params, setParams] = useSearchParams();
  const invoiceId = params.get("id");
  const state = useInvoicePrintState(invoiceId);
  const { invoice, templateId, paperSize, options, assets } = state;
  const { settings } = useSettings();
  const { updateInvoice } = useInvoices();
  const [sheetOpen, setSheetOpen] = useState(false);
  const [container, setContainer] = useState<HTMLDivElement | null>(null);
  const contentRef = useRef<HTMLDivElement | null>(null);
  const thermal = isThermalPaperSize(paperSize);
  const pages = useInvoicePages(container, invoice, templateId, paperSize, options, assets !== undefined);
  const template = getTemplate(templateId);

  // The choices in effect, read when a print starts (the step is awaited before it).
  const choices = useRef({ invoice, options, paperSize, templateId });
  choices.current = { invoice, options, paperSize, templateId };
  const saveDisplayOptionsToInvoice = useCallback(async () => {
    const current = choices.current;
    if (!current.invoice) return;
    try {
      const saved = await updateInvoice(current.invoice.id, {
        displayOptions: { ...current.options },
        paperSize: current.paperSize,
        templateId: current.templateId,
      });
      if (!saved) console.error("Failed to save display options:", current.invoice.id);
    } catch (err) {
      console.error("Failed to save display options:", err);
    }
  }, [updateInvoice]);

  const exporter = useDownloadAndPrint({
    invoiceData: invoice,
    contentRef,
    saveDisplayOptionsToInvoice,
    paperSize,
    isMeasuring: invoice !== null && pages.isMeasuring,
  });
  const workbook = useInvoiceExcelExport();
  const blocked = !invoice || !exporter.canExport || pages.overflowingPages.length > 0;

  const attach = useCallback((el: HTMLDivElement | null) => {
    contentRef.current = el;
    setContainer(el);
  }, []);

  const choose = useCallback((chosen: Invoice) => setParams({ id: chosen.id }), [setParams]);

  const business: TemplateSettings | null = settings;
  const facts = useMemo(
    () => ({
      images: uploadedImagesOf(settings),
      business: settings,
      invoice: invoice
        ? { dueDate: invoice.dueDate, isInstallment: invoice.isInstallment, customer: invoice.customer as Record<string, unknown> | null }
        : null,
    }),
    [settings, invoice],
  );

  const totalPages = pages.mainPages.length + pages.instalmentPages.length;
  const lastMain = pages.mainPages.length - 1;
  const overflowing = new Set(pages.overflowingPages);
  const Template = template.component;
  const shownAssets = assets ?? { logo: null, stamp: null, signature: null };

  return (
    <div className="invoice-print-page" data-testid="invoice-print-page">
      <header className="mb-4 flex flex-col gap-3 print:hidden" data-testid="print-header">
        <div className="flex flex-wrap items-center gap-3">
          <Button variant="ghost" onClick={() => navigate(-1)}>
            <ArrowRight aria-hidden="true" />
            {T.back}
          </Button>
          <h1 className="flex items-center gap-2 text-lg font-bold">
            {T.title}
            {invoice && (
              <span className="font-normal text-muted-foreground" data-testid="print-number">
                (<span dir="ltr">#{toPersianNumber(invoice.invoiceNumber ?? "")}</span>)
              </span>
            )}
          </h1>
          <div className="min-w-64 max-w-md flex-1">
            <InvoiceQuickSearch onData={choose} />
          </div>
        </div>
        <div className="flex flex-wrap items-center gap-2">
          <TemplateSelector
            templates={TEMPLATE_CHOICES}
            selectedTemplate={template.id}
            setSelectedTemplate={state.setTemplateId}
            disabled={!invoice || thermal}
          />
          <Button variant="outline" disabled={!invoice} onClick={() => setSheetOpen(true)}>
            <SlidersHorizontal aria-hidden="true" />
            {T.options}
          </Button>
          <div className="w-56">
            <PaperSizeSelector paperSize={paperSize} setPaperSize={state.setPaperSize} disabled={!invoice} />
          </div>
          <Button disabled={blocked} onClick={() => void exporter.handlePrint()} data-testid="print-button">
            <Printer aria-hidden="true" />
            {T.print}
          </Button>
          <ExportMenu
            invoiceData={blocked ? null : invoice}
            isExporting={exporter.isExporting}
            isExportingXLSX={workbook.isExportingXLSX}
            onDownloadPDF={() => void exporter.handleDownloadPDF()}
            onDownloadPNG={() => void exporter.handleDownloadPNG()}
            onDownloadExcel={() => void workbook.exportInvoice(invoice, settings, options)}
          />
        </div>
      </header>

      {!invoice ? (
        state.isLoading ? (
          <p className="mt-16 text-center text-muted-foreground">{T.preparing}</p>
        ) : (
          <EmptyChoice />
        )
      ) : assets === undefined ? (
        <p className="mt-16 text-center text-muted-foreground" data-testid="print-preparing">
          {T.preparing}
        </p>
      ) : (
        <>
          <MeasuringOverlay active={pages.isMeasuring} />
          <div
            ref={attach}
            className="print-pages"
            data-testid="print-pages"
            data-measuring={pages.isMeasuring ? "true" : "false"}
            data-template={template.id}
            data-paper={paperSize}
            data-steps={pages.steps}
          >
            <PageColumn>
              {thermal ? (
                <PageBox paper={paperSize} index={0}>
                  <div style={ROLL_PADDING}>
                    <ThermalReceipt invoice={invoice} business={settings} logo={shownAssets.logo} options={options} />
                  </div>
                </PageBox>
              ) : (
                <>
                  {(pages.mainMeasurement ? [[]] : pages.mainPages).map((page, p) => (
                    // biome-ignore lint/suspicious/noArrayIndexKey: the pages are numbered by place
                    <PageBox key={`main-${p}`} paper={paperSize} index={p} layout>
                      <div {...{ [MAIN_PAGE_ATTRIBUTE]: "" }} style={SHEET_PADDING} data-overflowing={overflowing.has(p) || undefined}>
                        <Template
                          pageItems={page.map((placed) => placed.row)}
                          invoiceData={invoice}
                          settings={business}
                          assets={shownAssets}
                          paperSize={paperSize}
                          isLastPage={pages.mainMeasurement || p === lastMain}
                          pageIndex={p}
                          totalPages={Math.max(1, totalPages)}
                          displayOptions={options}
                          isMeasurement={pages.mainMeasurement}
                        />
                      </div>
                    </PageBox>
                  ))}
                  {pages.hasInstalmentPages &&
                    (pages.instalmentMeasurement ? [[]] : pages.instalmentPages).map((page, n) => (
                      // biome-ignore lint/suspicious/noArrayIndexKey: the pages are numbered by place
                      <PageBox key={`inst-${n}`} paper={paperSize} index={`installment-${n}`} layout>
                        <div {...{ [INSTALMENT_PAGE_ATTRIBUTE]: "" }} style={SHEET_PADDING}>
                          <Template
                            pageItems={[]}
                            invoiceData={invoice}
                            settings={business}
                            assets={shownAssets}
                            paperSize={paperSize}
                            isLastPage={false}
                            pageIndex={pages.mainPages.length + n}
                            totalPages={Math.max(1, totalPages)}
                            displayOptions={options}
                            isMeasurement={pages.instalmentMeasurement}
                            isInstallmentPage
                            installmentPageItems={page.map((placed) => placed.row)}
                            isLastInstallmentPage={n === pages.instalmentPages.length - 1}
                            installmentTotalPages={Math.max(1, pages.instalmentPages.length)}
                            installmentCurrentPage={n + 1}
                          />
                        </div>
                      </PageBox>
                    ))}
                </>
              )}
            </PageColumn>
          </div>
        </>
      )}

      <DisplayOptionsSheet open={sheetOpen} onOpenChange={setSheetOpen} options={options} onChange={state.setOptions} facts={facts} />
    </div>
  );
}
