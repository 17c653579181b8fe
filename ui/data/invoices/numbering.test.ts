import { beforeEach, describe, expect, it } from "vitest";
import { useHost } from "../testing/hostFixture";
import { getDb } from "../db/sharedConnection";
import { deleteInvoice } from "./editing";
import { addInvoice, issueInvoice } from "./issuing";
import { getMaxInvoiceNumber, getNextInvoiceNumber, readInvoiceSequence, type NumberingSettings } from "./numbering";
import { invoiceOf, line } from "../testing/invoiceFixtures";

useHost();

describe("reading the sequence of a number", () => {
  it.each([
    ["00007", "", 7],
    ["INV-00007", "INV-", 7],
    ["1403-00012", "1403-", 12],
    ["A100005", "A1", 5], // the prefix's own digits never count
    ["OLD-00031", "INV-", 31], // another prefix: the digits after the last non-digit
    ["100000", "", 100000],
    ["ABC", "", null],
    ["12A", "", null],
    ["1234567890123456", "", null], // too long to be counted on exactly
  ])("%s with prefix %j reads %s", (number, prefix, expected) => {
    expect(readInvoiceSequence(number, prefix)).toBe(expected);
  });
});

async function issueAll(settings: NumberingSettings, count: number, extra: Record<string, unknown> = {}) {
  const numbers: string[] = [];
  for (let i = 0; i < count; i += 1) {
    const shown = await getNextInvoiceNumber(settings);
    const { invoice } = await issueInvoice({ ...invoiceOf([line(1, 10)]), invoiceNumberOverride: "", ...extra }, settings);
    // What the form shows is what issuing assigns.
    expect(invoice.invoiceNumber).toBe(`${String(settings.invoiceNumberPrefix ?? "")}${shown}`);
    numbers.push(invoice.invoiceNumber!);
  }
  return numbers;
}

describe("numbering new invoices", () => {
  beforeEach(async () => {
    const db = await getDb();
    await db.execute("DELETE FROM customer_ledger");
    await db.execute("DELETE FROM invoices");
  });

  it.each([
    { name: "no prefix, start 1", settings: { invoiceNumbering: "" }, expected: ["00001", "00002", "00003"] },
    { name: "start 33331", settings: { invoiceNumbering: 33331 }, expected: ["33331", "33332", "33333"] },
    {
      name: "prefix INV-",
      settings: { invoiceNumberPrefix: "INV-", invoiceNumbering: 1 },
      expected: ["INV-00001", "INV-00002", "INV-00003"],
    },
    {
      name: "a prefix with digits",
      settings: { invoiceNumberPrefix: "1403-", invoiceNumbering: 1 },
      expected: ["1403-00001", "1403-00002", "1403-00003"],
    },
    {
      name: "the sequence switched off",
      settings: { invoiceNumbering: 5, useInvoiceSequence: false },
      expected: ["00005", "00006", "00007"],
    },
  ])("$name", async ({ settings, expected }) => {
    expect(await issueAll(settings, 3)).toEqual(expected);
  });

  it("hands the counter its sequence only while numbering by sequence", async () => {
    const on = await issueInvoice({ ...invoiceOf([line(1, 10)]), invoiceNumberOverride: "" }, { invoiceNumbering: 1 });
    expect(on.numberingCounter).toBe(1);
    const off = await issueInvoice({ ...invoiceOf([line(1, 10)]), invoiceNumberOverride: "" }, { useInvoiceSequence: false });
    expect(off.numberingCounter).toBeNull();
    const byHand = await issueInvoice({ ...invoiceOf([line(1, 10)]), invoiceNumberOverride: "دستی/۹۹" }, { invoiceNumbering: 1 });
    expect(byHand.invoice.invoiceNumber).toBe("دستی/۹۹");
    expect(byHand.numberingCounter).toBeNull();
  });

  it("keeps hand-typed numbers out of the sequence", async () => {
    await issueAll({ invoiceNumberPrefix: "INV-" }, 2);
    await addInvoice({ ...invoiceOf([line(1, 10)], { number: "INV-90000" }), invoiceNumberOverride: "INV-90000" });
    await issueInvoice({ ...invoiceOf([line(1, 10)]), invoiceNumberOverride: "INV-99999" }, { invoiceNumberPrefix: "INV-" });
    expect(await getMaxInvoiceNumber("INV-")).toBe(2);
    expect(await issueAll({ invoiceNumberPrefix: "INV-" }, 1)).toEqual(["INV-00003"]);
  });

  it("continues past 99999 with six digits, never cut", async () => {
    await addInvoice({ ...invoiceOf([line(1, 10)], { number: "99998" }) });
    expect(await issueAll({}, 2)).toEqual(["99999", "100000"]);
    expect(await getNextInvoiceNumber({})).toBe("100001");
  });

  it("counts numbers of an earlier prefix and ignores numbers without digits", async () => {
    await addInvoice(invoiceOf([line(1, 10)], { number: "OLD-00041" }));
    await addInvoice(invoiceOf([line(1, 10)], { number: "بدون-شماره" }));
    expect(await issueAll({ invoiceNumberPrefix: "NEW-" }, 1)).toEqual(["NEW-00042"]);
  });

  it("goes back to the counter once every invoice is deleted", async () => {
    const [first] = await issueAll({ invoiceNumbering: 1 }, 1);
    const db = await getDb();
    const [row] = await db.select<{ id: string }>("SELECT id FROM invoices WHERE invoiceNumber = ?", [first]);
    await deleteInvoice(row!.id);
    // The data context stored the last sequence (1) in the counter.
    expect(await getNextInvoiceNumber({ invoiceNumbering: 1 })).toBe("00001");
  });
});
