// Builds and saves a table's workbook or CSV for a scope of rows. One export runs at a time;
// the busy key is cleared however the export ends.
import { useCallback, useRef, useState } from "react";
import { toast } from "sonner";
import { saveBytesWithDialog } from "../../data/files";
import { buildCsv } from "./csv";
import { failureMessage, saveRequestOf } from "./exportFile";
import { SAVED_MESSAGES, T } from "./texts";
import { busyKeyOf, type ExportBusyKey, type ExportColumns, type ExportFormat, type ExportScope, resolveColumns } from "./types";

// The workbook writer and its zip amendments load with the first workbook, not with the page.
const loadWorkbook = () => import("./workbook");

export interface TableExportOptions<Row> {
  columns: ExportColumns<Row>;
  sheetName: string;
  filePrefix: string;
  /** The rows of a scope: all of them, the current search's, or the selected ones. */
  resolveRows: (scope: ExportScope) => Promise<readonly Row[]>;
}

export interface TableExport {
  handleExport: (format: ExportFormat, scope: ExportScope) => Promise<void>;
  busyKey: ExportBusyKey | null;
  isExporting: boolean;
}

export function useTableExport<Row>(options: TableExportOptions<Row>): TableExport {
  const [busyKey, setBusyKey] = useState<ExportBusyKey | null>(null);
  const latest = useRef(options);
  latest.current = options;
  const running = useRef(false);

  const handleExport = useCallback(async (format: ExportFormat, scope: ExportScope) => {
    if (running.current) return;
    running.current = true;
    setBusyKey(busyKeyOf(format, scope));
    const { columns, sheetName, filePrefix, resolveRows } = latest.current;
    try {
      const rows = await resolveRows(scope);
      if (rows.length === 0) {
        toast.error(T.noRows);
        return;
      }
      const resolved = resolveColumns(columns, rows);
      const bytes = format === "xlsx" ? await (await loadWorkbook()).buildWorkbook(resolved, rows, sheetName) : buildCsv(resolved, rows);
      const saved = await saveBytesWithDialog({ ...saveRequestOf(filePrefix, scope, format), bytes });
      if (saved.status === "saved") toast.success(SAVED_MESSAGES[format]);
    } catch (err) {
      console.error("Table export failed:", err);
      toast.error(T.failedPrefix + failureMessage(err, T.unknownError));
    } finally {
      running.current = false;
      setBusyKey(null);
    }
  }, []);

  return { handleExport, busyKey, isExporting: busyKey !== null };
}
