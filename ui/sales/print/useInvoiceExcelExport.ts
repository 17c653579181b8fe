// The print page's workbook export: built on demand (the writer loads on first use), saved
// through the save dialog; the busy flag covers the whole export.
import { useCallback, useRef, useState } from "react";
import { toast } from "sonner";
import { saveBytesWithDialog } from "../../data/files/saveWithDialog";
import type { Invoice } from "../../data/invoices";
import { invoiceWorkbookBytes, type WorkbookBusiness, type WorkbookOptions } from "./invoiceWorkbook";
import { WORKBOOK_TEXTS as T } from "./workbookTexts";
import { loadExcel } from "../../documents/tableExport/loadExcel";

export interface InvoiceExcelExport {
  isExportingXLSX: boolean;
  exportInvoice: (invoice: Invoice | null, business: WorkbookBusiness | null, options: WorkbookOptions) => Promise<void>;
}

export function useInvoiceExcelExport(): InvoiceExcelExport {
  const [isExportingXLSX, setBusy] = useState(false);
  const running = useRef(false);

  const exportInvoice = useCallback(async (invoice: Invoice | null, business: WorkbookBusiness | null, options: WorkbookOptions) => {
    if (!invoice) {
      toast.error(T.chooseInvoice);
      return;
    }
    if (running.current) return;
    running.current = true;
    setBusy(true);
    try {
      const bytes = await invoiceWorkbookBytes(await loadExcel(), invoice, business, options);
      const result = await saveBytesWithDialog({
        title: T.saveTitle,
        defaultName: `invoice-${invoice.invoiceNumber ?? ""}.xlsx`,
        filters: [{ name: "Excel File", extensions: ["xlsx"] }],
        bytes,
      });
      if (result.status === "saved") toast.success(T.saved);
    } catch (err) {
      console.error("Error exporting invoice workbook:", err);
      const message = err instanceof Error && err.message ? err.message : T.unknownFailure;
      toast.error(`${T.failed}${message}`);
    } finally {
      running.current = false;
      setBusy(false);
    }
  }, []);

  return { isExportingXLSX, exportInvoice };
}
