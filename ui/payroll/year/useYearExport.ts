// The year sheet's workbook and CSV: the table export's writers with the year's own scope in the
// file name ("سالانه-<name>-year.xlsx"). One export runs at a time.
import { useRef, useState } from "react";
import { toast } from "sonner";
import { cleanFileName, saveBytesWithDialog } from "../../data/files";
import type { YearSummary } from "../../data/payroll";
import { buildCsv, type ExportFormat } from "../../documents/tableExport";
import { SAVE_TITLES, SAVED_MESSAGES, T } from "../../documents/tableExport/texts";
import { YEAR_EXPORT_COLUMNS, yearExportPrefix, yearExportRows } from "./yearRules";

const loadWorkbook = () => import("../../documents/tableExport/workbook");
const FILTERS = { xlsx: { name: "Excel File", extensions: ["xlsx"] }, csv: { name: "CSV File", extensions: ["csv"] } } as const;

/** "<prefix>-year.<format>", the prefix already cleaned of path characters. */
export const yearExportFileName = (name: string | null | undefined, format: ExportFormat): string =>
  `${cleanFileName(`${yearExportPrefix(name)}-year`)}.${format}`;

export function useYearExport(summary: YearSummary | null, name: string | null | undefined) {
  const [busy, setBusy] = useState<ExportFormat | null>(null);
  const running = useRef(false);
  const run = async (format: ExportFormat) => {
    if (!summary || running.current) return;
    running.current = true;
    setBusy(format);
    try {
      const rows = yearExportRows(summary);
      const bytes =
        format === "xlsx"
          ? await (await loadWorkbook()).buildWorkbook(YEAR_EXPORT_COLUMNS, rows, "سالانه")
          : buildCsv(YEAR_EXPORT_COLUMNS, rows);
      const saved = await saveBytesWithDialog({
        title: SAVE_TITLES[format],
        defaultName: yearExportFileName(name, format),
        filters: [{ ...FILTERS[format], extensions: [...FILTERS[format].extensions] }],
        bytes,
      });
      if (saved.status === "saved") toast.success(SAVED_MESSAGES[format]);
    } catch (err) {
      console.error("Year export failed:", err);
      toast.error(T.failedPrefix + (err instanceof Error && err.message ? err.message : T.unknownError));
    } finally {
      running.current = false;
      setBusy(null);
    }
  };
  return { run, busy };
}
