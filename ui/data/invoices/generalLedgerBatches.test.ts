// A journal longer than one answer of the host: every document of the range comes back once,
// in order, whichever way its dates are read.
import { beforeEach, describe, expect, it } from "vitest";
import { getDb } from "../db/sharedConnection";
import { toPersianDigits } from "../format";
import { useHost } from "../testing/hostFixture";
import { getGeneralLedger } from "./generalLedger";

useHost();

beforeEach(async () => {
  const db = await getDb();
  await db.execute("DELETE FROM customer_ledger");
  await db.execute("DELETE FROM invoices");
});

const COUNT = 1203;
const pad = (n: number, width: number) => String(n).padStart(width, "0");

/** The n-th document's date: the days of 1403/05 in turn, in one form or in two. */
function dateOf(n: number, mixed: boolean): string {
  const day = 1 + (n % 30);
  return mixed && n % 2 === 1 ? `1403-05-${day}` : toPersianDigits(`1403/05/${pad(day, 2)}`);
}

async function seed(mixed: boolean): Promise<void> {
  const db = await getDb();
  const data = JSON.stringify({ calculations: { total: 10, actualPaid: 0, debt: 10 }, items: [{ description: "x".repeat(200) }] });
  for (let start = 0; start < COUNT; start += 200) {
    const rows = Array.from({ length: Math.min(200, COUNT - start) }, (_, i) => start + i);
    await db.execute(
      `INSERT INTO invoices (id, invoiceNumber, customerId, issueDate, currency, isPaid, data) VALUES ${rows.map(() => "(?, ?, NULL, ?, 'IRT', 0, ?)").join(", ")}`,
      rows.flatMap((n) => [`inv-${n}`, `N${pad(n, 5)}`, dateOf(n, mixed), data]),
    );
  }
  // Outside the range.
  await db.execute(
    "INSERT INTO invoices (id, invoiceNumber, customerId, issueDate, currency, isPaid, data) VALUES (?, ?, NULL, ?, 'IRT', 0, ?)",
    ["outside", "OUT", "۱۴۰۳/۰۶/۰۱", data],
  );
}

describe("a journal of many documents", () => {
  it.each([
    ["dates of one form (the date index)", false],
    ["dates of two forms (the date numbers)", true],
  ])("lists every document of the range once, in order: %s", async (_name, mixed) => {
    await seed(mixed);
    const lines = await getGeneralLedger("۱۴۰۳/۰۵/۰۱", "۱۴۰۳/۰۵/۳۱");
    expect(lines).toHaveLength(COUNT);
    expect(new Set(lines.map((l) => l.id)).size).toBe(COUNT);
    const expected = Array.from({ length: COUNT }, (_, n) => ({ day: 1 + (n % 30), number: `N${pad(n, 5)}` }))
      .sort((a, b) => a.day - b.day || (a.number < b.number ? -1 : 1))
      .map((e) => e.number);
    expect(lines.map((l) => l.docNumber)).toEqual(expected);
  });
});
