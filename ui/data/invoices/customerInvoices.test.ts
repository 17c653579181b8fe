import { beforeAll, describe, expect, it } from "vitest";
import { getDb } from "../db/sharedConnection";
import { useHost } from "../testing/hostFixture";
import { addCustomer } from "../customers";
import { getInvoicesByCustomerPaginated } from "./index";

useHost();

interface Seed {
  id: string;
  number: string;
  date: string;
  total: number;
  debt: number;
  isPaid: 0 | 1;
  note?: string;
}

// Dates in both digit scripts, as documents and imports write them.
const SEEDS: Seed[] = [
  { id: "i1", number: "00001", date: "۱۴۰۲/۱۲/۲۹", total: 500, debt: 0, isPaid: 1 },
  { id: "i2", number: "00002", date: "1403/01/05", total: 120.5, debt: 20.5, isPaid: 0, note: "سیمان" },
  { id: "i3", number: "00010", date: "۱۴۰۳/۰۲/۰۱", total: 80, debt: 0.001, isPaid: 0 },
  { id: "i4", number: "A-7", date: "1403-1-20", total: 1000, debt: 1000, isPaid: 0, note: "50% پیش" },
];

beforeAll(async () => {
  const db = await getDb();
  await addCustomer({ id: "c", name: "مشتری", phone: "0911", type: "حقوقی" });
  await addCustomer({ id: "other", name: "دیگری" });
  for (const s of SEEDS) {
    const doc = { invoiceNumber: s.number, notes: s.note ?? "", calculations: { total: s.total, debt: s.debt }, items: [{ name: "x" }] };
    await db.execute(
      "INSERT INTO invoices (id, invoiceNumber, customerId, issueDate, currency, isPaid, data) VALUES (?, ?, 'c', ?, 'IRT', ?, ?)",
      [s.id, s.number, s.date, s.isPaid, JSON.stringify(doc)],
    );
  }
  await db.execute(
    "INSERT INTO invoices (id, invoiceNumber, customerId, issueDate, data) VALUES ('o1', '00003', 'other', '1403/01/01', '{}')",
  );
});

const order = async (...args: Parameters<typeof getInvoicesByCustomerPaginated>) =>
  (await getInvoicesByCustomerPaginated(...args)).data.map((i) => i.id);

describe("a customer's invoices", () => {
  it.each([
    ["date", "desc", ["i3", "i4", "i2", "i1"]],
    ["date", "asc", ["i1", "i2", "i4", "i3"]],
    ["total", "desc", ["i4", "i1", "i2", "i3"]],
    ["debt", "ASC", ["i1", "i3", "i2", "i4"]],
    ["invoiceNumber", "asc", ["i1", "i2", "i3", "i4"]],
    ["issueDate; DROP TABLE invoices", "desc", ["i3", "i4", "i2", "i1"]],
    ["constructor", "sideways", ["i3", "i4", "i2", "i1"]],
  ])("sorts by %s %s", async (sortBy, direction, expected) => {
    expect(await order("c", 1, 15, "", sortBy, direction)).toEqual(expected);
  });

  it("searches the number and the document, filters by debt and pages", async () => {
    expect(await order("c", 1, 15, "0001")).toEqual(["i3", "i1"]);
    expect(await order("c", 1, 15, "سیمان")).toEqual(["i2"]);
    expect(await order("c", 1, 15, "50%")).toEqual(["i4"]);
    expect(await order("c", 1, 15, "' OR 1=1 --")).toEqual([]);
    // A debt that rounds to 0 is no debt.
    expect(await order("c", 1, 15, "", "date", "desc", true)).toEqual(["i4", "i2"]);
    const second = await getInvoicesByCustomerPaginated("c", 2, 3);
    expect([second.data.map((i) => i.id), second.totalCount]).toEqual([["i1"], 4]);
    expect(await getInvoicesByCustomerPaginated("nobody")).toEqual({ data: [], totalCount: 0 });
  });

  it("answers each invoice with its row, its document and the stored customer", async () => {
    const { data } = await getInvoicesByCustomerPaginated("c", 1, 1, "", "date", "asc");
    expect(data[0]).toMatchObject({
      id: "i1",
      invoiceNumber: "00001",
      issueDate: "۱۴۰۲/۱۲/۲۹",
      currency: "IRT",
      isPaid: true,
      calculations: { total: 500, debt: 0 },
      items: [{ name: "x" }],
      paymentData: [],
      customer: { id: "c", name: "مشتری", data: JSON.stringify({ type: "حقوقی" }) },
    });
  });
});
