// The workbook export: built on demand (the writer loads on first use) and saved through the
// native save dialog; the busy flag covers the whole export.
import { useCallback, useRef, useState } from "react";
import { toast } from "sonner";
import { saveBytesWithDialog } from "../../data/files";
import type { ProfitLossData } from "../../data/profitLoss";
import { profitLossWorkbookBytes } from "./profitLossWorkbook";
import { workbookFileName } from "./profitLossView";
import { PROFIT_LOSS_TEXTS as T } from "./texts";
import { loadExcel } from "../../documents/tableExport/loadExcel";

export function useProfitLossExport(): { exporting: boolean; exportWorkbook: (data: ProfitLossData) => Promise<void> } {
  const [exporting, setExporting] = useState(false);
  const running = useRef(false);
  const exportWorkbook = useCallback(async (data: ProfitLossData) => {
    if (running.current) return;
    running.current = true;
    setExporting(true);
    try {
      const bytes = await profitLossWorkbookBytes(await loadExcel(), data);
      const result = await saveBytesWithDialog({
        title: T.saveTitle,
        defaultName: workbookFileName(data.range.startDate, data.range.endDate),
        filters: [{ name: "Excel File", extensions: ["xlsx"] }],
        bytes,
      });
      if (result.status === "saved") toast.success(T.saved);
    } catch (err) {
      console.error(T.exportLogError, err);
      toast.error(T.exportFailed);
    } finally {
      running.current = false;
      setExporting(false);
    }
  }, []);
  return { exporting, exportWorkbook };
}
