// The CSV file of a table: UTF-8 with a byte-order mark straight before the header (so
// spreadsheet programs read it as UTF-8 and the first header keeps its name), one line per
// row, every line ended by CR LF.
import { cellNumber, cellText, guardedText } from "./cellText";
import type { ExportColumn } from "./types";

const BYTE_ORDER_MARK = "\uFEFF";
const LINE_END = "\r\n";
const NEEDS_QUOTES = /[",\r\n]/;

/** The field as written between commas: quoted, inner quotes doubled, when it holds a quote,
 * a comma, a CR or an LF. */
export function csvField(text: string): string {
  return NEEDS_QUOTES.test(text) ? `"${text.replace(/"/g, '""')}"` : text;
}

/** A data cell's text. A number column holds the plain number, unguarded: its minus sign is
 * the number's, not a formula's. A value that does not read as a number is guarded text. */
export function csvCell<Row>(column: ExportColumn<Row>, row: Row): string {
  const value = column.value(row);
  if (column.type === "number") {
    if (value === null || value === undefined || cellText(value).trim() === "") return "";
    const n = cellNumber(value);
    if (n !== null) return String(n);
  }
  return csvField(guardedText(value));
}

export function buildCsvText<Row>(columns: readonly ExportColumn<Row>[], rows: readonly Row[]): string {
  const lines = [columns.map((c) => csvField(c.header)).join(",")];
  for (const row of rows) lines.push(columns.map((c) => csvCell(c, row)).join(","));
  return BYTE_ORDER_MARK + lines.map((line) => line + LINE_END).join("");
}

export function buildCsv<Row>(columns: readonly ExportColumn<Row>[], rows: readonly Row[]): Uint8Array {
  return new TextEncoder().encode(buildCsvText(columns, rows));
}
