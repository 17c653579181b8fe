// Files written before the kept figures existed, or whose figures fell out of step, open with
// the figures rebuilt from their documents and ledgers; a second open writes nothing.
import { describe, expect, it } from "vitest";
import type { Db } from "./db/connection";
import {
  DERIVED_SCHEMA_STEPS,
  DERIVED_STATE_TABLE,
  documentFiguresSql,
  INVOICE_LIST_COUNTS_TABLE,
  INVOICE_NUMBER_ENDINGS_TABLE,
  invoiceDebtorFlagSql,
  invoiceNumberSearchedSql,
  ledgerBalancesSql,
  numberEndingsSql,
  TOTALS_TABLES,
} from "./db/derivedSchema";
import { CHEQUE_FOLLOW_UP_TABLE, chequeFollowUpRowsSql, FOLLOW_UP_TABLES, FOLLOWED_TABLES, followUpRowsSql } from "./db/followUpSchema";
import { closeDb, getDb } from "./db/sharedConnection";
import { getInvoiceStatsWith, recomputeInvoiceStatsWith } from "./invoices/invoiceStats";
import { getBalancesSummaryWith } from "./ledger/partyBalances";
import { useHost } from "./testing/hostFixture";
import { saleRowsKeptAndRecomputed } from "./testing/saleLineChecks";
import { SALE_LINE_MONTHS_TABLE, SALE_LINE_READ_INDEX_STEPS } from "./db/saleLineSchema";
import { schemaObjects } from "./db/schemaVersion";

useHost();

async function reopen(): Promise<Db> {
  await closeDb();
  return getDb();
}

/** Removes every derived table, index and trigger: the shape of a file of an earlier release. */
async function dropDerived(db: Db): Promise<void> {
  for (const step of [...DERIVED_SCHEMA_STEPS].reverse()) {
    if (step.kind !== "statement") continue;
    const made = /CREATE (TABLE|INDEX|TRIGGER) IF NOT EXISTS (\w+)/.exec(step.sql);
    if (made) await db.execute(`DROP ${made[1]} IF EXISTS ${made[2]}`);
  }
}

/** Documents and ledger rows written as an earlier release wrote them: plain rows, no figures. */
async function writeOldBook(db: Db, tag: string): Promise<void> {
  const doc = (total: number, paid: number, dueDate?: string) =>
    JSON.stringify({
      items: [{ description: "کالای قدیم", quantity: 2, unitPrice: total / 2 }],
      calculations: { total, actualPaid: paid, debt: total - paid },
      ...(dueDate ? { dueDate } : {}),
    });
  const rows: [string, string, string, number, string][] = [
    ["00011", "IRT", "۱۴۰۳/۰۱/۰۱", 1, doc(1000.5, 1000.5)],
    ["00012", "IRT", "۱۴۰۳/۰۱/۰۲", 0, doc(250.25, 50)],
    ["00013", "USD", "1403/01/03", 0, doc(10.1, 0, "۱۴۰۳/۰۲/۰۱")],
    ["00014", "", "۱۴۰۳/۰۱/۰۴", 0, "{not json"],
  ];
  await db.execute(`INSERT OR IGNORE INTO customers (id, name, data) VALUES ('old-${tag}', 'مشتری قدیم', '{}')`);
  for (const [number, currency, date, paid, data] of rows) {
    const id = `${tag}-${number}`;
    await db.execute(
      "INSERT INTO invoices (id, invoiceNumber, customerId, issueDate, currency, isPaid, data) VALUES (?, ?, ?, ?, ?, ?, ?)",
      [id, number, `old-${tag}`, date, currency, paid, data],
    );
    await db.execute(
      "INSERT INTO customer_ledger (id, customerId, date, tdate, type, amount, currency, reference_id, description) VALUES (?, ?, ?, '1', 'invoice', ?, ?, ?, '')",
      [`l-${id}`, `old-${tag}`, date, 100 + Number(number), currency, id],
    );
  }
  // A cheque written by hand, due and pending.
  await db.execute(
    "INSERT INTO cheques (id, status, number, dueDate, date, amount, currency) VALUES (?, 'pending', '12', ?, ?, 500, 'IRT')",
    [`ch-${tag}`, "۱۴۰۳/۰۲/۱۰", "1403/01/05"],
  );
  await db.execute("INSERT OR IGNORE INTO suppliers (id, name, data) VALUES ('s-old', 'تامین قدیم', '{}')");
  await db.execute(
    "INSERT INTO supplier_ledger (id, supplierId, date, tdate, type, amount, currency, reference_id, description) VALUES (?, 's-old', '', '1', 'purchase', 75.5, 'IRT', NULL, '')",
    [`sl-${tag}`],
  );
}

async function expectRebuilt(db: Db, when: string): Promise<void> {
  for (const table of ["invoices", "purchases"] as const) {
    expect(await db.select(`SELECT * FROM ${TOTALS_TABLES[table]} ORDER BY currency`), `${when}: ${table}`).toEqual(
      await db.select(`SELECT * FROM (${documentFiguresSql("x", `${table} x`)}) ORDER BY currency`),
    );
  }
  for (const [ledger, table, party] of [
    ["customer_ledger", "customer_ledger_balances", "customerId"],
    ["supplier_ledger", "supplier_ledger_balances", "supplierId"],
  ] as const) {
    expect(
      await db.select(`SELECT ${party} AS partyId, currency, balance, entries FROM ${table} ORDER BY 1, 2`),
      `${when}: ${ledger}`,
    ).toEqual(await db.select(`SELECT * FROM (${ledgerBalancesSql(ledger, "x", `${ledger} x`)}) ORDER BY 1, 2`));
  }
  expect(await getInvoiceStatsWith(db), `${when}: statistics`).toEqual(await recomputeInvoiceStatsWith(db));
  expect(await db.select(`SELECT debtor, documents FROM ${INVOICE_LIST_COUNTS_TABLE} ORDER BY 1`), `${when}: list counts`).toEqual(
    await db.select(`SELECT ${invoiceDebtorFlagSql()} AS debtor, COUNT(*) AS documents FROM invoices GROUP BY 1 ORDER BY 1`),
  );
  expect(await db.select(`SELECT ending, docRowid FROM ${INVOICE_NUMBER_ENDINGS_TABLE} ORDER BY 1, 2`), `${when}: number endings`).toEqual(
    await db.select(
      `SELECT * FROM (${numberEndingsSql(`SELECT rowid AS rid, ${invoiceNumberSearchedSql()} AS searched FROM invoices`)}) ORDER BY 1, 2`,
    ),
  );
  for (const table of FOLLOWED_TABLES) {
    expect(
      await db.select(`SELECT docRowid AS rid, hasDue, dayNum FROM ${FOLLOW_UP_TABLES[table]} ORDER BY 1`),
      `${when}: follow-up days of ${table}`,
    ).toEqual(await db.select(`SELECT * FROM (${followUpRowsSql("x", `${table} x`)}) ORDER BY 1`));
  }
  expect(
    await db.select(`SELECT chequeRowid AS rid, dayNum, paidNumber FROM ${CHEQUE_FOLLOW_UP_TABLE} ORDER BY 1`),
    `${when}: due days of the cheques`,
  ).toEqual(await db.select(`SELECT * FROM (${chequeFollowUpRowsSql("x", "cheques x")}) ORDER BY 1`));
  const sales = await saleRowsKeptAndRecomputed(db);
  // Every invoice of the old book has a line.
  const [invoices] = await db.select<{ n: number }>("SELECT COUNT(*) AS n FROM invoices WHERE json_valid(data)");
  expect(sales.find(([what]) => what === "sold lines")?.[1].length, `${when}: sold lines kept`).toBe(Number(invoices?.n));
  for (const [what, kept, recomputed] of sales) expect(kept, `${when}: ${what}`).toEqual(recomputed);
  // The report's read index goes with the sold lines' table and is made again with it.
  const readIndexes = schemaObjects(SALE_LINE_READ_INDEX_STEPS);
  const present = await db.select<{ name: string }>(
    `SELECT name FROM sqlite_master WHERE type = 'index' AND name IN (SELECT value FROM json_each(?)) ORDER BY name`,
    [JSON.stringify(readIndexes)],
  );
  expect(
    present.map((row) => row.name),
    `${when}: read indexes`,
  ).toEqual([...readIndexes].sort());
}

/** Figures that no longer match their rows, as another program writing without the triggers
 * would leave them. */
async function unsettleFigures(db: Db): Promise<void> {
  await db.execute(`UPDATE ${TOTALS_TABLES.invoices} SET documents = documents + 1`);
  await db.execute("UPDATE customer_ledger_balances SET entries = entries + 1, balance = balance + 7");
  // The same count of invoices, one of them counted on the wrong side.
  await db.execute(`UPDATE ${INVOICE_LIST_COUNTS_TABLE} SET documents = documents + (CASE debtor WHEN 0 THEN 1 ELSE -1 END)`);
  await db.execute(`DELETE FROM ${INVOICE_NUMBER_ENDINGS_TABLE} WHERE ending = (SELECT MIN(ending) FROM ${INVOICE_NUMBER_ENDINGS_TABLE})`);
  await db.execute(`DELETE FROM ${FOLLOW_UP_TABLES.invoices} WHERE docRowid = (SELECT MAX(docRowid) FROM ${FOLLOW_UP_TABLES.invoices})`);
  await db.execute(`DELETE FROM ${CHEQUE_FOLLOW_UP_TABLE}`);
  await db.execute(`UPDATE ${SALE_LINE_MONTHS_TABLE} SET lines = lines + 1`);
}

const CASES: readonly [string, (db: Db, tag: string) => Promise<void>][] = [
  [
    "a file of an earlier release, without the kept figures",
    async (db, tag) => {
      await dropDerived(db);
      await writeOldBook(db, tag);
    },
  ],
  [
    "figures left behind when the documents' tables were dropped and made again (a reset)",
    async (db, tag) => {
      await writeOldBook(db, tag);
      await db.execute("DROP TABLE invoices");
      await db.execute("DROP TABLE customer_ledger");
      await db.execute(
        "CREATE TABLE invoices (id TEXT PRIMARY KEY, invoiceNumber TEXT, customerId TEXT, issueDate TEXT, currency TEXT, isPaid INTEGER, data TEXT)",
      );
    },
  ],
  [
    "a file whose figures were marked in step by other rules",
    async (db, tag) => {
      await writeOldBook(db, tag);
      await unsettleFigures(db);
      await db.execute(`UPDATE ${DERIVED_STATE_TABLE} SET fingerprint = fingerprint + 1`);
    },
  ],
  [
    "a file kept before the yearly sums and the monthly costs, its sold lines in step",
    async (db, tag) => {
      await writeOldBook(db, tag);
      await db.execute("INSERT INTO items (id, name, buyPrice) VALUES (?, 'کالای نو', 300)", [`item-${tag}`]);
      const line = { orgId: `item-${tag}`, description: "کالای نو", quantity: 3, unitPrice: 400 };
      await db.execute(
        "INSERT INTO invoices (id, invoiceNumber, customerId, issueDate, currency, isPaid, data) VALUES (?, '00015', NULL, '۱۴۰۳/۰۲/۰۲', 'IRT', 1, ?)",
        [`${tag}-00015`, JSON.stringify({ items: [line], calculations: { total: 1200 } })],
      );
      for (const name of schemaObjects(DERIVED_SCHEMA_STEPS).filter((n) => /^sale_(line_years|month_costs)/.test(n))) {
        const kind = /_(insert|delete|update|first_month)$/.test(name) ? "TRIGGER" : "TABLE";
        await db.execute(`DROP ${kind} IF EXISTS ${name}`);
      }
    },
  ],
  [
    "a file whose schema is sent again (an index gone) with figures out of step",
    async (db, tag) => {
      await writeOldBook(db, tag);
      await unsettleFigures(db);
      await db.execute("DROP INDEX idx_invoices_customer");
    },
  ],
];

describe("opening a file whose kept figures are missing or out of step", () => {
  it.each(CASES)("%s: rebuilds them, and a second open writes nothing", async (_name, prepare) => {
    const tag = crypto.randomUUID().slice(0, 8);
    await prepare(await getDb(), tag);
    const opened = await reopen();
    await expectRebuilt(opened, "after the first open");
    const summary = await getBalancesSummaryWith(opened, "customer");
    const again = await reopen();
    // A fresh connection: its change count covers exactly what this opening wrote.
    expect(await again.select("SELECT total_changes() AS n")).toEqual([{ n: 0 }]);
    await expectRebuilt(again, "after the second open");
    expect(await getBalancesSummaryWith(again, "customer")).toEqual(summary);
  });
});
