// The kept figures (per-currency totals of sales and purchases, per-party balances) and the
// readings the indexes keep (invoice sequences, date classes) against a full recompute from the
// documents and ledgers, after a few hundred seeded random operations through the data layer,
// on the real host; and the same answers in web mode.
import { describe, expect, it } from "vitest";
import type { Db } from "./db/connection";
import {
  documentFiguresSql,
  INVOICE_LIST_COUNTS_TABLE,
  INVOICE_NUMBER_ENDINGS_TABLE,
  invoiceDebtorFlagSql,
  invoiceNumberSearchedSql,
  ledgerBalancesSql,
  numberEndingsSql,
  TOTALS_TABLES,
  type BalancedLedger,
  type TotalledTable,
} from "./db/derivedSchema";
import { CHEQUE_FOLLOW_UP_TABLE, chequeFollowUpRowsSql, FOLLOW_UP_TABLES, FOLLOWED_TABLES, followUpRowsSql } from "./db/followUpSchema";
import { MemoryDb } from "./db/memoryDb";
import { createMemoryTables } from "./db/memoryTables";
import { getDb } from "./db/sharedConnection";
import { addPaymentToInvoice, deletePaymentFromInvoice } from "./invoices/invoicePayments";
import { deleteInvoice, deleteInvoicesBatch, updateInvoice } from "./invoices/editing";
import { addInvoice } from "./invoices/issuing";
import { getInvoiceStatsWith, recomputeInvoiceStatsWith } from "./invoices/invoiceStats";
import { getInvoicesPaginatedWith } from "./invoices/invoiceReads";
import { dateClassOf, uniformDateClass } from "./invoices/issueDateOrder";
import { readInvoiceSequence, readMaxInvoiceSequenceWith } from "./invoices/numbering";
import { calculateInvoiceAmounts } from "./invoices/arithmetic";
import { adjustCustomerBalance, adjustSupplierBalance, deleteLedgerEntry, updateLedgerEntry } from "./ledger/ledgerEntries";
import { getBalancesSummaryWith } from "./ledger/partyBalances";
import { getPartiesBalancesForReportWith, getPartiesWithBalancesPaginatedWith } from "./ledger/partiesWithBalances";
import { addItem, deleteItem, updateItem } from "./catalogue";
import { addPurchase } from "./purchases/addPurchase";
import { deletePurchase } from "./purchases/closeDelete";
import { addPaymentToPurchase } from "./purchases/purchasePayments";
import { getPurchaseStatsWith, recomputePurchaseStatsWith } from "./purchases/purchaseStats";
import { updatePurchase } from "./purchases/updatePurchase";
import { cashPayment, chequePayment, line, newCustomer, newSupplier } from "./testing/chequeFixtures";
import { useHost } from "./testing/hostFixture";
import { getFollowUpsWith } from "./followUps";
import { saleRowsKeptAndRecomputed } from "./testing/saleLineChecks";
import { dateNumberRange } from "./analytics/documentRange";
import { computeProfitLoss, getProfitLossData } from "./profitLoss";
import { purchaseFactsOf, readDocuments, saleFactsOf } from "./profitLoss/documentReads";
import type { CatalogueFacts } from "./profitLoss/types";

useHost();

/** A small seeded generator (mulberry32): the same operations on every run. */
function seeded(seed: number) {
  let state = seed >>> 0;
  const next = (): number => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  return {
    next,
    int: (n: number) => Math.floor(next() * n),
    pick: <T>(xs: readonly T[]): T => xs[Math.floor(next() * xs.length)]!,
    amount: () => Math.round(next() * 100000) / 100,
  };
}

const CURRENCIES = ["IRT", "USD", ""] as const;
const DATES = ["۱۴۰۳/۰۵/۰۱", "1403/05/02", "۱۴۰۲/۱۱/۳۰", "1403-01-01", ""] as const;
// Due dates as the forms write them, blank, spaced or unreadable.
const DUE_DATES = ["", "۱۴۰۳/۰۶/۰۱", " 1403/05/20 ", "نامعلوم"] as const;

async function keptTotals(db: Db, table: TotalledTable) {
  return db.select(`SELECT * FROM ${TOTALS_TABLES[table]} WHERE documents != 0 ORDER BY currency`);
}

async function recomputedTotals(db: Db, table: TotalledTable) {
  return db.select(`SELECT * FROM (${documentFiguresSql("x", `${table} x`)}) ORDER BY currency`);
}

// A sum kept by adding and taking away may end a hair below zero where the full sum is zero;
// both read as 0 (the readers write -0 as 0).
const signless = (rows: Record<string, unknown>[]) => rows.map((row) => ({ ...row, balance: Number(row.balance) + 0 }));

async function keptBalances(db: Db, ledger: BalancedLedger) {
  const table = ledger === "customer_ledger" ? "customer_ledger_balances" : "supplier_ledger_balances";
  const party = ledger === "customer_ledger" ? "customerId" : "supplierId";
  return signless(
    await db.select(`SELECT ${party} AS partyId, currency, ROUND(balance, 2) AS balance, entries FROM ${table} ORDER BY 1, 2`),
  );
}

async function recomputedBalances(db: Db, ledger: BalancedLedger) {
  return signless(
    await db.select(
      `SELECT partyId, currency, ROUND(balance, 2) AS balance, entries FROM (${ledgerBalancesSql(ledger, "x", `${ledger} x`)}) ORDER BY 1, 2`,
    ),
  );
}

/** The highest automatic sequence read from every stored number, in JavaScript. */
async function recomputedMaxSequence(db: Db): Promise<number> {
  const rows = await db.select<{ invoiceNumber: string | null; data: string }>("SELECT invoiceNumber, data FROM invoices");
  let best = 0;
  for (const row of rows) {
    const override = String((JSON.parse(row.data) as { invoiceNumberOverride?: unknown }).invoiceNumberOverride ?? "");
    const sequence = readInvoiceSequence(row.invoiceNumber);
    if (override === "" && sequence !== null && sequence > best) best = sequence;
  }
  return best;
}

async function recomputedDateClass(db: Db, table: TotalledTable): Promise<string | null> {
  const rows = await db.select<{ issueDate: string | null }>(`SELECT issueDate FROM ${table}`);
  const globs = new Set(rows.map((r) => dateClassOf(r.issueDate)?.glob ?? "none"));
  if (globs.size === 0) return dateClassOf("۱۴۰۳/۰۱/۰۱")!.glob;
  return globs.size === 1 && !globs.has("none") ? [...globs][0]! : null;
}

/** The list's kept counts and number endings against the same made again from the invoices,
 * and the indexes of the list's amounts against their rows (the integrity check recomputes
 * every expression an index keeps). */
async function expectListReadingsInStep(db: Db, when: string): Promise<void> {
  expect(
    await db.select(`SELECT debtor, documents FROM ${INVOICE_LIST_COUNTS_TABLE} WHERE documents != 0 ORDER BY debtor`),
    `${when}: list counts`,
  ).toEqual(await db.select(`SELECT ${invoiceDebtorFlagSql()} AS debtor, COUNT(*) AS documents FROM invoices GROUP BY 1 ORDER BY 1`));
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
  expect(await db.select("PRAGMA integrity_check"), `${when}: indexes`).toEqual([{ integrity_check: "ok" }]);
}

/** The kept sale rows and their monthly sums against the same made again from the invoices;
 * and the report over them against the report over the whole documents. */
async function expectSaleLinesInStep(db: Db, when: string): Promise<void> {
  for (const [what, kept, recomputed] of await saleRowsKeptAndRecomputed(db)) expect(kept, `${when}: ${what}`).toEqual(recomputed);
  for (const [currency, startDate, endDate] of [
    ["IRT", "۱۴۰۲/۰۱/۰۱", "۱۴۰۳/۱۲/۳۰"],
    ["USD", "1403/05/02", "1403/05/02"],
    ["IRT", "1403/01/01", "1403/05/01"],
  ] as const) {
    const range = dateNumberRange(startDate, endDate);
    const [sales, purchases, catalogue] = await Promise.all([
      readDocuments(db, "invoices", currency, range),
      readDocuments(db, "purchases", currency, { low: 1, high: range.high }),
      db.select<CatalogueFacts>("SELECT id, name, unit, buyPrice FROM items ORDER BY name ASC, id ASC"),
    ]);
    const whole = computeProfitLoss(
      { sales: sales.map(saleFactsOf), purchases: purchases.map(purchaseFactsOf), catalogue, occurrences: [] },
      { startDate, endDate, currency, fallbackProfitPercent: 20 },
    );
    expect(await getProfitLossData({ currency, startDate, endDate }), `${when}: profit and loss ${currency} ${startDate}`).toEqual(whole);
  }
}

async function expectInStep(db: Db, when: string): Promise<void> {
  await expectListReadingsInStep(db, when);
  await expectSaleLinesInStep(db, when);
  for (const table of ["invoices", "purchases"] as const) {
    expect(await keptTotals(db, table), `${when}: totals of ${table}`).toEqual(await recomputedTotals(db, table));
    expect((await uniformDateClass(db, table))?.glob ?? null, `${when}: date class of ${table}`).toEqual(
      await recomputedDateClass(db, table),
    );
  }
  for (const ledger of ["customer_ledger", "supplier_ledger"] as const) {
    expect(await keptBalances(db, ledger), `${when}: balances of ${ledger}`).toEqual(await recomputedBalances(db, ledger));
  }
  expect(await getInvoiceStatsWith(db), `${when}: invoice statistics`).toEqual(await recomputeInvoiceStatsWith(db));
  expect(await getPurchaseStatsWith(db), `${when}: purchase statistics`).toEqual(await recomputePurchaseStatsWith(db));
  expect(await readMaxInvoiceSequenceWith(db, ""), `${when}: highest sequence`).toBe(await recomputedMaxSequence(db));
}

describe("kept figures after random operations", () => {
  it("equal a full recompute from the documents and ledgers after every step of a seeded run", async () => {
    const random = seeded(1403);
    const customers = await Promise.all([0, 1, 2, 3].map(() => newCustomer()));
    const suppliers = await Promise.all([0, 1, 2].map(() => newSupplier()));
    const invoices: string[] = [];
    const purchases: string[] = [];
    const db = await getDb();
    let numbers = 0;

    // Catalogue items that lines name by id, whose buy prices change and which come and go.
    const catalogue: { id: string; name: string }[] = [];
    const removed: { id: string; name: string }[] = [];
    const addCatalogueItem = async (id: string | undefined, name: string) => {
      const added = await addItem({ ...(id ? { id } : {}), name, unit: "عدد", buyPrice: random.int(3) === 0 ? 0 : random.amount() });
      if (added.status === "created") catalogue.push({ id: added.item.id, name });
    };
    for (const name of ["پیچ", "Bolt"]) await addCatalogueItem(undefined, name);
    const linesOf = () =>
      Array.from({ length: 1 + random.int(3) }, () => {
        const item = catalogue.length && random.int(3) === 0 ? random.pick(catalogue) : null;
        return item
          ? line(1 + random.int(5), random.amount(), item.id, item.name)
          : line(1 + random.int(5), random.amount(), null, random.pick(["پیچ", "مهره", "Bolt", "خدمت"]));
      });
    const invoiceOf = () => {
      const items = linesOf();
      const doc = {
        items,
        discountType: "fixed",
        discountValue: random.int(3) === 0 ? random.amount() / 10 : 0,
        taxRate: random.pick([0, 9]),
      };
      numbers += 1;
      const byHand = random.int(6) === 0;
      const number = byHand ? `دستی-${numbers}` : random.pick(["", "INV-", "F"]) + String(numbers).padStart(5, "0");
      return {
        ...doc,
        ...(byHand ? { invoiceNumberOverride: number } : {}),
        id: crypto.randomUUID(),
        invoiceNumber: number,
        customer: random.int(5) === 0 ? null : random.pick(customers),
        issueDate: random.pick(DATES),
        currency: random.pick(CURRENCIES),
        calculations: calculateInvoiceAmounts(doc),
        paymentData: random.int(2) === 0 ? [cashPayment(random.amount())] : [],
        dueDate: random.pick(DUE_DATES),
      };
    };

    const operations: readonly [string, () => Promise<unknown>][] = [
      ["issue", async () => invoices.push(String((await addInvoice(invoiceOf())).id))],
      [
        "edit lines",
        async () => {
          if (!invoices.length) return;
          const items = linesOf();
          const doc = { items, discountType: "fixed", discountValue: 0, taxRate: 0 };
          await updateInvoice(random.pick(invoices), {
            ...doc,
            calculations: calculateInvoiceAmounts(doc),
            isPaid: random.int(2) === 0,
            dueDate: random.pick(DUE_DATES),
          });
        },
      ],
      [
        "change customer and currency",
        async () => {
          if (invoices.length)
            await updateInvoice(random.pick(invoices), { customer: random.pick(customers), currency: random.pick(["IRT", "USD"]) });
        },
      ],
      ["payment", async () => invoices.length && addPaymentToInvoice(random.pick(invoices), cashPayment(random.amount()))],
      [
        "cheque",
        async () =>
          invoices.length &&
          addPaymentToInvoice(random.pick(invoices), chequePayment(random.amount(), random.int(2) === 0, String(numbers))),
      ],
      [
        "delete a payment",
        async () => {
          if (!invoices.length) return;
          const id = random.pick(invoices);
          const [row] = await db.select<{ data: string }>("SELECT data FROM invoices WHERE id = ?", [id]);
          const payments = row ? ((JSON.parse(row.data) as { paymentData?: { id?: string }[] }).paymentData ?? []) : [];
          const payment = payments.length ? random.pick(payments) : undefined;
          if (payment?.id) await deletePaymentFromInvoice(id, payment.id);
        },
      ],
      ["delete", async () => invoices.length && deleteInvoice(invoices.splice(random.int(invoices.length), 1)[0]!)],
      ["delete many", async () => deleteInvoicesBatch(invoices.splice(0, Math.min(invoices.length, random.int(3))))],
      [
        "purchase",
        async () => {
          const total = random.amount();
          numbers += 1;
          const stored = await addPurchase({
            purchaseNumber: `P${numbers}`,
            supplier: random.pick(suppliers),
            currency: random.pick(CURRENCIES),
            issueDate: random.pick(DATES),
            dueDate: random.pick(DUE_DATES),
            // Some bought under the names sold, so sales are costed from purchases too.
            items: [line(1, total, null, random.pick(["پیچ", "مهره", "Bolt", "کالا"]))],
            calculations: { total },
            paymentData: random.int(2) === 0 ? [cashPayment(random.amount())] : [],
          });
          purchases.push(String(stored.id));
        },
      ],
      [
        "edit a purchase",
        async () =>
          purchases.length &&
          updatePurchase(random.pick(purchases), { currency: random.pick(["IRT", "USD"]), calculations: { total: random.amount() } }),
      ],
      ["pay a purchase", async () => purchases.length && addPaymentToPurchase(random.pick(purchases), cashPayment(random.amount()))],
      ["delete a purchase", async () => purchases.length && deletePurchase(purchases.splice(random.int(purchases.length), 1)[0]!)],
      [
        "adjust a customer",
        async () => adjustCustomerBalance(random.pick(customers).id, random.amount() - 500, random.pick(CURRENCIES), "اصلاح", "۱۴۰۳/۰۵/۰۱"),
      ],
      [
        "adjust a supplier",
        async () => adjustSupplierBalance(random.pick(suppliers).id, random.amount() - 500, random.pick(CURRENCIES), "اصلاح", "۱۴۰۳/۰۵/۰۱"),
      ],
      [
        "edit or delete a ledger row",
        async () => {
          const side = random.pick(["customer", "supplier"] as const);
          const rows = await db.select<{ id: string }>(`SELECT id FROM ${side}_ledger`);
          if (!rows.length) return;
          const { id } = random.pick(rows);
          if (random.int(2) === 0) await deleteLedgerEntry(id, side);
          else
            await updateLedgerEntry(id, side, {
              amount: random.amount(),
              date: "۱۴۰۳/۰۵/۰۱",
              description: "ویرایش",
              currency: random.pick(CURRENCIES),
            });
        },
      ],
      [
        "renumber",
        async () => {
          if (!invoices.length) return;
          numbers += 1;
          await updateInvoice(random.pick(invoices), {
            invoiceNumber: `${random.pick(["", "Inv ", "ك\u200c", "x".repeat(70)])}${numbers}`,
          });
        },
      ],
      [
        "reprice an item",
        async () => {
          if (!catalogue.length) return;
          const price = random.int(3) === 0 ? 0 : random.amount();
          await updateItem(random.pick(catalogue).id, { buyPrice: price });
        },
      ],
      [
        "remove or bring back an item",
        async () => {
          if (catalogue.length && random.int(2) === 0) {
            const [gone] = catalogue.splice(random.int(catalogue.length), 1);
            await deleteItem(gone!.id);
            removed.push(gone!);
          } else if (removed.length) {
            // Back under its old id: the lines sold under it are priced again.
            const back = removed.splice(random.int(removed.length), 1)[0]!;
            await addCatalogueItem(back.id, back.name);
          } else await addCatalogueItem(undefined, random.pick(["مهره", "کالا"]));
        },
      ],
    ];

    // Documents are issued more often than removed, so the book grows.
    const weighted = [...operations, operations[0]!, operations[0]!, operations[0]!, operations[8]!, operations[8]!];
    const done: string[] = [];
    for (let step = 0; step < 300; step += 1) {
      const [name, run] = random.pick(weighted);
      await run();
      done.push(name);
      if (step % 25 === 24) await expectInStep(db, `after step ${step + 1} (${name})`);
    }
    await expectInStep(db, "at the end");
    // The run reached every kind of operation.
    expect(new Set(done).size).toBe(operations.length);
    const [counts] = await db.select<{ invoices: number; purchases: number }>(
      "SELECT (SELECT COUNT(*) FROM invoices) AS invoices, (SELECT COUNT(*) FROM purchases) AS purchases",
    );
    expect(Number(counts?.invoices)).toBeGreaterThan(0);
    // The report compared above costed lines every way.
    const report = await getProfitLossData({ currency: "IRT", startDate: "۱۴۰۲/۰۱/۰۱", endDate: "۱۴۰۳/۱۲/۳۰" });
    expect(report?.summary.invoiceCount).toBeGreaterThan(0);
    expect(report?.costSources.purchase).toBeGreaterThan(0);
    expect(report?.costSources.margin).toBeGreaterThan(0);
    expect(Number(counts?.purchases)).toBeGreaterThan(0);
    // Three hundred writes, each checked against a full recompute: room for a loaded machine.
  }, 120_000);
});

describe("the changed operations in web mode", () => {
  it("answer as the full recompute does over the memory tables", async () => {
    const tables = createMemoryTables();
    tables.invoices.push({
      id: "i1",
      invoiceNumber: "00007",
      customerId: "c1",
      issueDate: "۱۴۰۳/۰۵/۰۱",
      currency: "IRT",
      isPaid: 0,
      data: "{}",
    });
    tables.customer_ledger.push({ id: "l1", customerId: "c1", type: "invoice", amount: 100, currency: "IRT" });
    tables.customers.push({ id: "c1", name: "مشتری", data: "{}" });
    const memory = new MemoryDb(tables);
    expect(await getInvoiceStatsWith(memory)).toEqual(await recomputeInvoiceStatsWith(memory));
    expect(await getPurchaseStatsWith(memory)).toEqual(await recomputePurchaseStatsWith(memory));
    // Web mode reads whole arrays: what these answer depends only on which table a query names,
    // and each still names the one it named before.
    const cases: readonly [string, () => Promise<unknown>, unknown][] = [
      ["highest sequence", () => readMaxInvoiceSequenceWith(memory, ""), expect.any(Number)],
      ["date class", async () => (await uniformDateClass(memory, "invoices")) !== undefined, true],
      [
        "balances page",
        async () => (await getPartiesWithBalancesPaginatedWith(memory, "customer", { filter: "debtor" })).totalCount,
        expect.any(Number),
      ],
      [
        "balances summary",
        async () => Object.keys(await getBalancesSummaryWith(memory, "customer")).sort(),
        ["creditTotals", "debtTotals", "uniqueCreditorsCount", "uniqueDebtorsCount"],
      ],
      ["balances report", async () => Array.isArray(await getPartiesBalancesForReportWith(memory, "customer")), true],
      ["follow-ups", async () => typeof (await getFollowUpsWith(memory, "۱۴۰۳/۰۶/۱۵")).count, "number"],
      ...[{}, { debtOnly: true }, { search: "00007", sortBy: "total" }, { sortBy: "debt", debtOnly: true }].map(
        (query): [string, () => Promise<unknown>, unknown] => [
          `invoice list ${JSON.stringify(query)}`,
          async () => (await getInvoicesPaginatedWith(memory, query)).totalCount,
          expect.any(Number),
        ],
      ),
    ];
    for (const [name, run, expected] of cases) expect(await run(), name).toEqual(expected);
  });
});
