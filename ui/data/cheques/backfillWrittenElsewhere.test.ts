// The start-up backfill over documents that another writer stored: valid JSON, but with blanks
// around the colons (an older version, an imported file). They are chosen by what they hold,
// not by how their text is spaced.
import { describe, expect, it } from "vitest";
import { useHost } from "../testing/hostFixture";
import { getDb } from "../db/sharedConnection";
import { chequePayment, chequeRowsOf, newCustomer, newSupplier, saleWith } from "../testing/chequeFixtures";
import { addPurchase } from "../purchases/addPurchase";
import { getAllCheques } from "./receivableCheques";
import { backfillCheques } from "./backfill";

useHost();

/** The stored document rewritten as JSON with blanks after every colon and comma. */
async function respace(table: "invoices" | "purchases", id: string, indent: number | string): Promise<string> {
  const db = await getDb();
  const [row] = await db.select<{ data: string }>(`SELECT data FROM ${table} WHERE id = ?`, [id]);
  const spaced = JSON.stringify(JSON.parse(row!.data), null, indent);
  await db.execute(`UPDATE ${table} SET data = ? WHERE id = ?`, [spaced, id]);
  await db.execute(`DELETE FROM cheques WHERE ${table === "invoices" ? "invoiceId" : "purchaseId"} = ?`, [id]);
  return spaced;
}

describe("the backfill of documents written with blanks in their JSON", () => {
  it.each([
    ["two blanks of indent", 2],
    ["a tab of indent", "\t"],
  ])("recreates the rows of a sale and a purchase (%s)", async (_, indent) => {
    const customer = await newCustomer();
    const sale = await saleWith(customer, 1000, [chequePayment(1000, false, "61")]);
    const supplier = await newSupplier();
    const purchase = await addPurchase({
      purchaseNumber: `B${crypto.randomUUID().slice(0, 6)}`,
      supplier,
      currency: "IRT",
      issueDate: "۱۴۰۳/۰۵/۰۱",
      items: [],
      calculations: { total: 500 },
      paymentData: [chequePayment(500, false, "62")],
    });
    expect(await respace("invoices", sale.id, indent)).toContain('"withCheque": true');
    await respace("purchases", purchase.id, indent);
    expect(await chequeRowsOf({ invoiceId: sale.id })).toEqual([]);

    const db = await getDb();
    await db.transaction((tx) => backfillCheques(tx));

    expect((await chequeRowsOf({ invoiceId: sale.id })).map((r) => [r.number, r.status, r.amount])).toEqual([["61", "pending", 1000]]);
    expect((await chequeRowsOf({ purchaseId: purchase.id })).map((r) => [r.number, r.status, r.amount])).toEqual([["62", "pending", 500]]);
    // The receivable list of the sales reads the same documents.
    const receivable = (await getAllCheques(1, 100, "pending")).data.filter((c) => c.invoiceId === sale.id);
    expect(receivable.map((c) => c.number)).toEqual(["61"]);
  });
});
