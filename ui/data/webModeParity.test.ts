// Web mode answers as the host does: each sequence of storage operations runs first against
// a real headless host (real SQLite), then in web mode (no bridge, the memory tables), and
// the two lists of answers must be the same once ids and time stamps are normalised.
import { afterAll, beforeAll, describe, expect, it, vi, type MockInstance } from "vitest";
import { connectBridge, disconnectBridge } from "./bridge/client";
import { closeDb, getDb } from "./db/sharedConnection";
import { startDataLayer } from "./startup";
import { getInvoiceChequeStates } from "./cheques/invoiceChequeStates";
import { startHost } from "../testing/host";
import {
  addItem,
  addItemCategory,
  applySaleStockWith,
  deleteItem,
  deleteItemCategory,
  deleteItemsBatch,
  findItemByBarcode,
  getItemCategories,
  getItems,
  getNextItemCode,
  renameItemCategory,
  saveAllItems,
  updateItem,
  updateItemQuantity,
  updateItemsCategoryBatch,
  updateItemTotalSold,
} from "./catalogue";
import { addNote, deleteNote, deleteNotesBatch, getNotes, updateNote } from "./notes";
import {
  addExpense,
  addExpensePayment,
  deleteExpense,
  deleteExpensePayment,
  getExpensePayments,
  getExpenses,
  setExpensePaymentSubmitted,
  updateExpense,
} from "./expenses";
import {
  addPersonalNote,
  deletePersonalNote,
  deletePersonalNotesBatch,
  getAllPersonalNoteTags,
  getPersonalNotesPaginated,
  updatePersonalNote,
} from "./notebook";
import { addSmsHistory, clearSmsHistory, getLastSmsInfoForCustomers, getSmsHistory } from "./sms";
import { getCustomerLedgerPage, type LedgerPage } from "./ledger";
import { addCustomer } from "./customers";

startDataLayer();

/** Collects the answers of one sequence; a failure is an answer too. */
class Answers {
  readonly list: unknown[] = [];

  async of<T>(step: Promise<T>): Promise<T | undefined> {
    try {
      const value = await step;
      this.list.push(value === undefined ? "(nothing)" : value);
      return value;
    } catch (err) {
      const message = err instanceof Error ? err.message : String(err);
      // The host wraps SQLite's message in its own words; the constraint is what must agree.
      this.list.push({ failed: /UNIQUE constraint failed: [\w.]+/.exec(message)?.[0] ?? message });
      return undefined;
    }
  }
}

const idOf = (result: unknown): string => {
  const item = (result as { item?: { id?: string }; id?: string; note?: { id?: string } } | undefined) ?? {};
  return item.item?.id ?? item.note?.id ?? item.id ?? "(none)";
};

async function emptyTables(...tables: string[]): Promise<void> {
  const db = await getDb();
  for (const table of tables) await db.execute(`DELETE FROM ${table}`);
}

interface Sequence {
  name: string;
  run(answers: Answers): Promise<void>;
}

const SEQUENCES: Sequence[] = [
  {
    name: "catalogue items: codes, barcodes, updates, stock and the whole-table writer",
    async run(a) {
      await emptyTables("items", "item_categories");
      await a.of(getNextItemCode());
      const bread = await a.of(addItem({ name: "نان", barcode: " 12\u200c34 ", price: "۱۲۰۰", buyPrice: 900, unit: "عدد", quantity: 3 }));
      await a.of(addItem({ name: "کیک", barcode: "1234" }));
      const flower = await a.of(addItem({ name: "گل", code: "given" }));
      const water = await a.of(addItem({ name: "آب", barcode: "5678", quantity: 2.9, totalSold: "4" }));
      await a.of(addItem({ name: "یخ", price: "abc" }));
      await a.of(getNextItemCode());
      await a.of(updateItem(idOf(flower), { barcode: "5678 " }));
      await a.of(updateItem(idOf(flower), { price: 0, name: "گلدان", code: "9999", barcode: "999", unit: "" }));
      await a.of(updateItem(idOf(bread), { barcode: "1234" }));
      await a.of(updateItem("missing", { name: "x" }));
      await a.of(findItemByBarcode("\u200f1234"));
      await a.of(findItemByBarcode("1234", idOf(bread)));
      await a.of(findItemByBarcode("  "));
      await a.of(updateItemQuantity(idOf(bread), -10.8));
      await a.of(updateItemTotalSold(idOf(water), "2.5"));
      await a.of(updateItemQuantity("missing", 1));
      const db = await getDb();
      await a.of(
        db.transaction((tx) =>
          applySaleStockWith(tx, [
            { orgId: idOf(water), quantity: 5 },
            { orgId: idOf(water), quantity: 0.5 },
            { orgId: "deleted-item", quantity: 1 },
          ]),
        ),
      );
      await a.of(getItems());
      // Rows an older release wrote: codes in other scripts, a barcode with spaces.
      await a.of(db.execute("INSERT INTO items (id, code, name, barcode) VALUES ('old', '۲۰۰۰', 'قدیمی', ' 55 66 ')"));
      await a.of(db.execute("INSERT INTO items (id, code, name) VALUES (?, ?, ?), (?, ?, ?)", ["o2", "A12", "ب", "o3", "0009999", "پ"]));
      await a.of(findItemByBarcode("5566"));
      await a.of(getNextItemCode());
      await a.of(addItem({ name: "تازه" }));
      await a.of(db.execute("INSERT INTO items (id, code, name) VALUES ('o4', ' 10000 ', 'تکراری')"));
      await a.of(addItem({ name: "بعدی" }));
      await a.of(
        saveAllItems([
          { id: "x1", name: "ب", code: "2000", barcode: "77" },
          { id: "x2", name: "الف", code: " 2000 ", barcode: "7 7" },
          { id: "x3", name: "پ", code: "" },
        ]),
      );
      await a.of(getItems());
      await a.of(
        saveAllItems([
          { id: "y", name: "الف" },
          { id: "y", name: "تکراری" },
        ]),
      );
      await a.of(getItems());
      await a.of(deleteItem("x1"));
      await a.of(deleteItemsBatch([]));
      await a.of(deleteItemsBatch(["x2", "missing"]));
      await a.of(getItems());
    },
  },
  {
    name: "categories: one per name, counted, renamed and deleted",
    async run(a) {
      await emptyTables("items", "item_categories");
      const fruit = await a.of(addItemCategory("  میوه "));
      await a.of(addItemCategory("میوه"));
      await a.of(addItemCategory("  "));
      const greens = await a.of(addItemCategory("سبزی"));
      await a.of(addItemCategory("کاهو"));
      await a.of(addItemCategory("گردو"));
      const apple = await a.of(addItem({ name: "سیب" }));
      const banana = await a.of(addItem({ name: "موز" }));
      await a.of(updateItemsCategoryBatch([idOf(apple), idOf(banana)], idOf(fruit)));
      await a.of(updateItemsCategoryBatch([], idOf(fruit)));
      await a.of(updateItemsCategoryBatch([idOf(banana), "missing"], idOf(greens)));
      await a.of(getItemCategories());
      await a.of(getItems());
      await a.of(renameItemCategory(idOf(greens), "میوه"));
      await a.of(renameItemCategory("missing", "x"));
      await a.of(renameItemCategory(idOf(greens), " "));
      await a.of(renameItemCategory(idOf(greens), " سبزیجات "));
      await a.of(updateItem(idOf(apple), { categoryId: "" }));
      await a.of(deleteItemCategory(idOf(fruit)));
      await a.of(getItems());
      await a.of(getItemCategories());
    },
  },
  {
    name: "ready-made texts: added once per id, ordered by caption, updated and deleted",
    async run(a) {
      await emptyTables("notes");
      const thanks = await a.of(addNote({ caption: "تشکر", description: "با سپاس" }));
      await a.of(addNote({ id: "fixed", caption: "B", description: "b" }));
      await a.of(addNote({ id: "fixed", caption: "again" }));
      await a.of(addNote({ caption: "a", description: null }));
      await a.of(addNote({ caption: "کارت" }));
      await a.of(addNote({}));
      await a.of(getNotes());
      await a.of(updateNote("fixed", { caption: "C" }));
      await a.of(updateNote("missing", { description: "x" }));
      await a.of(updateNote(idOf(thanks), { description: "" }));
      await a.of(deleteNote(idOf(thanks)));
      await a.of(deleteNotesBatch([]));
      await a.of(deleteNotesBatch(["fixed", "missing"]));
      await a.of(getNotes());
    },
  },
  {
    name: "expenses: schedule, payments and their cheques",
    async run(a) {
      for (const expense of await getExpenses()) await deleteExpense(expense.id);
      const rent = await a.of(addExpense({ title: "اجاره", category: "دفتر", amount: 500, type: "monthly", startDate: "۱۴۰۳/۰۱/۰۱" }));
      await a.of(addExpense({ title: "برق", amount: "۲۵۰", type: "once", startDate: "1403/02/10" }));
      await a.of(getExpenses());
      await a.of(updateExpense(idOf(rent), { title: "اجاره دفتر", amount: 600 }));
      await a.of(updateExpense("missing", { title: "x" }));
      const cash = await a.of(addExpensePayment({ expenseId: idOf(rent), dueDate: "۱۴۰۳/۰۱/۰۱", amount: 200, method: "cash" }));
      const cheque = await a.of(
        addExpensePayment({
          expenseId: idOf(rent),
          dueDate: "۱۴۰۳/۰۲/۰۱",
          amount: 300,
          method: "cheque",
          cheque: { number: " 123 ", bankName: "ملت", isSubmitted: true },
        }),
      );
      await a.of(getExpensePayments(idOf(rent)));
      await a.of(getExpensePayments("another"));
      await a.of(deleteExpensePayment(idOf(cheque)));
      await a.of(setExpensePaymentSubmitted(idOf(cheque), false));
      await a.of(setExpensePaymentSubmitted("missing", true));
      await a.of(deleteExpensePayment(idOf(cheque)));
      await a.of(deleteExpensePayment(idOf(cash)));
      await a.of(getExpensePayments(idOf(rent)));
      await a.of(deleteExpense(idOf(rent)));
      await a.of(getExpenses());
    },
  },
  {
    name: "text-message history: newest first, searched, paged and counted",
    async run(a) {
      await a.of(clearSmsHistory());
      await a.of(addSmsHistory({ id: "first", customerName: "علی", text: "سلام", sentAt: "2024-01-01 10:00" }));
      await a.of(
        addSmsHistory({
          id: "second",
          customerId: "c1",
          customerName: "رضا كريمي",
          phone: "0912",
          text: "Pay 100%",
          templateId: "t1",
          templateTitle: "یادآوری",
          sentAt: "2024-01-02 10:00",
        }),
      );
      await a.of(
        addSmsHistory({
          id: "third",
          customerId: "c1",
          templateId: "t1",
          templateTitle: "دوم",
          status: "failed",
          error: "x",
          sentAt: "2024-01-03 10:00",
        }),
      );
      await a.of(addSmsHistory({ customerId: "c1", templateId: "t2", templateTitle: "سوم", text: "a_b", sentAt: "2024-01-04 10:00" }));
      await a.of(getSmsHistory());
      await a.of(getSmsHistory(1, 2));
      await a.of(getSmsHistory(2, 2));
      await a.of(getSmsHistory(1, 50, "کریمی"));
      await a.of(getSmsHistory(1, 50, "100%"));
      await a.of(getSmsHistory(1, 50, "_"));
      await a.of(getSmsHistory(1, 50, "pay"));
      await a.of(getLastSmsInfoForCustomers(["c1", "c2"], "t1"));
      await a.of(getLastSmsInfoForCustomers(["c1"], "t2"));
      await a.of(clearSmsHistory());
      await a.of(getSmsHistory());
    },
  },
  {
    name: "notebook: tags, search, pages and the newest change first",
    async run(a) {
      await emptyTables("personal_notes");
      const note = (id: string, title: string, description: string, tags: string[], day: number) => ({
        id,
        title,
        description,
        tags,
        createdAt: `2024-01-0${day} 10:00`,
        updatedAt: `2024-01-0${day} 10:00`,
      });
      await a.of(addPersonalNote(note("n1", "خرید", "نان و شیر", ["خانه", " ", "فوری"], 1)));
      await a.of(addPersonalNote(note("n2", "Meeting", "call Ali", ["کار", "فوری"], 2)));
      await a.of(addPersonalNote(note("n3", "بی برچسب", "", [], 3)));
      const db = await getDb();
      await a.of(
        db.execute(
          "INSERT INTO personal_notes (id, title, description, tags, createdAt, updatedAt) VALUES (?, ?, ?, ?, ?, ?), (?, ?, ?, ?, ?, ?)",
          [
            ...["n4", "قدیمی", "بدون برچسب", null, "2024-01-04 10:00", "2024-01-04 10:00"],
            ...["n5", "خراب", "برچسب نادرست", "{bad", "2024-01-05 10:00", "2024-01-05 10:00"],
          ],
        ),
      );
      await a.of(getAllPersonalNoteTags());
      await a.of(getPersonalNotesPaginated());
      await a.of(getPersonalNotesPaginated(1, 2));
      await a.of(getPersonalNotesPaginated(2, 2));
      await a.of(getPersonalNotesPaginated(1, 15, "MEET"));
      await a.of(getPersonalNotesPaginated(1, 15, "", "فوری"));
      await a.of(getPersonalNotesPaginated(1, 15, "", "نیست"));
      await a.of(getPersonalNotesPaginated(1, 15, "نان", "خانه"));
      await a.of(updatePersonalNote("n1", { title: "خرید روز" }));
      await a.of(updatePersonalNote("n3", { tags: ["تازه"] }));
      await a.of(updatePersonalNote("missing", { title: "x" }));
      await a.of(getPersonalNotesPaginated());
      await a.of(deletePersonalNote("n2"));
      await a.of(deletePersonalNotesBatch([]));
      await a.of(deletePersonalNotesBatch(["n4", "missing"]));
      await a.of(getPersonalNotesPaginated());
      await a.of(getAllPersonalNoteTags());
    },
  },
  {
    name: "the register states of one sale's cheques, bounced and transferred ones too",
    async run(a) {
      const db = await getDb();
      const rows: unknown[][] = [
        ["q1", "incoming", "pending", "inv-states", "p1", null, null, null, null],
        ["q2", "incoming", "bounced", "inv-states", "p2", null, null, null, null],
        ["q3", "outgoing", "pending", null, null, "i1", "g1", "2026-01-01T00:00:00.000Z", "inv-states"],
        ["q4", "incoming", "collected", "inv-other", "p9", null, null, null, null],
      ];
      for (const row of rows) await db.execute(INSERT_STATE_ROW, row);
      await a.of(getInvoiceChequeStates("inv-states"));
      await a.of(getInvoiceChequeStates("inv-none"));
    },
  },
  {
    name: "a party's ledger a page at a time, with the running balance per currency",
    async run(a) {
      await emptyTables("customer_ledger", "supplier_ledger");
      for (const id of ["c1", "c2"]) await addCustomer({ id, name: `مشتری ${id}` });
      const db = await getDb();
      const rows: unknown[][] = [
        ["l1", "c1", "1000", "invoice", 500, "IRT"],
        ["l2", "c1", "1001", "credit_used", -100, "IRT"],
        ["l3", "c1", "1002", "payment", -200, null],
        ["l4", "c1", "1002", "invoice", 40, "USD"],
        ["l5", "c1", null, "manual_adjustment", 7, ""],
        ["l6", "c2", "1000", "invoice", 900, "IRT"],
        ["l7", "c1", "1003", "manual_adjustment", -12.5, "USD"],
      ];
      for (const row of rows) await db.execute(INSERT_LEDGER_ROW, row);
      const figures = (page: LedgerPage) => ({
        rows: page.rows.map((r) => [r.id, r.rowCurrency, r.amount, r.runningBalance]),
        totalCount: page.totalCount,
        currencies: page.currencies,
      });
      for (const query of [
        { page: 1, pageSize: 3 },
        { page: 2, pageSize: 3 },
        { page: 3, pageSize: 3 },
        { currency: "USD" },
        { currency: "IRT", page: 2, pageSize: 2 },
      ]) {
        await a.of(getCustomerLedgerPage("c1", query).then(figures));
      }
      await a.of(getCustomerLedgerPage("nobody").then(figures));
    },
  },
];

const INSERT_LEDGER_ROW =
  "INSERT INTO customer_ledger (id, customerId, date, tdate, type, amount, currency) VALUES (?, ?, '1403/01/01', ?, ?, ?, ?)";

const INSERT_STATE_ROW =
  "INSERT INTO cheques (id, direction, status, invoiceId, paymentId, installmentId, chequeGroupId, transferredAt, originalInvoiceId) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)";

/** Plain statements on the tables web mode runs as SQL: reads answer their rows, writes the
 * number of rows they changed. */
const STATEMENT_SEQUENCES: [name: string, statements: [sql: string, values?: unknown[]][]][] = [
  [
    "values, NULL and conditions",
    [
      ["DELETE FROM notes"],
      [
        "INSERT INTO notes (id, caption, description) VALUES ('n1', 'Apple', NULL), ('n2', 'apple', ''), ('n3', NULL, 'x'), (?, ?, ?)",
        ["n4", "Ábc", 5],
      ],
      ["SELECT id FROM notes WHERE caption LIKE ? ORDER BY id", ["app%"]],
      ["SELECT id FROM notes WHERE caption GLOB ? ORDER BY id", ["A*"]],
      ["SELECT id FROM notes WHERE caption NOT LIKE '%p%' ORDER BY id"],
      ["SELECT id, description FROM notes WHERE description = 5 OR description IS NULL ORDER BY id"],
      ["SELECT id FROM notes WHERE id IN ('n1', NULL, 'n3') ORDER BY id DESC"],
      ["SELECT id FROM notes WHERE id NOT IN ('n1', 'n2') ORDER BY id"],
      ["SELECT id, id IN (?, NULL) AS found, id NOT IN (?, NULL) AS missing FROM notes ORDER BY id", ["n2", "n2"]],
      ["SELECT id FROM notes WHERE description IN (5, 'x') ORDER BY id"],
      ["SELECT COALESCE(caption, '-') AS c, length(caption) AS n, caption || '!' AS shout FROM notes ORDER BY caption, id"],
      ["SELECT id FROM notes ORDER BY caption DESC, id LIMIT ? OFFSET ?", [2, 1]],
      ["SELECT COUNT(*) AS n, COUNT(caption) AS named, MAX(id) AS last FROM notes WHERE id <> ?", ["n9"]],
      ["SELECT COUNT(*) AS n, MAX(id) AS last FROM notes WHERE id = 'none'"],
      ["UPDATE notes SET caption = upper(caption), description = ? WHERE caption LIKE 'a%'", ["u"]],
      ["SELECT id, caption, description FROM notes ORDER BY id"],
      ["DELETE FROM notes WHERE description = 'u' OR caption IS NULL"],
      ["SELECT * FROM notes"],
    ],
  ],
  [
    "unique keys, conflicts and whole statements",
    [
      ["DELETE FROM items"],
      ["DELETE FROM item_categories"],
      ["INSERT INTO item_categories (id, name) VALUES ('c1', 'الف'), ('c2', 'ب')"],
      ["INSERT INTO item_categories (id, name) VALUES ('c3', 'پ'), ('c4', 'الف')"],
      ["INSERT OR IGNORE INTO item_categories (id, name) VALUES ('c3', 'پ'), ('c4', 'الف'), ('c1', 'ت')"],
      ["UPDATE item_categories SET name = 'ب' WHERE id = 'c1'"],
      ["INSERT OR REPLACE INTO item_categories (id, name) VALUES ('c5', 'ب')"],
      ["SELECT * FROM item_categories ORDER BY name COLLATE fa, id"],
      ["INSERT INTO items (id, code, barcode, name, quantity, price) VALUES ('a', '', NULL, 'x', '7', '2.5'), ('b', '', '', 'y', 1, 0)"],
      ["INSERT INTO items (id, code, name) VALUES ('c', '100', 'z'), ('d', '100', 'w')"],
      ["UPDATE items SET code = '1' WHERE id IN ('a', 'b')"],
      ["UPDATE items SET quantity = MAX(0, COALESCE(quantity, 0) + ?), totalSold = COALESCE(totalSold, 0) - ? WHERE id = ?", [-10, 2, "a"]],
      ["SELECT id, code, barcode, quantity, price, totalSold FROM items ORDER BY id"],
      ["UPDATE items SET price = 5, quantity = '3' WHERE id = 'b'"],
      ["SELECT id, price / 2 AS half, quantity / 2 AS q FROM items ORDER BY id"],
      [
        "SELECT c.name, COUNT(i.id) AS itemCount FROM item_categories c LEFT JOIN items i ON i.categoryId = c.id GROUP BY c.id ORDER BY c.name COLLATE fa DESC",
      ],
      ["UPDATE items SET categoryId = 'c5' WHERE quantity > 0 OR price = 0"],
      ["SELECT i.id, c.name AS category FROM items i LEFT JOIN item_categories c ON c.id = i.categoryId ORDER BY i.id"],
      ["SELECT i.id FROM items i INNER JOIN item_categories c ON c.id = i.categoryId WHERE c.name = ?", ["ب"]],
    ],
  ],
  [
    "text functions, JSON, subqueries and grouping",
    [
      ["DELETE FROM personal_notes"],
      [
        "INSERT INTO personal_notes (id, title, description, tags, createdAt) VALUES " +
          "('p1', 'a%b', 'x', '[\"a\",\"b\"]', '1'), ('p2', 'a_b', 'x', '[\"b\", 1, 2.5, null, true, [2]]', '3'), " +
          "('p3', 'ab', 'y', NULL, '2'), ('p4', 'AB', 'y', '{bad', '9'), ('p5', 'c', 'x', '{\"k\": \"v\"}', '2')",
      ],
      [
        "SELECT id, json_valid(tags) AS ok, CASE WHEN json_valid(tags) THEN json_type(tags) ELSE 'none' END AS kind FROM personal_notes ORDER BY id",
      ],
      [
        "SELECT n.id, t.key, t.value, t.type, t.atom FROM personal_notes n, " +
          "json_each(CASE WHEN json_valid(n.tags) THEN n.tags ELSE '[]' END) t ORDER BY n.id, t.id",
      ],
      [
        "SELECT DISTINCT t.value AS v FROM personal_notes n, json_each(CASE WHEN json_valid(n.tags) THEN n.tags ELSE '[]' END) t " +
          "WHERE t.type = 'text' ORDER BY v DESC",
      ],
      [
        "SELECT id FROM personal_notes n WHERE EXISTS " +
          "(SELECT 1 FROM json_each(CASE WHEN json_valid(n.tags) THEN n.tags ELSE '[]' END) t WHERE t.value = ?) ORDER BY id",
        ["b"],
      ],
      ["SELECT id FROM personal_notes n WHERE NOT EXISTS (SELECT 1 FROM personal_notes m WHERE m.createdAt > n.createdAt)"],
      [
        "SELECT substr('abcdef', 2, 3) AS a, substr('abcdef', -2) AS b, substr('abcdef', 0, 2) AS c, substr('abcdef', 4, -2) AS d, " +
          "instr('hello', 'l') AS e, replace('a-b-c', '-', '+') AS f, char(1705, 65) AS g, ltrim('00120', '0') AS h, " +
          "trim('  x ') AS i, CASE 2 WHEN 1 THEN 'one' WHEN 2 THEN 'two' END AS j, abs(-3) AS k, 7 / 2 AS l, 7.0 / 2 AS m " +
          "FROM personal_notes LIMIT 1",
      ],
      ["SELECT id FROM personal_notes WHERE title LIKE ? ESCAPE '\\' ORDER BY id", ["a\\%%"]],
      ["SELECT id FROM personal_notes WHERE title LIKE ? ESCAPE '\\' ORDER BY id", ["a\\_b"]],
      ["SELECT id FROM personal_notes WHERE title LIKE 'a_b' ORDER BY id"],
      ["SELECT description, MAX(createdAt) AS last, id, COUNT(*) AS n FROM personal_notes GROUP BY description ORDER BY description"],
      ["SELECT description, SUM(length(title)) AS total, MIN(id) AS first FROM personal_notes GROUP BY description ORDER BY first"],
      ["SELECT COUNT(*) AS n, SUM(createdAt) AS s, TOTAL(NULL) AS t FROM personal_notes WHERE id = 'none'"],
    ],
  ],
];

async function statementAnswers(statements: readonly [string, unknown[]?][]): Promise<unknown[]> {
  const db = await getDb();
  const answers = new Answers();
  for (const [sql, values] of statements) {
    if (/^\s*SELECT/i.test(sql)) await answers.of(db.select(sql, values ?? []));
    else await answers.of(db.execute(sql, values ?? []).then((result) => ({ rowsAffected: result.rowsAffected })));
  }
  return answers.list;
}

const UUID = /^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$/i;
const TIME_STAMP = /^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}(\.\d+)?Z$/;

/** The answers with every generated id named by its first appearance, and time stamps blanked. */
function normalised(answers: unknown): unknown {
  const ids = new Map<string, string>();
  const walk = (value: unknown): unknown => {
    if (typeof value === "string") {
      if (UUID.test(value)) {
        if (!ids.has(value)) ids.set(value, `id${ids.size + 1}`);
        return ids.get(value);
      }
      return TIME_STAMP.test(value) ? "(time)" : value;
    }
    if (Array.isArray(value)) return value.map(walk);
    if (value && typeof value === "object") return Object.fromEntries(Object.entries(value).map(([k, v]) => [k, walk(v)]));
    return value;
  };
  return walk(answers);
}

async function answersOf(sequence: Sequence): Promise<unknown> {
  const answers = new Answers();
  await sequence.run(answers);
  return normalised(answers.list);
}

const onHost = new Map<string, unknown>();
let log: MockInstance<typeof console.log>;

beforeAll(async () => {
  const host = await startHost();
  connectBridge({ url: host.url, key: host.key });
  try {
    for (const sequence of SEQUENCES) onHost.set(sequence.name, await answersOf(sequence));
    for (const [name, statements] of STATEMENT_SEQUENCES) onHost.set(name, await statementAnswers(statements));
  } finally {
    await closeDb();
    await host.stop();
    disconnectBridge();
  }
  // Web mode announces itself and logs what it does not keep.
  log = vi.spyOn(console, "log").mockImplementation(() => {});
});
afterAll(() => log?.mockRestore());

describe("web mode answers as the host does", () => {
  it.each(SEQUENCES)("$name", async (sequence) => {
    const host = onHost.get(sequence.name);
    expect(Array.isArray(host) && host.length > 0).toBe(true);
    expect(await answersOf(sequence)).toEqual(host);
  });
});

describe("web mode runs the catalogue's and the texts' statements as SQLite does", () => {
  it.each(STATEMENT_SEQUENCES)("%s", async (name, statements) => {
    expect(await statementAnswers(statements)).toEqual(onHost.get(name));
  });
});
