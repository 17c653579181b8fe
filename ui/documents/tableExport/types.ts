// The shapes a list page hands to the table export: its columns, the scope of rows and the
// file format.

/** One column of an exported table. */
export interface ExportColumn<Row> {
  /** Text of the header cell. */
  header: string;
  /** The cell's value for a row; missing values export as empty cells. */
  value: (row: Row) => unknown;
  /** Character width of the spreadsheet column (18 when absent). */
  width?: number;
  /** "number" writes the cell as a number. */
  type?: "number";
  /** The cell's text wraps inside the spreadsheet cell. */
  wrap?: boolean;
}

/** The columns, or a function that picks them once the rows are known. */
export type ExportColumns<Row> = readonly ExportColumn<Row>[] | ((rows: readonly Row[]) => readonly ExportColumn<Row>[]);

export type ExportScope = "all" | "filtered" | "selected";

export type ExportFormat = "xlsx" | "csv";

/** The busy key of a running export: the format, ":" and the scope. */
export type ExportBusyKey = `${ExportFormat}:${ExportScope}`;

export const EXPORT_SCOPES: readonly ExportScope[] = Object.freeze(["all", "filtered", "selected"]);

export const EXPORT_FORMATS: readonly ExportFormat[] = Object.freeze(["xlsx", "csv"]);

export const DEFAULT_COLUMN_WIDTH = 18;

export function busyKeyOf(format: ExportFormat, scope: ExportScope): ExportBusyKey {
  return `${format}:${scope}`;
}

export function resolveColumns<Row>(columns: ExportColumns<Row>, rows: readonly Row[]): readonly ExportColumn<Row>[] {
  return typeof columns === "function" ? columns(rows) : columns;
}
