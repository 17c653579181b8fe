// What the save dialog is asked for each format: title, proposed name and filter.
import { cleanFileName, type SaveFilter } from "../../data/files";
import { SAVE_TITLES } from "./texts";
import type { ExportFormat, ExportScope } from "./types";

const FILTERS: Readonly<Record<ExportFormat, SaveFilter>> = Object.freeze({
  xlsx: { name: "Excel File", extensions: ["xlsx"] },
  csv: { name: "CSV File", extensions: ["csv"] },
});

/** "customers-all.xlsx": the prefix, "-", the scope, "." and the format. */
export function exportFileName(filePrefix: string, scope: ExportScope, format: ExportFormat): string {
  return `${cleanFileName(`${filePrefix}-${scope}`)}.${format}`;
}

export function saveRequestOf(filePrefix: string, scope: ExportScope, format: ExportFormat) {
  return { title: SAVE_TITLES[format], defaultName: exportFileName(filePrefix, scope, format), filters: [FILTERS[format]] };
}

/** The failure's own message for the toast, or the words for an unknown one. */
export function failureMessage(err: unknown, unknown: string): string {
  if (err instanceof Error && err.message.trim() !== "") return err.message;
  if (typeof err === "string" && err.trim() !== "") return err;
  return unknown;
}
