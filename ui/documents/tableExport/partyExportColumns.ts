// The exported columns of the customer and supplier lists. The second-phone and bank columns
// appear only when some row fills them, so a list without them stays narrow.
import { DEFAULT_PARTY_TYPE } from "../../data/customers/partyTypes";
import type { ExportColumn } from "./types";

/** A customer or supplier row as the lists hold it: the columns, the type, and the bank fields
 * inside `data` (supplier rows may carry them at the top as well). */
export interface PartyExportRow {
  name?: unknown;
  type?: unknown;
  phone?: unknown;
  secondPhone?: unknown;
  localPhone?: unknown;
  address?: unknown;
  nationalCode?: unknown;
  data?: Record<string, unknown> | null;
  [field: string]: unknown;
}

const BANK_FIELDS = [
  { key: "holderName", header: "صاحب حساب", width: 20 },
  { key: "bankName", header: "نام بانک", width: 20 },
  { key: "card", header: "شماره کارت", width: 20 },
  { key: "iban", header: "شماره شبا", width: 30 },
  { key: "account", header: "شماره حساب", width: 20 },
] as const;

const text = (value: unknown): string => (value === null || value === undefined ? "" : String(value));

const filled = (value: unknown): boolean => text(value).trim() !== "";

/** A bank field of the party's data, trimmed; a flattened row's own field when the data has none. */
function bankField(row: PartyExportRow, key: string): string {
  const fromData = row.data?.[key];
  return text(fromData !== undefined && fromData !== null ? fromData : row[key]).trim();
}

function partyType(row: PartyExportRow): string {
  const type = row.type ?? row.data?.type;
  return typeof type === "string" && type !== "" ? type : DEFAULT_PARTY_TYPE;
}

/** The column function of a party list, with `nameHeader` over the name column. */
export function partyExportColumns<Row extends PartyExportRow>(nameHeader: string): (rows: readonly Row[]) => ExportColumn<Row>[] {
  return (rows) => {
    const hasOtherPhones = rows.some((r) => filled(r.secondPhone) || filled(r.localPhone));
    const hasBank = rows.some((r) => BANK_FIELDS.some((f) => bankField(r, f.key) !== ""));
    const columns: ExportColumn<Row>[] = [
      { header: nameHeader, value: (r) => r.name, width: 32 },
      { header: "نوع", value: partyType, width: 12 },
      { header: "تلفن", value: (r) => r.phone, width: 16 },
    ];
    if (hasOtherPhones) {
      columns.push({ header: "تلفن دوم", value: (r) => r.secondPhone, width: 16 });
      columns.push({ header: "تلفن ثابت", value: (r) => r.localPhone, width: 16 });
    }
    columns.push({ header: "آدرس", value: (r) => r.address, width: 44 });
    columns.push({ header: "کد ملی", value: (r) => r.nationalCode, width: 16 });
    if (hasBank) {
      for (const field of BANK_FIELDS) columns.push({ header: field.header, value: (r) => bankField(r, field.key), width: field.width });
    }
    return columns;
  };
}
