// Reading the sales of the report from the sold lines the triggers keep, summed in SQL: whole
// months from the monthly sums, the edge days of a month the range cuts from the line rows, so
// that the answer grows with the range's items and months, not its documents. What the
// costing decides per item (an item with purchases is costed day by day; the others once, from
// the catalogue or the margin) is settled here, before the sums that depend on it are read.
import type { DateNumberRange } from "../analytics/documentRange";
import type { Db } from "../db/connection";
import { jalaliDayNumber } from "../expenses/dateToolkit";
import { dayMemory } from "./dayMemory";
import {
  SALE_DOCUMENT_MONTHS_TABLE,
  SALE_DOCUMENTS_TABLE,
  SALE_LINE_MONTHS_TABLE,
  SALE_LINE_YEARS_TABLE,
  SALE_LINES_TABLE,
  SALE_MONTH_COSTS_TABLE,
} from "../db/saleLineSchema";
import type { ProfitLossTally } from "./profitLossTally";
import type { CatalogueFacts, KeptDayGroup, KeptMarginLine, KeptMonthSales, KeptSales, KeptSoldGroup } from "./types";

/** The parts of a range: whole months (by number y*100 + m), the whole years among them (by
 * number y), and days of cut months. */
interface RangeParts {
  months: { low: number; high: number };
  /** Empty (low above high) when no whole year lies in the range. */
  years: { low: number; high: number };
  /** Inclusive date-number spans of the months the range cuts. */
  days: { low: number; high: number }[];
}

const monthOf = (dateNumber: number): number => Math.floor(dateNumber / 100);

/** Whether a stored sale of the currency is dated in the inclusive span. */
async function salesBetween(db: Db, currency: string, low: number, high: number): Promise<boolean> {
  if (low > high) return false;
  const [row] = await db.select<{ found: number }>(
    `SELECT EXISTS (SELECT 1 FROM ${SALE_DOCUMENTS_TABLE} WHERE currency = ? AND dateNumber BETWEEN ? AND ?) AS found`,
    [currency, low, high],
  );
  return Number(row?.found) === 1;
}

/** Whether a stored sale of the month lies outside the range: then the month is cut. */
async function monthIsCut(db: Db, currency: string, month: number, range: DateNumberRange): Promise<boolean> {
  const [before, after] = await Promise.all([
    salesBetween(db, currency, month * 100, Math.min(range.low - 1, month * 100 + 99)),
    salesBetween(db, currency, Math.max(range.high + 1, month * 100), month * 100 + 99),
  ]);
  return before || after;
}

/** The years whose every day lies in the range, less a first or last year with a stored
 * sale outside it (a month cut, or a date number whose month reads outside 1 to 12). The
 * months of such a year are whole months of the range too. */
async function wholeYears(db: Db, currency: string, range: DateNumberRange): Promise<RangeParts["years"]> {
  const first = Math.floor(range.low / 10000);
  const last = Math.floor(range.high / 10000);
  let low = range.low <= first * 10000 + 101 ? first : first + 1;
  // Esfand's 29th ends a year; a 30th of a leap year outside the range finds its sale below.
  let high = range.high >= last * 10000 + 1229 ? last : last - 1;
  if (low > high) return { low: 1, high: 0 };
  const [lowCut, highCut] = await Promise.all([
    salesBetween(db, currency, low * 10000, range.low - 1),
    salesBetween(db, currency, range.high + 1, high * 10000 + 9999),
  ]);
  if (lowCut) low += 1;
  if (highCut) high -= 1;
  return low <= high ? { low, high } : { low: 1, high: 0 };
}

async function rangeParts(db: Db, currency: string, range: DateNumberRange): Promise<RangeParts> {
  const first = monthOf(range.low);
  const last = monthOf(range.high);
  const [firstCut, lastCut, years] = await Promise.all([
    monthIsCut(db, currency, first, range),
    last === first ? Promise.resolve(false) : monthIsCut(db, currency, last, range),
    wholeYears(db, currency, range),
  ]);
  const days: RangeParts["days"] = [];
  if (firstCut) days.push({ low: range.low, high: Math.min(range.high, first * 100 + 99) });
  if (lastCut) days.push({ low: last * 100, high: range.high });
  // Months strictly inside the range hold only dates in it.
  const months = { low: firstCut ? first + 1 : first, high: lastCut || (firstCut && last === first) ? last - 1 : last };
  return { months, years, days };
}

/** The spans of whole months outside the whole years. */
function monthSpans(parts: RangeParts): { low: number; high: number }[] {
  const { months, years } = parts;
  if (months.low > months.high) return [];
  if (years.low > years.high) return [months];
  return [
    { low: months.low, high: years.low * 100 - 1 },
    { low: (years.high + 1) * 100, high: months.high },
  ].filter((span) => span.low <= span.high);
}

/** The values and condition of the cut days of `parts` over a table with `dateNumber`. */
function daysWhere(parts: RangeParts): { sql: string; values: number[] } {
  if (parts.days.length === 0) return { sql: "0", values: [] };
  return {
    sql: `(${parts.days.map(() => "dateNumber BETWEEN ? AND ?").join(" OR ")})`,
    values: parts.days.flatMap((d) => [d.low, d.high]),
  };
}

/** The whole months' rows, and the cut days' rows after them only when the range cuts a
 * month: an aggregate over a compound query cannot read the months in their key's order. */
function monthsThenDays(parts: RangeParts, months: string, days: string): string {
  return parts.days.length === 0 ? months : `${months} UNION ALL ${days}`;
}

/** Line sums of the range as (orgId, description, unit, month, lines, quantity, revenue) rows:
 * a whole year's from its one row per item (its month the item's first of that year), the
 * other whole months' from their monthly rows, the cut days' from the lines. */
function lineSumsSql(parts: RangeParts): { sql: string; values: unknown[]; single: boolean } {
  const selects: string[] = [];
  const values: unknown[] = [];
  if (parts.years.low <= parts.years.high) {
    selects.push(
      `SELECT orgId, description, unit, firstMonth AS month, lines, quantity, revenue FROM ${SALE_LINE_YEARS_TABLE} WHERE currency = ?1 AND year BETWEEN ? AND ?`,
    );
    values.push(parts.years.low, parts.years.high);
  }
  for (const span of monthSpans(parts)) {
    selects.push(
      `SELECT orgId, description, unit, month, lines, quantity, revenue FROM ${SALE_LINE_MONTHS_TABLE} WHERE currency = ?1 AND month BETWEEN ? AND ?`,
    );
    values.push(span.low, span.high);
  }
  if (parts.days.length) {
    const days = daysWhere(parts);
    selects.push(
      `SELECT orgId, description, unit, dateNumber / 100 AS month, 1 AS lines, quantity, revenue FROM ${SALE_LINES_TABLE} WHERE currency = ?1 AND ${days.sql}`,
    );
    values.push(...days.values);
  }
  // An empty range still reads through one (empty) select.
  if (!selects.length)
    selects.push(
      `SELECT orgId, description, unit, month, lines, quantity, revenue FROM ${SALE_LINE_MONTHS_TABLE} WHERE currency = ?1 AND 0`,
    );
  return { sql: selects.join(" UNION ALL "), values, single: selects.length === 1 && parts.years.low === parts.years.high };
}

interface MonthDocs {
  month: number;
  documents: number;
  netSale: number;
  interest: number;
}

async function documentMonths(db: Db, currency: string, parts: RangeParts): Promise<MonthDocs[]> {
  const days = daysWhere(parts);
  return db.select<MonthDocs>(
    `SELECT month, SUM(documents) AS documents, TOTAL(netSale) AS netSale, TOTAL(interest) AS interest FROM (` +
      monthsThenDays(
        parts,
        `SELECT month, documents, netSale, interest FROM ${SALE_DOCUMENT_MONTHS_TABLE} WHERE currency = ?1 AND month BETWEEN ? AND ?`,
        `SELECT dateNumber / 100, 1, netSale, interest FROM ${SALE_DOCUMENTS_TABLE} WHERE currency = ?1 AND ${days.sql}`,
      ) +
      ") GROUP BY month HAVING SUM(documents) > 0 ORDER BY month",
    [currency, parts.months.low, parts.months.high, ...days.values],
  );
}

/** Warns of each sale of the range whose JSON cannot be read, as the document read does. */
async function warnUnreadable(db: Db, currency: string, range: DateNumberRange): Promise<void> {
  const rows = await db.select<{ id: string | null }>(
    `SELECT i.id AS id FROM ${SALE_DOCUMENTS_TABLE} s INDEXED BY idx_${SALE_DOCUMENTS_TABLE}_unreadable JOIN invoices i ON i.rowid = s.docRowid ` +
      "WHERE s.currency = ? AND s.dateNumber BETWEEN ? AND ? AND s.readable = 0 ORDER BY s.dateNumber, s.docRowid",
    [currency, range.low, range.high],
  );
  for (const row of rows) console.warn("Profit/loss: could not parse row data", String(row.id ?? ""));
}

interface GroupRow {
  orgId: string;
  description: string;
  unit: string;
  lines: number;
  quantity: number;
  revenue: number;
}

const groupOf = (row: GroupRow): KeptSoldGroup => ({
  orgId: String(row.orgId),
  description: String(row.description),
  unit: String(row.unit),
  lines: Number(row.lines),
  quantity: Number(row.quantity),
  revenue: Number(row.revenue),
});

/** What a group's key is bound as in the queries that look groups up. */
const keyOf = (g: { orgId: string; description: string; unit: string }): [string, string, string] => [g.orgId, g.description, g.unit];

/** The item condition of a line row joined to `json_each(?) k` of group keys (and more). */
const KEY_JOIN = "l.orgId = k.value ->> 0 AND l.description = k.value ->> 1 AND l.unit = k.value ->> 2";

interface LineRow {
  rid: number;
  position: number;
  dateNumber: number;
  orgId: string;
  description: string;
  quantity: number;
  unitPrice: number;
  revenue: number;
  invoiceNumber: string | null;
  issueDate: string | null;
}

const LINE_COLUMNS =
  "l.docRowid AS rid, l.position AS position, l.dateNumber AS dateNumber, l.orgId AS orgId, l.description AS description, " +
  "l.quantity AS quantity, l.unitPrice AS unitPrice, l.revenue AS revenue, i.invoiceNumber AS invoiceNumber, i.issueDate AS issueDate";

const marginLineOf = (row: LineRow): KeptMarginLine & { order: [number, number, number] } => ({
  order: [Number(row.dateNumber), Number(row.rid), Number(row.position)],
  orgId: String(row.orgId),
  description: String(row.description),
  invoiceNumber: String(row.invoiceNumber ?? ""),
  issueDate: String(row.issueDate ?? ""),
  quantity: Number(row.quantity),
  unitPrice: Number(row.unitPrice),
  revenue: Number(row.revenue),
});

/** The first read of the kept sales: the range's months and its items' sums. */
export interface KeptSaleSums {
  parts: RangeParts;
  monthDocs: MonthDocs[];
  groups: KeptSoldGroup[];
  /** The catalogue items the groups name by id. */
  catalogue: CatalogueFacts[];
}

/** The months and the per-item sums of the range, read before the costing is settled. */
export async function readKeptSaleSums(db: Db, currency: string, range: DateNumberRange): Promise<KeptSaleSums> {
  const parts = await rangeParts(db, currency, range);
  const sums = lineSumsSql(parts);
  const grouped = sums.single
    ? // One year alone holds one row per item already.
      `SELECT orgId, description, unit, month AS firstMonth, lines, quantity, revenue FROM (${sums.sql}) WHERE lines > 0`
    : "SELECT orgId, description, unit, MIN(month) AS firstMonth, SUM(lines) AS lines, TOTAL(quantity) AS quantity, TOTAL(revenue) AS revenue " +
      `FROM (${sums.sql}) GROUP BY orgId, description, unit HAVING SUM(lines) > 0`;
  const [monthDocs, groupRows] = await Promise.all([
    documentMonths(db, currency, parts),
    // With each item's catalogue entry, so that lines naming their item need no second read.
    db.select<GroupRow & { itemId: string | null; itemName: unknown; itemUnit: unknown; itemBuyPrice: unknown }>(
      "SELECT g.orgId AS orgId, g.description AS description, g.unit AS unit, g.lines AS lines, g.quantity AS quantity, g.revenue AS revenue, " +
        `i.id AS itemId, i.name AS itemName, i.unit AS itemUnit, i.buyPrice AS itemBuyPrice FROM (${grouped}) g ` +
        "LEFT JOIN items i ON i.id = g.orgId AND g.orgId != '' ORDER BY g.firstMonth, g.orgId, g.description, g.unit",
      [currency, ...sums.values],
    ),
    warnUnreadable(db, currency, range),
  ]);
  const catalogue = new Map<string, CatalogueFacts>();
  for (const row of groupRows) {
    if (row.itemId === null || catalogue.has(row.itemId)) continue;
    catalogue.set(row.itemId, { id: row.itemId, name: row.itemName, unit: row.itemUnit, buyPrice: row.itemBuyPrice });
  }
  return { parts, monthDocs, groups: groupRows.map(groupOf), catalogue: [...catalogue.values()] };
}

interface KeptMonthCost {
  month: number;
  revenue: number;
  pricedRevenue: number;
  pricedCost: number;
}

/** The kept costs of the whole months of the range: every line at its item's buy price of now. */
function wholeMonthCosts(db: Db, currency: string, parts: RangeParts): Promise<KeptMonthCost[]> {
  if (parts.months.low > parts.months.high) return Promise.resolve([]);
  return db.select<KeptMonthCost>(
    `SELECT month, revenue, pricedRevenue, pricedCost FROM ${SALE_MONTH_COSTS_TABLE} WHERE currency = ? AND month BETWEEN ? AND ?`,
    [currency, parts.months.low, parts.months.high],
  );
}

/** Items per read of the day sums: one answer stays far below the host's answer limit. */
const DAY_KEYS_PER_READ = 400;

/** The sums per sale day of the items of `keys` over the range, in date order. */
async function dayGroupsOf(
  db: Db,
  currency: string,
  range: DateNumberRange,
  keys: readonly [string, string, string][],
): Promise<KeptDayGroup[]> {
  const slices: (readonly [string, string, string][])[] = [];
  for (let i = 0; i < keys.length; i += DAY_KEYS_PER_READ) slices.push(keys.slice(i, i + DAY_KEYS_PER_READ));
  const parts = await Promise.all(
    slices.map(async (slice) => {
      // The item comes back as its place in the slice, not as its texts.
      const rows = await db.select<{ k: number; dateNumber: number; lines: number; quantity: number; revenue: number; firstAt: number }>(
        "SELECT k.key AS k, l.dateNumber AS dateNumber, COUNT(*) AS lines, TOTAL(l.quantity) AS quantity, TOTAL(l.revenue) AS revenue, " +
          // Where the item is first met that day: its first line in document order.
          "MIN(l.docRowid * 1000000 + l.position) AS firstAt " +
          `FROM json_each(?4) k CROSS JOIN ${SALE_LINES_TABLE} l ON l.currency = ?1 AND ${KEY_JOIN} AND l.dateNumber BETWEEN ?2 AND ?3 ` +
          "GROUP BY k.key, l.dateNumber",
        [currency, range.low, range.high, JSON.stringify(slice)],
      );
      return rows.map((row) => {
        const [orgId, description, unit] = slice[Number(row.k)]!;
        return {
          firstAt: Number(row.firstAt),
          group: {
            orgId,
            description,
            unit,
            dateNumber: Number(row.dateNumber),
            lines: Number(row.lines),
            quantity: Number(row.quantity),
            revenue: Number(row.revenue),
          },
        };
      });
    }),
  );
  return parts
    .flat()
    .sort((a, b) => a.group.dateNumber - b.group.dateNumber || a.firstAt - b.firstAt)
    .map((row) => row.group);
}

/** The sales of the range summed from the kept lines, after `readKeptSaleSums`. `tally` holds
 * the catalogue and the purchases the costing reads; the percent of the margin plays no part
 * in what is read. */
export async function readKeptSales(
  db: Db,
  currency: string,
  range: DateNumberRange,
  { parts, monthDocs, groups: summed }: KeptSaleSums,
  tally: ProfitLossTally,
  maxMarginLines: number,
): Promise<KeptSales> {
  // Items with purchases are costed on each sale day; the rest once, alike on every day.
  const groups: KeptSoldGroup[] = [];
  const dayKeys: [string, string, string][] = [];
  const costed: [string, string, string, number | null][] = [];
  for (const group of summed) {
    const identity = tally.identityOf(group.orgId, group.description);
    if (tally.hasPurchases(identity)) {
      dayKeys.push(keyOf(group));
      continue;
    }
    groups.push(group);
    const costing = tally.costingOf(identity, null, group.revenue, group.quantity);
    costed.push([...keyOf(group), costing.source === "margin" ? null : costing.unitCost]);
  }
  const margins = costed.filter((c) => c[3] === null).map((c) => c.slice(0, 3).join("\u001f"));
  const rangeValues = [currency, range.low, range.high];

  // Whole months take their costs from the monthly costs kept at the catalogue's prices; the
  // lines costed otherwise there are set right below. Cut days sum their own lines.
  // Lines without an item id that find a priced item by name, by description and unit: the
  // kept costs know no price for them.
  const byName = new Map(costed.filter((c) => c[0] === "" && c[3] !== null).map((c) => [`${c[1]}\u001f${c[2]}`, c[3]!]));
  const [keptCosts, dayCosts, nameRows, dayRows, marginRows] = await Promise.all([
    wholeMonthCosts(db, currency, parts),
    costed.length && parts.days.length
      ? db.select<{ month: number; catalogCost: number; marginRevenue: number }>(
          "SELECT month, TOTAL(CASE WHEN cost IS NOT NULL THEN quantity * cost END) AS catalogCost, " +
            "TOTAL(CASE WHEN cost IS NULL THEN revenue END) AS marginRevenue FROM (" +
            "SELECT l.dateNumber / 100 AS month, l.quantity AS quantity, l.revenue AS revenue, k.value ->> 3 AS cost FROM json_each(?2) k " +
            `CROSS JOIN ${SALE_LINES_TABLE} l ON l.currency = ?1 AND ${KEY_JOIN} AND ${daysWhere(parts).sql.replaceAll("dateNumber", "l.dateNumber")}` +
            ") GROUP BY month",
          [currency, JSON.stringify(costed), ...daysWhere(parts).values],
        )
      : Promise.resolve([]),
    byName.size && parts.months.low <= parts.months.high
      ? db.select<{ description: string; unit: string; month: number; quantity: number; revenue: number }>(
          `SELECT description, unit, month, quantity, revenue FROM ${SALE_LINE_MONTHS_TABLE} WHERE currency = ? AND orgId = '' AND month BETWEEN ? AND ?`,
          [currency, parts.months.low, parts.months.high],
        )
      : Promise.resolve([]),
    dayGroupsOf(db, currency, range, dayKeys),
    // The first margin-costed lines in document order, read up to the list's length.
    margins.length
      ? db.select<LineRow>(
          `SELECT ${LINE_COLUMNS} FROM ${SALE_LINES_TABLE} l JOIN invoices i ON i.rowid = l.docRowid ` +
            "WHERE l.currency = ? AND l.dateNumber BETWEEN ? AND ? AND (l.orgId || char(31) || l.description || char(31) || l.unit) " +
            "IN (SELECT value FROM json_each(?)) ORDER BY l.dateNumber, l.docRowid, l.position LIMIT ?",
          [...rangeValues, JSON.stringify(margins), maxMarginLines],
        )
      : Promise.resolve([]),
  ]);

  const days = dayRows;
  // The day groups the margin costs: their lines join the list in document order.
  const dayOf = dayMemory(dayOfNumber);
  const marginDays = days.filter(
    (d) => tally.costingOf(tally.identityOf(d.orgId, d.description), dayOf(d.dateNumber), d.revenue, d.quantity).source === "margin",
  );
  const dayMarginRows = marginDays.length
    ? await db.select<LineRow>(
        `SELECT ${LINE_COLUMNS} FROM json_each(?2) k CROSS JOIN ${SALE_LINES_TABLE} l ON l.currency = ?1 AND ${KEY_JOIN} AND l.dateNumber = k.value ->> 3 ` +
          "JOIN invoices i ON i.rowid = l.docRowid ORDER BY l.dateNumber, l.docRowid, l.position LIMIT ?3",
        [currency, JSON.stringify(marginDays.map((d) => [...keyOf(d), d.dateNumber])), maxMarginLines],
      )
    : [];
  const marginLines = [...marginRows.map(marginLineOf), ...dayMarginRows.map(marginLineOf)]
    .sort((a, b) => a.order[0] - b.order[0] || a.order[1] - b.order[1] || a.order[2] - b.order[2])
    .slice(0, maxMarginLines)
    .map(({ order: _order, ...line }) => line);

  const costs = new Map<number, { catalogCost: number; marginRevenue: number }>();
  const costOf = (month: number) => {
    let cost = costs.get(month);
    if (!cost) {
      cost = { catalogCost: 0, marginRevenue: 0 };
      costs.set(month, cost);
    }
    return cost;
  };
  for (const row of keptCosts) {
    const cost = costOf(Number(row.month));
    cost.catalogCost += Number(row.pricedCost);
    cost.marginRevenue += Number(row.revenue) - Number(row.pricedRevenue);
  }
  for (const row of dayCosts) {
    const cost = costOf(Number(row.month));
    cost.catalogCost += Number(row.catalogCost);
    cost.marginRevenue += Number(row.marginRevenue);
  }
  const whole = (month: number) => month >= parts.months.low && month <= parts.months.high;
  // The items costed day by day: the kept costs counted their lines at the catalogue's price.
  for (const day of days) {
    const month = monthOf(day.dateNumber);
    if (!whole(month)) continue;
    const cost = costOf(month);
    const price = day.orgId === "" ? 0 : (tally.catalogue.withId(day.orgId)?.buyPrice ?? 0);
    if (price > 0) cost.catalogCost -= Number(day.quantity) * price;
    else cost.marginRevenue -= Number(day.revenue);
  }
  // Lines found by name whose item has a price: costed from it, not from the margin.
  for (const row of nameRows) {
    const unitCost = byName.get(`${row.description}\u001f${row.unit}`);
    if (unitCost === undefined) continue;
    const cost = costOf(Number(row.month));
    cost.catalogCost += Number(row.quantity) * unitCost;
    cost.marginRevenue -= Number(row.revenue);
  }
  const months: KeptMonthSales[] = monthDocs.map((row) => ({
    month: Number(row.month),
    documents: Number(row.documents),
    netSale: Number(row.netSale),
    interest: Number(row.interest),
    catalogCost: Number(costs.get(Number(row.month))?.catalogCost ?? 0),
    marginRevenue: Number(costs.get(Number(row.month))?.marginRevenue ?? 0),
  }));
  return { months, groups, days, marginLines };
}

/** The text of a date number as the report reads dates, "y/mm/dd". */
export const dateTextOfNumber = (dateNumber: number): string => {
  const y = Math.floor(dateNumber / 10000);
  const m = Math.floor(dateNumber / 100) % 100;
  const d = dateNumber % 100;
  return `${y}/${String(m).padStart(2, "0")}/${String(d).padStart(2, "0")}`;
};

/** The day count of a date number's day, null when the calendar cannot read it. */
export const dayOfNumber = (dateNumber: number): number | null => jalaliDayNumber(dateTextOfNumber(dateNumber));
