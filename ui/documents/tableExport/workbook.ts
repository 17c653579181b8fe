// The XLSX workbook of a table: one right-to-left sheet with a frozen, filtered header row,
// alternating row fills and numbers in the "#,##0" form. The workbook writer is loaded on the
// first export only, so no list page pays for it at start.
import { cellNumber, cellText, isFormulaLike } from "./cellText";
import { cellReference, markQuotePrefixCells } from "./quotePrefix";
import { DEFAULT_COLUMN_WIDTH, type ExportColumn } from "./types";
import { loadExcel } from "./loadExcel";

export const HEADER_FILL = "FF374151";
export const HEADER_FONT_COLOUR = "FFFFFFFF";
export const BORDER_COLOUR = "FFD1D5DB";
export const ROW_FILLS = Object.freeze(["FFFFFFFF", "FFF9FAFB"] as const);
export const NUMBER_FORMAT = "#,##0";
export const TEXT_FORMAT = "@";
const HEADER_HEIGHT = 25;
const ROW_HEIGHT = 20;
const MAX_SHEET_NAME = 31;

type Borders = import("exceljs").Borders;

const thin = { style: "thin", color: { argb: BORDER_COLOUR } } as const;
const BORDERS: Partial<Borders> = { top: thin, left: thin, bottom: thin, right: thin };

/** A sheet name a spreadsheet program accepts: no \ / ? * [ ] :, at most 31 characters, not empty. */
export function safeSheetName(name: string): string {
  const cleaned = name
    .replace(/[\\/?*[\]:]/g, "_")
    .replace(/^'+|'+$/g, "")
    .slice(0, MAX_SHEET_NAME)
    .trim();
  return cleaned === "" ? "Sheet1" : cleaned;
}

/** A data cell's value: a number column's number (0 when missing), else the text. A text that
 * reads as a formula stays a text cell, marked for the quote-prefix style. */
function dataCell<Row>(column: ExportColumn<Row>, row: Row): { value: string | number; quoted: boolean } {
  const value = column.value(row);
  if (column.type === "number") {
    if (value === null || value === undefined || cellText(value).trim() === "") return { value: 0, quoted: false };
    const n = cellNumber(value);
    if (n !== null) return { value: n, quoted: false };
  }
  const text = cellText(value);
  return { value: text, quoted: isFormulaLike(text) };
}

export async function buildWorkbook<Row>(
  columns: readonly ExportColumn<Row>[],
  rows: readonly Row[],
  sheetName: string,
): Promise<Uint8Array> {
  const { Workbook } = await loadExcel();
  const workbook = new Workbook();
  const sheet = workbook.addWorksheet(safeSheetName(sheetName), {
    views: [{ rightToLeft: true, state: "frozen", xSplit: 0, ySplit: 1 }],
  });
  sheet.columns = columns.map((c) => ({ width: c.width ?? DEFAULT_COLUMN_WIDTH }));

  const header = sheet.addRow(columns.map((c) => c.header));
  header.height = HEADER_HEIGHT;
  header.eachCell({ includeEmpty: true }, (cell) => {
    cell.font = { name: "Tahoma", size: 11, bold: true, color: { argb: HEADER_FONT_COLOUR } };
    cell.alignment = { horizontal: "right", vertical: "middle" };
    cell.fill = { type: "pattern", pattern: "solid", fgColor: { argb: HEADER_FILL } };
    cell.border = BORDERS;
  });

  const wraps = columns.some((c) => c.wrap);
  const quoted = new Set<string>();
  rows.forEach((row, index) => {
    const cells = columns.map((c) => dataCell(c, row));
    const line = sheet.addRow(cells.map((c) => c.value));
    const fill = ROW_FILLS[index % 2];
    columns.forEach((column, col) => {
      const cell = line.getCell(col + 1);
      cell.fill = { type: "pattern", pattern: "solid", fgColor: { argb: fill } };
      cell.border = BORDERS;
      cell.numFmt = column.type === "number" ? NUMBER_FORMAT : TEXT_FORMAT;
      cell.alignment = wraps
        ? { horizontal: "right", vertical: "top", wrapText: column.wrap === true }
        : { horizontal: "right", vertical: "middle" };
      if (cells[col]?.quoted) quoted.add(cellReference(index + 1, col));
    });
    if (!wraps) line.height = ROW_HEIGHT;
  });

  if (columns.length > 0) sheet.autoFilter = { from: { row: 1, column: 1 }, to: { row: 1, column: columns.length } };
  const written = await workbook.xlsx.writeBuffer();
  return markQuotePrefixCells(new Uint8Array(written as ArrayBuffer), quoted);
}
