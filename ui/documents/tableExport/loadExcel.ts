// The workbook writer is large: it loads on the first export only, so no page pays for it at
// start, and every export shares the one load.
export type ExcelModule = typeof import("exceljs");

let excel: Promise<ExcelModule> | null = null;

/** The workbook writer, loaded once. A failed load is tried again on the next export. */
export function loadExcel(): Promise<ExcelModule> {
  excel ??= import("exceljs")
    .then((module) => ((module as { default?: ExcelModule }).default ?? module) as ExcelModule)
    .catch((err: unknown) => {
      excel = null;
      throw err;
    });
  return excel;
}
