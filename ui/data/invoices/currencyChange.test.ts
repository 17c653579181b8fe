// A document that took its party's credit at issue, then changed to another currency: the
// credit belongs to the old currency, so the document gives it back, and its debt and the
// party's ledger agree.
import { describe, expect, it } from "vitest";
import { useHost } from "../testing/hostFixture";
import { adjustCustomerBalance, adjustSupplierBalance } from "../ledger/ledgerEntries";
import { getCustomerBalances, getSupplierBalances } from "../ledger/partyBalances";
import { newCustomer, newSupplier, purchaseDocument, saleDocument, saleWith, line } from "../testing/chequeFixtures";
import { addPurchase } from "../purchases/addPurchase";
import { updatePurchase } from "../purchases/updatePurchase";
import { updateInvoice } from "./editing";

useHost();

interface Side {
  /** Gives the party 300 IRT of credit and issues a document of 1,000 IRT without payment. */
  issue(): Promise<{ id: string; balances: () => Promise<Record<string, number>> }>;
  changeCurrency(id: string, currency: string): Promise<unknown>;
  read(id: string): Promise<{ paymentData: { method?: string }[]; calculations: { debt?: number; actualPaid?: number } }>;
}

const sides: [string, Side][] = [
  [
    "a sales invoice",
    {
      async issue() {
        const customer = await newCustomer();
        await adjustCustomerBalance(customer.id, -300, "IRT", "اعتبار", "۱۴۰۳/۰۴/۰۱");
        const sale = await saleWith(customer, 1000, []);
        return { id: sale.id, balances: () => getCustomerBalances(customer.id) };
      },
      changeCurrency: (id, currency) => updateInvoice(id, { currency }),
      read: saleDocument,
    },
  ],
  [
    "a purchase",
    {
      async issue() {
        const supplier = await newSupplier();
        await adjustSupplierBalance(supplier.id, -300, "IRT", "اعتبار", "۱۴۰۳/۰۴/۰۱");
        const stored = await addPurchase({
          purchaseNumber: `C${crypto.randomUUID().slice(0, 6)}`,
          supplier,
          currency: "IRT",
          issueDate: "۱۴۰۳/۰۵/۰۱",
          items: [line(1, 1000)],
          calculations: { total: 1000 },
        });
        return { id: stored.id, balances: () => getSupplierBalances(supplier.id) };
      },
      changeCurrency: (id, currency) => updatePurchase(id, { currency }),
      read: purchaseDocument,
    },
  ],
];

describe("changing the currency of a document that used its party's credit", () => {
  it.each(sides)("%s gives the credit back and owes its whole total in the new currency", async (_, side) => {
    const { id, balances } = await side.issue();
    const issued = await side.read(id);
    expect(issued.paymentData.map((p) => p.method)).toEqual(["credit"]);
    expect(issued.calculations.debt).toBe(700);
    expect(await balances()).toEqual({ IRT: 700 });

    await side.changeCurrency(id, "USD");

    const changed = await side.read(id);
    expect(changed.paymentData).toEqual([]);
    expect(changed.calculations).toMatchObject({ debt: 1000, actualPaid: 0 });
    // The debt and the ledger agree; the IRT credit is whole again, to be used once.
    expect(await balances()).toEqual({ IRT: -300, USD: 1000 });
  });
});
