import { describe, expect, it } from "vitest";
import { getDb } from "../db/sharedConnection";
import { useHost } from "../testing/hostFixture";
import {
  addCustomer,
  deleteCustomer,
  deleteCustomersBatch,
  findCustomerDuplicate,
  findCustomerInDb,
  getCustomerById,
  getCustomers,
  getCustomersPaginated,
  getCustomersTotal,
  updateCustomer,
} from "./index";

useHost();

const ids = (parties: { id: string }[]) => parties.map((p) => p.id).sort();

async function reset(): Promise<void> {
  const db = await getDb();
  for (const table of ["customer_ledger", "cheques", "invoices", "customers"]) await db.execute(`DELETE FROM ${table}`);
}

describe("customer search", () => {
  it("finds phones by any digit script and spacing, and keeps them as typed", async () => {
    await reset();
    await addCustomer({ id: "latin", name: "علی", phone: "09123456789" });
    await addCustomer({ id: "persian", name: "رضا", phone: "۰۹۱۲ ۳۴۵ ۶۷۸۹" });
    await addCustomer({ id: "arabic", name: "سارا", secondPhone: "٠٩١٢٣٤٥٦٧٨٩" });
    await addCustomer({ id: "pasted", name: "مینا", localPhone: "\u200f0912\u200c345\u00a06789" });
    await addCustomer({ id: "dashed", name: "نیما", phone: "0912-345-6789" });
    await addCustomer({ id: "code", name: "Zahra", nationalCode: "۰۰۱۲۳۴۵۶۷۸" });

    expect((await getCustomerById("persian"))?.phone).toBe("۰۹۱۲ ۳۴۵ ۶۷۸۹");
    expect((await getCustomerById("pasted"))?.localPhone).toBe("\u200f0912\u200c345\u00a06789");

    const everyPlainForm = ["latin", "persian", "arabic", "pasted"];
    const cases: [string, string[]][] = [
      ["09123456789", everyPlainForm],
      ["۰۹۱۲۳۴۵۶۷۸۹", everyPlainForm],
      ["0912 345", everyPlainForm],
      ["۳۴۵۶۷۸۹", everyPlainForm],
      ["۳۴۵۶۷", [...everyPlainForm, "code"]],
      ["345-6789", ["dashed"]],
      ["0012345678", ["code"]],
      ["zah", ["code"]],
      ["رضا", ["persian"]],
      ["", [...everyPlainForm, "dashed", "code"]],
    ];
    for (const [search, expected] of cases) {
      expect([search, ids(await getCustomers(search))]).toEqual([search, [...expected].sort()]);
      const page = await getCustomersPaginated(1, 30, search);
      expect([search, ids(page.data), page.totalCount]).toEqual([search, [...expected].sort(), expected.length]);
    }
  });

  it("treats quotes, wildcards and SQL fragments as plain text", async () => {
    await reset();
    await addCustomer({ id: "a", name: "O'Brien 50%", phone: "0912" });
    await addCustomer({ id: "b", name: "plain", phone: "0935" });
    const cases: [string, string[]][] = [
      ["O'Brien", ["a"]],
      ["50%", ["a"]],
      ["%", ["a"]],
      ["_", []],
      ["' OR 1=1 --", []],
      ['"); DROP TABLE customers; --', []],
      ["0912' OR '1'='1", []],
    ];
    for (const [search, expected] of cases) {
      expect([search, ids(await getCustomers(search))]).toEqual([search, expected]);
      expect([search, (await getCustomersPaginated(1, 15, search)).totalCount]).toEqual([search, expected.length]);
    }
    expect(await getCustomersTotal()).toBe(2);
  });

  it("pages by name and bounds the plain list", async () => {
    await reset();
    for (const name of ["ج", "الف", "ب", "د", "ه"]) await addCustomer({ id: `id-${name}`, name });
    const first = await getCustomersPaginated(1, 2);
    const third = await getCustomersPaginated(3, 2);
    expect(first.data.map((c) => c.name)).toEqual(["الف", "ب"]);
    expect(third.data.map((c) => c.name)).toEqual(["ه"]);
    expect(third.totalCount).toBe(5);
    expect((await getCustomersPaginated(0, -1)).data).toHaveLength(5);
    expect(await getCustomers("", 3)).toHaveLength(3);
  });
});

describe("the duplicate rule", () => {
  it.each([
    ["the same first phone in another digit script", { phone: "09123456789" }, "first", "phone"],
    ["the same first phone with blanks", { phone: " 0912 345 6789 " }, "first", "phone"],
    ["the same national code in Persian digits", { nationalCode: "۰۰۱۲۳۴۵۶۷۸" }, "first", "nationalCode"],
    ["a new phone but the same national code", { phone: "0935", nationalCode: "0012345678" }, "first", "nationalCode"],
    ["a number stored only as a second phone", { phone: "09351112233" }, null, null],
    ["a number stored only as a landline", { phone: "02188776655" }, null, null],
    ["empty values", { phone: "", nationalCode: " " }, null, null],
    ["nothing given", {}, null, null],
  ] as const)("%s", async (_label, record, party, field) => {
    await reset();
    await addCustomer({ id: "first", name: "اول", phone: "۰۹۱۲ ۳۴۵ ۶۷۸۹", nationalCode: "0012345678" });
    await addCustomer({ id: "second", name: "دوم", phone: "", secondPhone: "09351112233", localPhone: "02188776655" });
    const found = await findCustomerDuplicate(record);
    expect(found ? [found.party.id, found.field] : [null, null]).toEqual([party, field]);
    if (found) expect(await findCustomerDuplicate(record, found.party.id)).toBeNull();
  });

  it("lets two customers share a name, not a first phone", async () => {
    await reset();
    await addCustomer({ id: "x", name: "حسین", phone: "0911" });
    expect(await findCustomerDuplicate({ phone: "0912" })).toBeNull();
    expect((await findCustomerDuplicate({ phone: "۰۹۱۱" }))?.party).toMatchObject({ id: "x", name: "حسین", type: "حقیقی" });
  });
});

describe("finding the customer of a document", () => {
  it("matches the name exactly, any of the three phones, or the national code", async () => {
    await reset();
    await addCustomer({ id: "a", name: "کریم", phone: "0911", nationalCode: "111" });
    await addCustomer({ id: "b", name: "لیلا", phone: "0922", secondPhone: "0933", localPhone: "۰۲۱ ۴۴" });
    const cases: [Record<string, unknown>, string | null][] = [
      [{ name: "کریم" }, "a"],
      [{ name: "کری" }, null],
      [{ phone: "0933" }, "b"],
      [{ phone: "02144" }, "b"],
      [{ name: "ناشناس", phone: "۰۹۲۲" }, "b"],
      [{ nationalCode: "۱۱۱" }, "a"],
      [{ name: "", phone: "", nationalCode: "" }, null],
      [{}, null],
    ];
    for (const [record, expected] of cases) {
      expect([record, (await findCustomerInDb(record))?.id ?? null]).toEqual([record, expected]);
    }
  });
});

describe("updating a customer", () => {
  it("lays the changes over the stored customer", async () => {
    await reset();
    await addCustomer({
      id: "u",
      name: "قبلی",
      phone: "0911",
      secondPhone: "0912",
      localPhone: "021",
      address: "تهران",
      nationalCode: "99",
      type: "حقوقی",
      tag: "vip",
    });
    // A sales document's customer step carries only these fields.
    const merged = await updateCustomer("u", { id: "u", name: "جدید", phone: "0999", address: "", nationalCode: "99" });
    expect(merged).toMatchObject({ name: "جدید", secondPhone: "0912", type: "حقوقی" });
    expect(await getCustomerById("u")).toEqual({
      id: "u",
      name: "جدید",
      phone: "0999",
      secondPhone: "0912",
      localPhone: "021",
      nationalCode: "99",
      address: "",
      type: "حقوقی",
      data: { type: "حقوقی", tag: "vip" },
    });
    // A read customer given back whole (its data nested) stores the same, not data in data.
    const read = (await getCustomerById("u"))!;
    await updateCustomer("u", { ...read, localPhone: "" });
    expect(await getCustomerById("u")).toMatchObject({ localPhone: "", data: { type: "حقوقی", tag: "vip" } });
    expect(await updateCustomer("no-such-id", { name: "x" })).toBeNull();
    expect(await getCustomersTotal()).toBe(1);
  });
});

describe("deleting customers", () => {
  async function seed(id: string): Promise<void> {
    const db = await getDb();
    await addCustomer({ id, name: `مشتری ${id}` });
    await db.execute("INSERT INTO invoices (id, invoiceNumber, customerId, data) VALUES (?, ?, ?, '{}')", [`inv-${id}`, id, id]);
    await db.execute("INSERT INTO customer_ledger (id, customerId, type, amount) VALUES (?, ?, 'invoice', 100)", [`l-${id}`, id]);
    await db.execute("INSERT INTO cheques (id, invoiceId, sourceType, sourceKey) VALUES (?, ?, 'invoice', ?)", [
      `derived-${id}`,
      `inv-${id}`,
      `key-${id}`,
    ]);
    await db.execute("INSERT INTO cheques (id, invoiceId, partyId, sourceType) VALUES (?, ?, ?, 'manual')", [
      `manual-${id}`,
      `inv-${id}`,
      id,
    ]);
  }

  async function remaining(): Promise<Record<string, string[]>> {
    const db = await getDb();
    const out: Record<string, string[]> = {};
    for (const table of ["customers", "invoices", "customer_ledger", "cheques"]) {
      out[table] = (await db.select<{ id: string }>(`SELECT id FROM ${table} ORDER BY id`)).map((r) => r.id);
    }
    return out;
  }

  it("removes the ledger, derived cheques and invoices with the customer, and keeps hand-made cheques", async () => {
    await reset();
    for (const id of ["a", "b", "c"]) await seed(id);
    expect(await deleteCustomer("a")).toBe(true);
    expect(await deleteCustomersBatch([])).toBe(true);
    expect(await deleteCustomersBatch(["b", "c", "b"])).toBe(true);
    expect(await deleteCustomer("no-such-id")).toBe(true);
    expect(await remaining()).toEqual({
      customers: [],
      invoices: [],
      customer_ledger: [],
      cheques: ["manual-a", "manual-b", "manual-c"],
    });
  });

  it("leaves everything in place when a statement of the cascade fails", async () => {
    await reset();
    await seed("k");
    const db = await getDb();
    const before = await remaining();
    await db.execute("CREATE TEMP TRIGGER refuse BEFORE DELETE ON customers BEGIN SELECT RAISE(ABORT, 'refused'); END");
    try {
      await expect(deleteCustomer("k")).rejects.toThrow(/refused/);
      await expect(deleteCustomersBatch(["k"])).rejects.toThrow(/refused/);
    } finally {
      await db.execute("DROP TRIGGER temp.refuse");
    }
    expect(await remaining()).toEqual(before);
  });
});
