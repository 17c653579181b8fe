// The receivable cheques as the sales documents hold them (the customer balances page): one
// view row per cheque payment and per instalment cheque no payment stands for, a cheque shared by
// instalments (or collected as one payment per instalment) merged back into one row.
import type { Db } from "../db/connection";
import { pageWindow } from "../db/paging";
import { getDb } from "../db/sharedConnection";
import { persianDateToNumber } from "../format/dateNumber";
import { readAmount, round2 } from "../format/amounts";
import { saleCustomerFields, type SaleCustomerRow } from "../invoices/saleCustomer";
import { text } from "./chequeRecord";
import { placeholders } from "../db/chunks";
import type { InvoiceChequeView, PagedResult, ReceivableChequeFilter } from "./types";
import { chequeTexts, groupMembers, installmentChequeAmount, installmentChequeDescription, isRecord } from "./wantedCheques";

const PAGE_SIZE = 15;

// Only the cheques of the documents travel (never the lines, nor the other payments and
// instalments); a plain text match finds the candidates in one pass, and only they are parsed.
const PARSED = "CASE WHEN json_valid(i.data) THEN i.data ELSE '{}' END";
export const RECEIVABLE_SALES_SQL =
  "SELECT i.rowid AS rid, i.id, i.invoiceNumber, i.customerId, i.currency, c.name AS cName, c.phone AS cPhone, c.secondPhone AS cSecondPhone, " +
  "c.localPhone AS cLocalPhone, json_valid(i.data) AS readable, " +
  `(SELECT json_group_array(json_array(p.key, json(p.value))) FROM json_each(${PARSED}, '$.paymentData') p ` +
  `WHERE json_type(${PARSED}, '$.paymentData') = 'array' AND p.type = 'object' AND json_extract(p.value, '$.isCheque') = 1) AS payments, ` +
  `(SELECT json_group_array(json_array(q.key, json(q.value))) FROM json_each(${PARSED}, '$.installmentData.installments') q ` +
  `WHERE json_type(${PARSED}, '$.installmentData.installments') = 'array' AND q.type = 'object' AND json_extract(q.value, '$.isCheque') = 1) AS installments, ` +
  "CASE WHEN json_valid(i.data) THEN json_extract(i.data, '$.customer.name') END AS documentName " +
  "FROM invoices i LEFT JOIN customers c ON c.id = i.customerId";

function placedRecords(json: string | null): { position: number; record: Record<string, unknown> }[] {
  const list: unknown = json ? JSON.parse(json) : [];
  if (!Array.isArray(list)) return [];
  return list.flatMap((entry) =>
    Array.isArray(entry) && typeof entry[0] === "number" && isRecord(entry[1]) ? [{ position: entry[0], record: entry[1] }] : [],
  );
}

// One pass over the documents that hold a cheque (a plain text match), and for each of their
// cheques only what the merge and the order need; the full rows are read for one page only.
// (The pattern begins with a letter: a leading quote, common in JSON, makes the match slow.)
// A document written with blanks around the colon (an older version, an imported file) is
// chosen by its parsed flag.
const BLANKS = "' || char(32, 9, 10, 13) || '";
const CANDIDATES =
  `(i.data GLOB '*withCheque":true*' OR ((i.data GLOB '*withCheque"[${BLANKS}]*' OR i.data GLOB '*withCheque":[${BLANKS}]*') ` +
  "AND CASE WHEN json_valid(i.data) THEN json_extract(i.data, '$.withCheque') = 1 ELSE 0 END))";
const value = (path: string) => `json_extract(v, '${path}')`;
const textValue = (path: string) => `COALESCE(${value(path)}, '')`;
export function receivableOutlineSql(filter: ReceivableChequeFilter): string {
  const payFilter =
    filter === "pending"
      ? " AND json_type(p.value, '$.isSubmitted') IS NOT 'true'"
      : filter === "collected"
        ? " AND json_type(p.value, '$.isSubmitted') = 'true'"
        : "";
  // One parse of each document gives the three parts: [withCheque, paymentData, installments].
  const sales =
    "sales AS MATERIALIZED (SELECT i.rowid AS rid, i.id, json_valid(i.data) AS ok, CASE WHEN json_valid(i.data) THEN " +
    `json_extract(i.data, '$.withCheque', '$.paymentData', '$.installmentData.installments') END AS parts FROM invoices i WHERE ${CANDIDATES})`;
  const list = (index: number) =>
    `CASE WHEN s.ok AND json_extract(s.parts, '$[0]') = 1 AND json_type(s.parts, '$[${index}]') = 'array' THEN json_extract(s.parts, '$[${index}]') ELSE '[]' END`;
  const pays =
    `SELECT s.rid, 0 AS part, p.key AS pos, p.value AS v FROM sales s, json_each(${list(1)}) p ` +
    `WHERE p.type = 'object' AND json_type(p.value, '$.isCheque') = 'true'${payFilter}`;
  const insts =
    "insts AS MATERIALIZED (SELECT s.rid, q.key AS pos, q.value AS v, NULLIF(json_extract(q.value, '$.chequeGroupId'), '') AS grp, " +
    "json_extract(q.value, '$.id') AS iid, " +
    `COALESCE(json_type(q.value, '$.isSubmitted') = 'true', 0) AS submitted FROM sales s, json_each(${list(2)}) q ` +
    "WHERE q.type = 'object' AND json_type(q.value, '$.isCheque') = 'true')";
  // The instalments a cheque payment stands for (whatever the filter).
  const chequePaid =
    "chequepaid AS MATERIALIZED (SELECT s.rid, json_extract(p.value, '$.installmentId') AS iid " +
    `FROM sales s, json_each(${list(1)}) p WHERE p.type = 'object' AND json_type(p.value, '$.isCheque') = 'true' ` +
    "AND COALESCE(json_extract(p.value, '$.installmentId'), '') != '')";
  // An instalment cheque is listed from the instalment while it is not collected, and also once
  // collected when no cheque payment stands for it or its group (the instalment was paid some
  // other way first).
  const listedInsts =
    "linsts AS MATERIALIZED (SELECT e.* FROM insts e WHERE NOT e.submitted OR NOT EXISTS (SELECT 1 FROM chequepaid c " +
    "JOIN insts m ON m.rid = c.rid AND m.iid = c.iid WHERE c.rid = e.rid AND (m.iid = e.iid OR (e.grp IS NOT NULL AND m.grp = e.grp))))";
  const instFilter = filter === "pending" ? " AND NOT e.submitted" : filter === "collected" ? " AND e.submitted" : "";
  const payRows =
    `SELECT rid, 0 AS part, pos, ${textValue("$.installmentId")} != '' AS mergeable, ${textValue("$.cheque.number")} AS number, ` +
    `${textValue("$.cheque.dueDate")} AS dueDate, ${textValue("$.cheque.bankName")} AS bankName, ${textValue("$.date")} AS paymentDate FROM (${pays})`;
  // A group's cheque is listed once, at its first listed instalment.
  const firsts = "firsts AS MATERIALIZED (SELECT rid, grp, MIN(pos) AS first FROM linsts WHERE grp IS NOT NULL GROUP BY rid, grp)";
  const instRows =
    "SELECT e.rid, 1, e.pos, (COALESCE(json_extract(e.v, '$.id'), '') != '' OR e.grp IS NOT NULL), " +
    "COALESCE(json_extract(e.v, '$.cheque.number'), ''), " +
    "COALESCE(NULLIF(json_extract(e.v, '$.cheque.dueDate'), ''), json_extract(e.v, '$.dueDate'), ''), " +
    "COALESCE(json_extract(e.v, '$.cheque.bankName'), ''), COALESCE(json_extract(e.v, '$.paidDate'), '') " +
    `FROM linsts e LEFT JOIN firsts f ON f.rid = e.rid AND f.grp = e.grp WHERE (e.grp IS NULL OR e.pos = f.first)${instFilter}`;
  const rows = `${payRows} UNION ALL ${instRows}`;
  return (
    `WITH ${sales}, ${insts}, ${chequePaid}, ${listedInsts}, ${firsts} SELECT * FROM (${rows}) ` +
    // A document that cannot be read comes back as its own row, to be logged.
    "UNION ALL SELECT rid, -1, 0, 0, id, '', '', '' FROM sales WHERE NOT ok ORDER BY 1, 2, 3"
  );
}

interface OutlineRow {
  rid: number;
  part: number;
  pos: number;
  mergeable: number;
  number: string;
  dueDate: string;
  bankName: string;
  paymentDate: string;
}

interface Outline {
  rid: number;
  place: string;
  due: number;
  paid: number;
}

interface SaleRow extends SaleCustomerRow {
  rid: number;
  id: string;
  readable: number | null;
  payments: string | null;
  installments: string | null;
  documentName: unknown;
}

/** A view row with where it stands in its sale: payments (part 0) before instalments (part 1),
 * each in its list's order. */
type PlacedView = InvoiceChequeView & { place: string };

const placeOf = (rid: number, part: number, pos: number): string => `${rid}:${part}:${pos}`;

function viewsOf(sale: SaleRow, filter: ReceivableChequeFilter): PlacedView[] {
  // The lists hold only the cheques, each with its position in the document's list.
  const payments = placedRecords(sale.payments);
  const installments = placedRecords(sale.installments);
  const allInstallments = installments.map((entry) => entry.record);
  const base = saleCustomerFields(sale.id, sale, sale.documentName);
  const views: PlacedView[] = [];
  for (const { position, record: p } of payments) {
    if (p.isCheque !== true) continue;
    const collected = p.isSubmitted === true;
    if ((filter === "pending" && collected) || (filter === "collected" && !collected)) continue;
    const cheque = chequeTexts(p.cheque);
    const installmentId = text(p.installmentId);
    views.push({
      ...base,
      id: text(p.id),
      ...cheque,
      amount: readAmount(p.amount),
      isSubmitted: collected,
      paymentDate: text(p.date),
      description: text(p.description),
      installmentId,
      installmentIds: installmentId ? [installmentId] : [],
      chequeGroupId: null,
      cheque: { ...cheque, ...(isRecord(p.cheque) ? p.cheque : {}) },
      place: placeOf(sale.rid, 0, position),
    });
  }
  // Instalments (and groups) that a cheque payment stands for: listed through that payment.
  const paidByCheque = new Set(
    payments.filter(({ record: p }) => p.isCheque === true && text(p.installmentId) !== "").map(({ record: p }) => text(p.installmentId)),
  );
  const groupsPaidByCheque = new Set(
    allInstallments.filter((i) => paidByCheque.has(text(i.id)) && text(i.chequeGroupId) !== "").map((i) => text(i.chequeGroupId)),
  );
  const seenGroups = new Set<string>();
  for (const { position, record: i } of installments) {
    if (i.isCheque !== true) continue;
    const collected = i.isSubmitted === true;
    const groupId = text(i.chequeGroupId);
    if (collected && (paidByCheque.has(text(i.id)) || (groupId !== "" && groupsPaidByCheque.has(groupId)))) continue;
    if ((filter === "pending" && collected) || (filter === "collected" && !collected)) continue;
    if (groupId && seenGroups.has(groupId)) continue;
    if (groupId) seenGroups.add(groupId);
    const cheque = chequeTexts(i.cheque);
    views.push({
      ...base,
      id: groupId || text(i.id),
      ...cheque,
      dueDate: cheque.dueDate || text(i.dueDate),
      amount: installmentChequeAmount(i),
      isSubmitted: collected,
      paymentDate: text(i.paidDate),
      description: installmentChequeDescription(i, allInstallments),
      installmentId: text(i.id),
      installmentIds: groupId ? groupMembers(allInstallments, groupId).map((m) => text(m.id)) : [text(i.id)],
      chequeGroupId: groupId || null,
      cheque: { ...cheque, ...(isRecord(i.cheque) ? i.cheque : {}) },
      place: placeOf(sale.rid, 1, position),
    });
  }
  return views;
}

/** Rows of one cheque (a shared cheque, or one collected as a payment per instalment) merged
 * into the first: amounts added, instalment ids gathered without repeats. Such rows are always
 * of one sale. */
function mergeInstallmentRows<
  T extends {
    installmentId: string;
    chequeGroupId: string | null;
    invoiceId: string;
    number: string;
    dueDate: string;
    bankName: string;
    amount: number;
    installmentIds: string[];
  },
>(views: readonly T[]): T[] {
  const out: T[] = [];
  const firstByKey = new Map<string, T>();
  for (const view of views) {
    if (!view.installmentId && !view.chequeGroupId) {
      out.push(view);
      continue;
    }
    const key = JSON.stringify([view.invoiceId, view.number, view.dueDate, view.bankName]);
    const first = firstByKey.get(key);
    if (!first) {
      const copy = { ...view, installmentIds: [...view.installmentIds] };
      firstByKey.set(key, copy);
      out.push(copy);
      continue;
    }
    first.amount = round2(first.amount + view.amount);
    for (const id of view.installmentIds) if (!first.installmentIds.includes(id)) first.installmentIds.push(id);
  }
  return out;
}

/** The outline rows merged the same way: only the first row of each cheque stays. */
function mergeOutline(rows: readonly OutlineRow[]): Outline[] {
  const out: Outline[] = [];
  const seen = new Set<string>();
  for (const row of rows) {
    if (Number(row.mergeable) === 1) {
      const key = JSON.stringify([row.rid, text(row.number), text(row.dueDate), text(row.bankName)]);
      if (seen.has(key)) continue;
      seen.add(key);
    }
    out.push({
      rid: row.rid,
      place: placeOf(row.rid, row.part, row.pos),
      due: persianDateToNumber(row.dueDate),
      paid: persianDateToNumber(row.paymentDate),
    });
  }
  return out;
}

export async function getAllChequesWith(
  db: Db,
  page = 1,
  pageSize = PAGE_SIZE,
  filter: ReceivableChequeFilter | string = "all",
): Promise<PagedResult<InvoiceChequeView>> {
  const wanted: ReceivableChequeFilter = filter === "pending" || filter === "collected" ? filter : "all";
  const rows = await db.select<OutlineRow>(receivableOutlineSql(wanted));
  const readable: OutlineRow[] = [];
  for (const row of rows) {
    if (row.part === -1) console.error("Error parsing cheque data for invoice:", row.number);
    else readable.push(row);
  }
  // Stable: rows of one due date and payment date keep the documents' order.
  const merged = mergeOutline(readable).sort((a, b) => a.due - b.due || a.paid - b.paid);
  const { limit, offset } = pageWindow(page, pageSize, PAGE_SIZE);
  const pageRows = merged.slice(offset, offset + limit);
  if (pageRows.length === 0) return { data: [], totalCount: merged.length };
  // The page's rows in full, from their sales (the merge is within one sale).
  const rids = [...new Set(pageRows.map((r) => r.rid))];
  const sales = await db.select<SaleRow>(`${RECEIVABLE_SALES_SQL} WHERE i.rowid IN (${placeholders(rids.length)})`, rids);
  const views = new Map(sales.flatMap((sale) => mergeInstallmentRows(viewsOf(sale, wanted))).map((view) => [view.place, view]));
  const data = pageRows.flatMap((outline) => {
    const view = views.get(outline.place);
    if (!view) return [];
    const { place: _place, ...rest } = view;
    return [rest];
  });
  return { data, totalCount: merged.length };
}

/** One page of the receivable cheques read from the sales ("pending", "collected" or all), by
 * due date, then payment date. */
export async function getAllCheques(
  page = 1,
  pageSize = PAGE_SIZE,
  filter: ReceivableChequeFilter | string = "all",
): Promise<PagedResult<InvoiceChequeView>> {
  return getAllChequesWith(await getDb(), page, pageSize, filter);
}
