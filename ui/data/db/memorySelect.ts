// The reads web mode understands. Queries on the catalogue, the ready-made texts, the notebook
// and the text-message history alone are run as SQL (memoryStatements.ts); any other is
// answered by the first rule, in the order below, whose text test it passes; the answer is a
// whole array unless the rule names a filter. Counting and summing queries on those other
// tables therefore answer whole arrays, whose rows lack the `total` fields the callers then
// read as 0.
import type { Row } from "./connection";
import type { MemoryTables } from "./memoryTables";
import { comparePersian } from "../format/persianCollation";
import { selectKept } from "./memoryStatements";

const ITEMS_WORD = /(?:^|[\s(,])items(?=[\s)])/;
const NOTES_WORD = /(?:^|[\s(,])notes(?=[\s)])/;

/** A filter applies only when the first value is present and not empty. */
const hasKey = (values: readonly unknown[]): boolean =>
  values.length > 0 && values[0] !== null && values[0] !== undefined && values[0] !== "";

function chequesOf(t: MemoryTables, sql: string, values: readonly unknown[]): Row[] {
  if (!hasKey(values)) return t.cheques;
  if (sql.includes("WHERE id = ?")) return t.cheques.filter((c) => c.id === values[0]);
  if (sql.includes("WHERE expenseId = ?") && sql.includes("sourceType")) {
    return t.cheques.filter((c) => c.expenseId === values[0] && c.sourceType === "expense");
  }
  return t.cheques;
}

function paymentsOf(t: MemoryTables, sql: string, values: readonly unknown[]): Row[] {
  if (!hasKey(values)) return t.expense_payments;
  if (sql.includes("WHERE expenseId = ?")) return t.expense_payments.filter((p) => p.expenseId === values[0]);
  if (sql.includes("WHERE id = ?")) return t.expense_payments.filter((p) => p.id === values[0]);
  return t.expense_payments;
}

/** One party's ledger rows when the query names the party alone ("WHERE <column> = ?"). */
function partyRows(rows: Row[], column: string, sql: string, values: readonly unknown[]): Row[] {
  if (!hasKey(values) || !new RegExp(`WHERE ${column} = \\?\\s*$`).test(sql)) return rows;
  return rows.filter((row) => row[column] === values[0]);
}

const RULES: readonly [test: (sql: string) => boolean, answer: (t: MemoryTables, sql: string, values: readonly unknown[]) => Row[]][] = [
  [(sql) => sql.includes("sms_history"), (t) => t.sms_history],
  [(sql) => sql.includes("expense_payments"), paymentsOf],
  [
    (sql) => sql.includes("expenses"),
    (t, sql, values) => (hasKey(values) && sql.includes("WHERE id = ?") ? t.expenses.filter((e) => e.id === values[0]) : t.expenses),
  ],
  [(sql) => sql.includes("customer_ledger"), (t, sql, values) => partyRows(t.customer_ledger, "customerId", sql, values)],
  [(sql) => sql.includes("supplier_ledger"), (t, sql, values) => partyRows(t.supplier_ledger, "supplierId", sql, values)],
  [(sql) => sql.includes("personal_notes"), (t) => t.personal_notes],
  [(sql) => sql.includes("FROM cheques"), chequesOf],
  [(sql) => ITEMS_WORD.test(sql) || sql.includes("FROM items"), (t) => t.items],
  [(sql) => NOTES_WORD.test(sql) || sql.includes("FROM notes"), (t) => t.notes],
  [(sql) => sql.includes("customers"), (t) => t.customers],
  [(sql) => sql.includes("suppliers"), (t) => t.suppliers],
  [(sql) => sql.includes("invoices"), (t) => t.invoices],
  [(sql) => sql.includes("purchases"), (t) => t.purchases],
];

// "ORDER BY <column> COLLATE fa [ASC|DESC]": the one ordering web mode honours, by the same
// Persian rule as the host's collation (the column may carry a table alias).
const PERSIAN_ORDER = /\bORDER\s+BY\s+(?:\w+\.)?(\w+)\s+COLLATE\s+fa\b(?:\s+(ASC|DESC)\b)?/i;

function inPersianOrder(rows: Row[], sql: string): Row[] {
  const order = PERSIAN_ORDER.exec(sql);
  if (!order) return rows;
  const column = order[1]!;
  const sign = order[2]?.toUpperCase() === "DESC" ? -1 : 1;
  const textOf = (row: Row): string => (row[column] === null || row[column] === undefined ? "" : String(row[column]));
  return [...rows].sort((a, b) => sign * comparePersian(textOf(a), textOf(b)));
}

/** The rows a query answers: copies, so a caller changing them changes no table. */
export function selectFromMemory(tables: MemoryTables, sql: string, values: readonly unknown[]): Row[] {
  const kept = selectKept(tables, sql, values);
  if (kept) return kept;
  const rule = RULES.find(([test]) => test(sql));
  return rule ? inPersianOrder(rule[1](tables, sql, values), sql).map((row) => ({ ...row })) : [];
}
