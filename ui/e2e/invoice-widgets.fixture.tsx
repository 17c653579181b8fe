// A page of the shared document widgets for their browser test, built on its own (never
// shipped). It runs on the host's origin, so the data context reaches the real bridge.
import { Direction } from "radix-ui";
import { useState } from "react";
import { createRoot } from "react-dom/client";
import "@fontsource-variable/vazirmatn";
import "../styles.css";
import { AppDataProvider } from "../data/context";
import { DataTablePagination } from "../documents/DataTablePagination";
import { ExportMenu } from "../documents/ExportMenu";
import { ImageUploadField } from "../documents/ImageUploadField";
import { InvoiceQuickSearch } from "../documents/InvoiceQuickSearch";
import { PaperSizeSelector, type PaperSize } from "../documents/PaperSizeSelector";
import { TemplateSelector } from "../documents/TemplateSelector";
import { UnitInput } from "../documents/UnitInput";
import { ToastHost } from "../shell/providers/ToastHost";
import { ThemeProvider } from "../shell/theme/ThemeProvider";
import { TooltipProvider } from "../shell/ui/Tooltip";

const TEMPLATES = { default: { name: "پیش فرض" }, modern: { name: "مدرن" } };

function Pager({ testId, total, start = 1 }: { testId: string; total: number; start?: number }) {
  const [page, setPage] = useState(start);
  return (
    <div data-testid={testId}>
      <DataTablePagination currentPage={page} setCurrentPage={setPage} totalItems={total} itemsPerPage={30} />
    </div>
  );
}

function Fixture() {
  const [chosen, setChosen] = useState("");
  const [unit, setUnit] = useState("عدد");
  const [paper, setPaper] = useState<PaperSize>("A5");
  const [template, setTemplate] = useState("default");
  const [exports, setExports] = useState<string[]>([]);
  const [image, setImage] = useState("");
  return (
    <div className="grid gap-6 p-6">
      <div className="flex items-center gap-4">
        <InvoiceQuickSearch onData={(invoice) => setChosen(invoice.invoiceNumber ?? "")} />
        <output data-testid="chosen">{chosen}</output>
        <input aria-label="جای دیگر" className="border" />
      </div>
      <div className="flex items-center gap-4">
        <div className="w-32">
          <UnitInput value={unit} onChange={setUnit} />
        </div>
        <output data-testid="unit">{unit}</output>
        <div className="w-64">
          <PaperSizeSelector paperSize={paper} setPaperSize={setPaper} />
        </div>
        <output data-testid="paper">{paper}</output>
        <TemplateSelector templates={TEMPLATES} selectedTemplate={template} setSelectedTemplate={setTemplate} />
        <ExportMenu
          invoiceData={{}}
          isExporting={false}
          onDownloadPDF={() => setExports((e) => [...e, "pdf"])}
          onDownloadPNG={() => setExports((e) => [...e, "png"])}
          onDownloadExcel={() => setExports((e) => [...e, "xlsx"])}
        />
        <output data-testid="exports">{exports.join(",")}</output>
      </div>
      <div className="flex items-start gap-4">
        <div className="w-96">
          <ImageUploadField id="receipt" label="تصویر رسید" value={image} onChange={setImage} />
        </div>
        <output data-testid="image">{image}</output>
      </div>
      <Pager testId="pager-31" total={31} />
      <Pager testId="pager-30" total={30} />
      <Pager testId="pager-300" total={300} start={5} />
    </div>
  );
}

createRoot(document.getElementById("root")!).render(
  <AppDataProvider>
    <Direction.Provider dir="rtl">
      <ThemeProvider>
        <ToastHost />
        <TooltipProvider>
          <Fixture />
        </TooltipProvider>
      </ThemeProvider>
    </Direction.Provider>
  </AppDataProvider>,
);
