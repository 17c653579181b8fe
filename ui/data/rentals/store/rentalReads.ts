// Reading contracts and rent receipts.
import type { Db } from "../../db/connection";
import { pageWindow } from "../../db/paging";
import { getDb } from "../../db/sharedConnection";
import { sqlDateNumber } from "../../db/sqlDateNumber";
import { likeFolded, sqlContainsFolded } from "../../db/sqlText";
import { toAmount } from "../../expenses/amounts";
import { normalizeJalaliDate } from "../../expenses/dateToolkit";
import { persianDateToNumber } from "../../format/dateNumber";
import type { OperatingCostUnit, RentalContract, RentalReceipt } from "../types";
import { readRental, readRentalReceipt } from "./rentalRows";
import type { RentalPage, RentalContractWithItem, RentalFilters } from "./types";

type Row = Record<string, unknown>;

export async function getRentalByIdWith(db: Db, id: string): Promise<RentalContractWithItem | null> {
  const rows = await db.select<Row>(
    "SELECT r.*, i.name AS itemName, i.code AS itemCode, i.operatingCost AS itemOperatingCost, " +
      "i.operatingCostUnit AS itemOperatingCostUnit FROM rentals r LEFT JOIN rental_items i ON i.id = r.rentalItemId WHERE r.id = ?",
    [id],
  );
  const row = rows[0];
  if (!row) return null;
  const contract = readRental(row);
  const unit = row.itemOperatingCostUnit;
  return {
    ...contract,
    item: contract.rentalItemId
      ? {
          id: contract.rentalItemId,
          name: String(row.itemName ?? ""),
          code: String(row.itemCode ?? ""),
          operatingCost: Math.max(0, toAmount(row.itemOperatingCost)),
          operatingCostUnit: unit === "day" || unit === "month" ? (unit as OperatingCostUnit) : "period",
        }
      : null,
  };
}

/** The contract with its rental item's name, code and cost; null when it does not exist. */
export async function getRentalById(id: string): Promise<RentalContractWithItem | null> {
  return getRentalByIdWith(await getDb(), id);
}

// Contract dates are compared by their date number (computed in SQL, since the paged list needs
// the range in the query); an empty end date means open-ended.
const LOWEST_DATE = "0000/00/00";

function rentalConditions(filters: RentalFilters | null | undefined): { where: string; values: unknown[] } {
  const f = filters ?? {};
  const parts: string[] = [];
  const values: unknown[] = [];
  for (const column of ["status", "rentalItemId", "customerId", "currency"] as const) {
    if (f[column]) {
      parts.push(`${column} = ?`);
      values.push(f[column]);
    }
  }
  if (f.from || f.to) {
    parts.push(`(endDate IS NULL OR endDate = '' OR ${sqlDateNumber("endDate")} >= ?)`);
    values.push(persianDateToNumber(normalizeJalaliDate(f.from || LOWEST_DATE)));
  }
  if (f.to) {
    parts.push(`${sqlDateNumber("startDate")} <= ?`);
    values.push(persianDateToNumber(normalizeJalaliDate(f.to)));
  }
  if (f.search) {
    const pattern = likeFolded(String(f.search));
    parts.push(`(${["number", "renterName", "renterPhone"].map(sqlContainsFolded).join(" OR ")})`);
    values.push(pattern, pattern, pattern);
  }
  return { where: parts.length > 0 ? `WHERE ${parts.join(" AND ")}` : "", values };
}

const NEWEST_FIRST = `ORDER BY ${sqlDateNumber("startDate")} DESC, number DESC`;

export async function getRentalsWith(db: Db, filters: RentalFilters = {}): Promise<RentalContract[]> {
  const { where, values } = rentalConditions(filters);
  const rows = await db.select<Row>(`SELECT * FROM rentals ${where} ${NEWEST_FIRST}`, values);
  return rows.map(readRental);
}

/** The matching contracts, newest start first, then number descending. */
export async function getRentals(filters: RentalFilters = {}): Promise<RentalContract[]> {
  return getRentalsWith(await getDb(), filters);
}

export async function getRentalsPaginated(page = 1, pageSize = 15, filters: RentalFilters = {}): Promise<RentalPage<RentalContract>> {
  const db = await getDb();
  const { where, values } = rentalConditions(filters);
  const { limit, offset } = pageWindow(page, pageSize, 15);
  const [count, rows] = await Promise.all([
    db.select<{ total: number }>(`SELECT COUNT(*) AS total FROM rentals ${where}`, values),
    db.select<Row>(`SELECT * FROM rentals ${where} ${NEWEST_FIRST} LIMIT ? OFFSET ?`, [...values, limit, offset]),
  ]);
  return { data: rows.map(readRental), totalCount: Number(count[0]?.total ?? 0) };
}

// Receipts by the date number of the period they pay, then by creation time.
const RECEIPT_ORDER = `ORDER BY ${sqlDateNumber("dueDate")}, createdAt`;

export async function getRentalPaymentsWith(db: Db, rentalId: string | null = null): Promise<RentalReceipt[]> {
  const rows = rentalId
    ? await db.select<Row>(`SELECT * FROM rental_payments WHERE rentalId = ? ${RECEIPT_ORDER}`, [rentalId])
    : await db.select<Row>(`SELECT * FROM rental_payments ${RECEIPT_ORDER}`);
  return rows.map(readRentalReceipt);
}

/** The receipts of one contract, or of all contracts without an id. */
export async function getRentalPayments(rentalId: string | null = null): Promise<RentalReceipt[]> {
  return getRentalPaymentsWith(await getDb(), rentalId);
}
