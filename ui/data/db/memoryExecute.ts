// The writes web mode understands. Writes on the catalogue, the ready-made texts, the notebook
// and the text-message history are run as SQL (memoryStatements.ts); any other statement is
// recognised by plain tests on its text, in the order below, and the first rule that applies
// is the only one used. Every other statement is only logged.
import type { ExecuteResult, Row } from "./connection";
import type { MemoryTables } from "./memoryTables";
import { insertedRow, setAssignments, storedValue } from "./memorySql";
import { executeKept } from "./memoryStatements";
import { columnsOf, subsetOf } from "./tables";

// The positional reading of statements that name no columns: the tables' own column lists.
const CHEQUE_FIELDS = subsetOf("cheques", "expenseCheque");
const EXPENSE_FIELDS = columnsOf("expenses");
const EXPENSE_PAYMENT_FIELDS = columnsOf("expense_payments");
const SMS_HISTORY_FIELDS = columnsOf("sms_history");
const LEDGERS = ["customer_ledger", "supplier_ledger"] as const;

const changed = (rowsAffected: number): ExecuteResult => ({ rowsAffected, lastInsertId: 0 });

/** Removes the rows that match, in place; answers how many went. */
function removeWhere(rows: Row[], match: (row: Row) => boolean): number {
  let kept = 0;
  const before = rows.length;
  for (const row of rows) if (!match(row)) rows[kept++] = row;
  rows.length = kept;
  return before - kept;
}

function assign(row: Row | undefined, assignments: readonly { column: string; value: unknown }[]): number {
  if (!row) return 0;
  for (const { column, value } of assignments) row[column] = value;
  return 1;
}

const byId = (rows: readonly Row[], id: unknown): Row | undefined => rows.find((row) => row.id === id);

type Rule = (tables: MemoryTables, sql: string, values: readonly unknown[]) => ExecuteResult;

const RULES: readonly [test: (sql: string) => boolean, rule: Rule][] = [
  [
    (sql) => sql.includes("INSERT INTO cheques"),
    (t, sql, values) => {
      t.cheques.push(insertedRow(sql, values, CHEQUE_FIELDS));
      return changed(1);
    },
  ],
  [
    (sql) => sql.includes("UPDATE cheques"),
    (t, sql, values) => {
      const { assignments } = setAssignments(sql, values);
      const cheque = byId(t.cheques, values[values.length - 1]);
      return changed(
        assign(
          cheque,
          assignments.filter((a) => a.column !== "updatedAt"),
        ),
      );
    },
  ],
  [
    (sql) => sql.includes("DELETE FROM cheques"),
    (t, sql, values) => {
      if (sql.includes("WHERE expenseId = ?") && sql.includes("sourceType")) {
        return changed(removeWhere(t.cheques, (c) => c.expenseId === values[0] && c.sourceType === "expense"));
      }
      if (sql.includes("WHERE id = ?")) return changed(removeWhere(t.cheques, (c) => c.id === values[0]));
      return changed(0);
    },
  ],
  [
    (sql) => sql.includes("INSERT INTO expenses"),
    (t, sql, values) => {
      t.expenses.push(insertedRow(sql, values, EXPENSE_FIELDS));
      return changed(1);
    },
  ],
  [
    (sql) => sql.includes("INSERT INTO expense_payments"),
    (t, sql, values) => {
      t.expense_payments.push(insertedRow(sql, values, EXPENSE_PAYMENT_FIELDS));
      return changed(1);
    },
  ],
  [
    (sql) => sql.includes("UPDATE expenses"),
    (t, sql, values) => {
      // The id is the first value after those of the SET clause.
      const { assignments, used } = setAssignments(sql, values);
      return changed(assign(byId(t.expenses, values[used]), assignments));
    },
  ],
  [
    (sql) => sql.includes("UPDATE expense_payments"),
    (t, sql, values) => {
      const payment = byId(t.expense_payments, values[1]);
      const column = sql.includes("SET isSubmitted") ? "isSubmitted" : "dueDate";
      return changed(assign(payment, [{ column, value: storedValue(values[0]) }]));
    },
  ],
  [
    (sql) => sql.includes("DELETE FROM expense_payments"),
    (t, sql, values) => {
      const field = sql.includes("WHERE expenseId") ? "expenseId" : "id";
      return changed(removeWhere(t.expense_payments, (p) => p[field] === values[0]));
    },
  ],
  [
    (sql) => sql.includes("DELETE FROM expenses"),
    (t, _sql, values) => {
      const removed = removeWhere(t.expenses, (e) => e.id === values[0]);
      removeWhere(t.expense_payments, (p) => p.expenseId === values[0]);
      return changed(removed);
    },
  ],
  [
    (sql) => sql.includes("INSERT INTO sms_history"),
    (t, sql, values) => {
      // Newest first, as the history is read.
      t.sms_history.unshift(insertedRow(sql, values, SMS_HISTORY_FIELDS));
      return changed(1);
    },
  ],
  [
    (sql) => sql.includes("DELETE FROM sms_history"),
    (t, sql, values) => {
      if (sql.includes("WHERE id = ?")) return changed(removeWhere(t.sms_history, (row) => row.id === values[0]));
      return changed(removeWhere(t.sms_history, () => true));
    },
  ],
  // The ledgers keep their rows (added, changed or removed one at a time, or emptied), so a
  // party's ledger reads in web mode as it does on the host.
  ...LEDGERS.flatMap((ledger): [test: (sql: string) => boolean, rule: Rule][] => [
    [
      (sql) => sql.includes(`INSERT INTO ${ledger} (`),
      (t, sql, values) => {
        t[ledger].push(insertedRow(sql, values, columnsOf(ledger)));
        return changed(1);
      },
    ],
    [
      (sql) => sql.includes(`UPDATE ${ledger} SET`) && /WHERE id = \?\s*$/.test(sql),
      (t, sql, values) => {
        const { assignments, used } = setAssignments(sql, values);
        return changed(assign(byId(t[ledger], values[used]), assignments));
      },
    ],
    [
      (sql) => sql.includes(`DELETE FROM ${ledger}`),
      (t, sql, values) => {
        if (sql.includes("WHERE id = ?")) return changed(removeWhere(t[ledger], (row) => row.id === values[0]));
        if (/DELETE FROM \w+\s*$/.test(sql)) return changed(removeWhere(t[ledger], () => true));
        return changed(0);
      },
    ],
  ]),
];

/** Applies a write to the tables; a statement no rule knows is logged and changes nothing. */
export function executeInMemory(tables: MemoryTables, sql: string, values: readonly unknown[]): ExecuteResult {
  const kept = executeKept(tables, sql, values);
  if (kept) return kept;
  for (const [test, rule] of RULES) if (test(sql)) return rule(tables, sql, values);
  console.log("[Mock DB Execute]", sql, values);
  return changed(0);
}
