export { buildCsv, buildCsvText, csvField } from "./csv";
export { cellText, guardedText, isFormulaLike } from "./cellText";
export { ExportTableMenu, type ExportTableMenuProps } from "./ExportTableMenu";
export { exportFileName } from "./exportFile";
export { partyExportColumns, type PartyExportRow } from "./partyExportColumns";
export { SCOPE_LABELS } from "./texts";
export type { ExportBusyKey, ExportColumn, ExportColumns, ExportFormat, ExportScope } from "./types";
export { type TableExport, type TableExportOptions, useTableExport } from "./useTableExport";
