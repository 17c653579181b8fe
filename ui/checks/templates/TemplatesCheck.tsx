// One stored invoice drawn by one template, cut into page boxes by fixed counts instead of
// measuring, so tests can place rows on pages at will: "?page=templates&id=<invoice id>
// &template=<id>&paper=A5&per=<rows a main page>&instPer=<rows an instalment page>
// &opts=<JSON laid over the stored defaults>&measure=1" (the measuring page instead).
import { useEffect, useMemo, useState } from "react";
import { useInvoices, useSettings } from "../../data/context";
import type { Invoice } from "../../data/invoices";
import type { Installment } from "../../data/instalments";
import { DEFAULT_DISPLAY_OPTIONS, type DisplayOptions } from "../../data/settings/displayOptionsDefaults";
import { uploadedImageSrc } from "../../data/uploads";
import { PageBox, PageColumn, type PaperSize } from "../../documents/print";
import { getTemplate, type InstallmentPageRow, type TemplateAssets, type TemplateRow } from "../../sales/templates";
import { CheckStatus } from "../CheckStatus";

function chunk<T>(rows: readonly T[], size: number): T[][] {
  if (size <= 0 || rows.length === 0) return [rows.slice()];
  const pages: T[][] = [];
  for (let i = 0; i < rows.length; i += size) pages.push(rows.slice(i, i + size));
  return pages;
}

function readOptions(raw: string | null): Partial<DisplayOptions> {
  if (!raw) return { ...DEFAULT_DISPLAY_OPTIONS };
  return { ...DEFAULT_DISPLAY_OPTIONS, ...(JSON.parse(raw) as Partial<DisplayOptions>) };
}

export default function TemplatesCheck() {
  const params = useMemo(() => new URLSearchParams(window.location.search), []);
  const { getInvoiceById } = useInvoices();
  const { settings } = useSettings();
  const [invoice, setInvoice] = useState<Invoice | null>(null);
  const [assets, setAssets] = useState<TemplateAssets | null>(null);
  const [fontsReady, setFontsReady] = useState(false);
  const id = params.get("id") ?? "";
  const paper = (params.get("paper") ?? "A5") as PaperSize;
  const per = Number(params.get("per") ?? 0);
  const instPer = Number(params.get("instPer") ?? 0);
  const measuring = params.get("measure") === "1";
  const options = useMemo(() => readOptions(params.get("opts")), [params]);
  const template = getTemplate(params.get("template"));

  useEffect(() => {
    void getInvoiceById(id).then(setInvoice);
    void document.fonts.ready.then(() => setFontsReady(true));
  }, [getInvoiceById, id]);

  useEffect(() => {
    if (!settings) return;
    const path = (value: unknown) => (typeof value === "string" ? value : null);
    void Promise.all([
      uploadedImageSrc(path(settings.logoPath)),
      uploadedImageSrc(path(settings.stampPath)),
      uploadedImageSrc(path(settings.signaturePath)),
    ]).then(([logo, stamp, signature]) => setAssets({ logo, stamp, signature }));
  }, [settings]);

  const mainPages = useMemo(() => {
    if (!invoice) return [];
    const rows: TemplateRow[] = invoice.items.map((item, originalIndex) => ({ kind: "item", item, originalIndex }));
    if (options.showCustomerPayments) {
      for (const [originalIndex, payment] of invoice.paymentData.entries()) rows.push({ kind: "payment", payment, originalIndex });
    }
    return chunk(rows, per);
  }, [invoice, options, per]);

  const instPages = useMemo(() => {
    const list = (invoice?.installmentData?.installments ?? []) as Installment[];
    if (!invoice?.isInstallment || !options.showInstallments || instPer <= 0 || list.length === 0) return [];
    const rows: InstallmentPageRow[] = list.map((inst) => ({ key: inst.id, inst, showRow: true, showCheque: Boolean(inst.cheque) }));
    return chunk(rows, instPer);
  }, [invoice, options, instPer]);

  const ready = fontsReady && invoice !== null && assets !== null;
  const Page = template.component;
  const total = mainPages.length + instPages.length;
  return (
    <main className="bg-gray-100 py-4" data-testid="templates-check" data-template={template.id}>
      {ready && invoice && assets && (
        <PageColumn>
          {(measuring ? [[]] : mainPages).map((rows, p) => (
            <PageBox
              // biome-ignore lint/suspicious/noArrayIndexKey: pages are numbered by place
              key={`main-${p}`}
              paper={paper}
              index={p}
              style={{ padding: "2mm", boxSizing: "border-box", background: "#fff", overflow: "hidden" }}
            >
              <div data-main-page="" style={{ height: "100%" }}>
                <Page
                  pageItems={rows}
                  invoiceData={invoice}
                  settings={settings}
                  assets={assets}
                  paperSize={paper}
                  isLastPage={p === mainPages.length - 1}
                  pageIndex={p}
                  totalPages={total}
                  displayOptions={options}
                  isMeasurement={measuring}
                />
              </div>
            </PageBox>
          ))}
          {!measuring &&
            instPages.map((rows, p) => (
              <PageBox
                // biome-ignore lint/suspicious/noArrayIndexKey: pages are numbered by place
                key={`inst-${p}`}
                paper={paper}
                index={`installment-${p}`}
                style={{ padding: "2mm", boxSizing: "border-box", background: "#fff", overflow: "hidden" }}
              >
                <div data-inst-page="" style={{ height: "100%" }}>
                  <Page
                    pageItems={[]}
                    invoiceData={invoice}
                    settings={settings}
                    assets={assets}
                    paperSize={paper}
                    isLastPage={false}
                    pageIndex={mainPages.length + p}
                    totalPages={total}
                    displayOptions={options}
                    isMeasurement={false}
                    isInstallmentPage
                    installmentPageItems={rows}
                    isLastInstallmentPage={p === instPages.length - 1}
                    installmentTotalPages={instPages.length}
                    installmentCurrentPage={p + 1}
                  />
                </div>
              </PageBox>
            ))}
        </PageColumn>
      )}
      <CheckStatus ready={ready} />
    </main>
  );
}
