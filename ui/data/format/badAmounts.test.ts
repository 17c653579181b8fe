// Amounts handed to the data layer: every write reads them with the one number reader (any
// digit script), and refuses, storing nothing, what it cannot read, what is below 0, or what has
// more than 15 whole digits.
import { describe, expect, it } from "vitest";
import { useHost } from "../testing/hostFixture";
import { getDb } from "../db/sharedConnection";
import { addItem } from "../catalogue/itemWrites";
import { addExpense, addExpensePayment, updateExpense } from "../expenses/store";
import { addPaymentToInvoice, updatePaymentToInvoice } from "../invoices/invoicePayments";
import { payInstallment, settleInstallmentDebt } from "../instalments/installmentPayments";
import { addPayrollItem, markPayrollPaid } from "../payroll/store";
import { addPaymentToPurchase, updatePaymentFromPurchase } from "../purchases/purchasePayments";
import { addPurchase } from "../purchases/addPurchase";
import { addRental, addRentalItem, addRentalPayment, updateRental } from "../rentals/store";
import { installmentSale, line, newCustomer, newSupplier, saleDocument, saleWith } from "../testing/chequeFixtures";

useHost();

/** Everything stored, so that a refusal can be shown to have written nothing. */
async function snapshot(): Promise<string> {
  const db = await getDb();
  const tables = [
    "invoices",
    "purchases",
    "customer_ledger",
    "supplier_ledger",
    "cheques",
    "items",
    "expenses",
    "expense_payments",
    "rental_items",
    "rentals",
    "rental_payments",
    "payroll_items",
  ];
  const parts: unknown[] = [];
  for (const table of tables) parts.push(await db.select(`SELECT * FROM ${table} ORDER BY rowid`));
  return JSON.stringify(parts);
}

const REFUSED = { error: "invalid_amount" };
const SIXTEEN = "۱۰۰۰۰۰۰۰۰۰۰۰۰۰۰۰";
// The expense storage's callers catch failures: it refuses by throwing.
const THROWN = { thrown: "InvalidAmountError" };
const caught = (write: Promise<unknown>) => write.catch((err: Error) => ({ thrown: err.name }));

async function aPurchase(total = 200) {
  const supplier = await newSupplier();
  return addPurchase({
    purchaseNumber: `A${crypto.randomUUID().slice(0, 6)}`,
    supplier,
    currency: "IRT",
    issueDate: "۱۴۰۳/۰۵/۰۱",
    items: [line(1, total)],
    calculations: { total },
  });
}

async function aRentalItem() {
  const item = await addRentalItem({ name: `قلم ${crypto.randomUUID().slice(0, 4)}` });
  if (!("id" in item)) throw new Error("no rental item");
  return item;
}

async function aRental() {
  const item = await aRentalItem();
  const rental = await addRental({ rentalItemId: item.id, startDate: "1403/05/01", rentAmount: 100, interval: 1 });
  if (!("id" in rental)) throw new Error("no rental");
  return rental;
}

describe("amounts that cannot be read, or are below 0 where nothing below 0 is kept", () => {
  // Each prepares what it needs first (outside the snapshot), then makes the refused call.
  const cases: [string, () => Promise<() => Promise<unknown>>, unknown][] = [
    [
      "a payment of −500 on an invoice of 200",
      async () => {
        const s = await saleWith(await newCustomer(), 200, []);
        return () => addPaymentToInvoice(s.id, { date: "", amount: -500, description: "" });
      },
      REFUSED,
    ],
    [
      "a payment written as text on an invoice",
      async () => {
        const s = await saleWith(await newCustomer(), 200, []);
        return () => addPaymentToInvoice(s.id, { date: "", amount: "پانصد" as unknown as number, description: "" });
      },
      REFUSED,
    ],
    [
      "a payment changed to −1 on an invoice",
      async () => {
        const s = await saleWith(await newCustomer(), 200, [{ date: "", amount: 50, description: "" }]);
        return () => updatePaymentToInvoice(s.id, String(s.paymentData![0]!.id), { amount: -1 });
      },
      REFUSED,
    ],
    [
      "a payment of −500 on a purchase",
      async () => {
        const p = await aPurchase();
        return () => addPaymentToPurchase(p.id, { date: "", amount: -500, description: "" });
      },
      REFUSED,
    ],
    [
      "a payment changed to junk on a purchase",
      async () => {
        const p = await aPurchase();
        const paid = await addPaymentToPurchase(p.id, { date: "", amount: 50, description: "" });
        const id = paid && !("error" in paid) ? String(paid.paymentData![0]!.id) : "";
        return () => updatePaymentFromPurchase(p.id, id, { amount: "12abc" as unknown as number });
      },
      REFUSED,
    ],
    [
      "an instalment payment written as text",
      async () => {
        const s = await installmentSale(await newCustomer(), 2, 100);
        const id = String((await saleDocument(s.id)).installmentData.installments[0]!.id);
        return () => payInstallment(s.id, id, { amount: "abc" });
      },
      REFUSED,
    ],
    [
      "an early settlement forgiving −100",
      async () => {
        const s = await installmentSale(await newCustomer(), 2, 100);
        return () => settleInstallmentDebt(s.id, 300, -100, "", "");
      },
      REFUSED,
    ],
    ["an expense of −5", async () => async () => caught(addExpense({ title: "اجاره", amount: -5, startDate: "1403/01/01" })), THROWN],
    [
      "an expense changed to junk",
      async () => {
        const e = await addExpense({ title: "برق", amount: 10, startDate: "1403/01/01" });
        return () => caught(updateExpense(e.id, { amount: "x" }));
      },
      THROWN,
    ],
    [
      "an expense payment written as text",
      async () => async () => caught(addExpensePayment({ expenseId: "e", dueDate: "1403/01/01", amount: "abc" })),
      THROWN,
    ],
    ["an item priced −1", async () => async () => addItem({ name: "کالا", price: -1 }), { status: "invalid_amount", field: "price" }],
    [
      "an item with a buying price of junk",
      async () => async () => addItem({ name: "کالا", buyPrice: "ده" }),
      { status: "invalid_amount", field: "buyPrice" },
    ],
    [
      "a rental item with an operating cost of junk",
      async () => async () => addRentalItem({ name: "دستگاه", operatingCost: "x" }),
      REFUSED,
    ],
    [
      "a rental with a rent written as text",
      async () => {
        const i = await aRentalItem();
        return () => addRental({ rentalItemId: i.id, startDate: "1403/05/01", rentAmount: "صد" });
      },
      REFUSED,
    ],
    [
      "a rental changed to a deposit of junk",
      async () => {
        const r = await aRental();
        return () => updateRental(r.id, { deposit: "x" });
      },
      REFUSED,
    ],
    [
      "a rent receipt written as text",
      async () => {
        const r = await aRental();
        return () => addRentalPayment({ rentalId: r.id, amount: "abc", paymentDate: "1403/05/02" });
      },
      REFUSED,
    ],
    [
      "a payroll item with a gross of −1",
      async () => async () => addPayrollItem({ personnelId: "p", period: "1403/05/01", kind: "advance", gross: -1 }),
      REFUSED,
    ],
    // Past 15 whole digits a double no longer holds every unit: 16 digits are refused in every
    // script, whichever way the form was skipped.
    [
      "an invoice payment of 16 digits in Persian digits",
      async () => {
        const s = await saleWith(await newCustomer(), 200, []);
        return () => addPaymentToInvoice(s.id, { date: "", amount: SIXTEEN as unknown as number, description: "" });
      },
      REFUSED,
    ],
    [
      "a purchase payment of 16 digits",
      async () => {
        const p = await aPurchase();
        return () => addPaymentToPurchase(p.id, { date: "", amount: 1e15, description: "" });
      },
      REFUSED,
    ],
    [
      "an instalment payment of 17 nines",
      async () => {
        const s = await installmentSale(await newCustomer(), 2, 100);
        const id = String((await saleDocument(s.id)).installmentData.installments[0]!.id);
        return () => payInstallment(s.id, id, { amount: "99,999,999,999,999,999" });
      },
      REFUSED,
    ],
    [
      "an expense of 16 digits",
      async () => async () => caught(addExpense({ title: "اجاره", amount: SIXTEEN, startDate: "1403/01/01" })),
      THROWN,
    ],
    [
      "an expense payment of 16 Arabic-Indic digits",
      async () => async () => caught(addExpensePayment({ expenseId: "e", dueDate: "1403/01/01", amount: "١٠٠٠٠٠٠٠٠٠٠٠٠٠٠٠" })),
      THROWN,
    ],
    [
      "an item priced with 16 digits",
      async () => async () => addItem({ name: "کالا", price: SIXTEEN }),
      { status: "invalid_amount", field: "price" },
    ],
    [
      "a rent receipt of 16 digits",
      async () => {
        const r = await aRental();
        return () => addRentalPayment({ rentalId: r.id, amount: SIXTEEN, paymentDate: "1403/05/02" });
      },
      REFUSED,
    ],
    [
      "a payroll advance of 16 digits",
      async () => async () => addPayrollItem({ personnelId: "p", period: "1403/05/01", kind: "advance", gross: SIXTEEN, net: SIXTEEN }),
      REFUSED,
    ],
    [
      // The payment of a slip answers nothing rather than recording the net in its place.
      "a slip's payment of 16 digits",
      async () => {
        const slip = await addPayrollItem({ personnelId: "p3", period: "1403/05/01", kind: "advance", gross: 500, net: 500 });
        if (!("id" in slip)) throw new Error("no payroll item");
        return () => markPayrollPaid(slip.id, { amount: SIXTEEN });
      },
      null,
    ],
  ];

  it.each(cases)("refuses %s and stores nothing", async (_, prepare, refusal) => {
    const call = await prepare();
    const before = await snapshot();
    expect(await call()).toEqual(refusal);
    expect(await snapshot()).toBe(before);
  });
});

describe("amounts written in Persian or Arabic-Indic digits", () => {
  const cases: [string, () => Promise<unknown>, (answer: Record<string, unknown>) => unknown, unknown][] = [
    ["an expense", () => addExpense({ title: "آب", amount: "۵۰۰", startDate: "1403/01/01" }), (a) => a.amount, 500],
    [
      "an expense of 15 nines",
      () => addExpense({ title: "آب", amount: "۹۹۹٬۹۹۹٬۹۹۹٬۹۹۹٬۹۹۹", startDate: "1403/01/01" }),
      (a) => a.amount,
      999_999_999_999_999,
    ],
    ["an expense payment", () => addExpensePayment({ expenseId: "e", dueDate: "1403/01/01", amount: "٥٠٠" }), (a) => a.amount, 500],
    [
      "an item's prices",
      () => addItem({ name: "کالا", price: "۱٬۲۵۰", buyPrice: "٩٠٠" }),
      (a) => {
        const item = a.item as { price: number; buyPrice: number };
        return [item.price, item.buyPrice];
      },
      [1250, 900],
    ],
    ["a rental item's operating cost", () => addRentalItem({ name: "جرثقیل", operatingCost: "۵۰۰" }), (a) => a.operatingCost, 500],
    [
      "a rental's rent and deposit",
      async () => {
        const item = await aRentalItem();
        return addRental({ rentalItemId: item.id, startDate: "1403/05/01", rentAmount: "۵۰۰", deposit: "۱۰۰۰" });
      },
      (a) => [a.rentAmount, a.deposit],
      [500, 1000],
    ],
    [
      "a payroll item's amounts",
      () => addPayrollItem({ personnelId: "p2", period: "1403/05/01", kind: "advance", gross: "۵۰۰", net: "۵۰۰" }),
      (a) => [a.gross, a.net],
      [500, 500],
    ],
    [
      "an invoice payment",
      async () => {
        const s = await saleWith(await newCustomer(), 1000, []);
        return addPaymentToInvoice(s.id, { date: "", amount: "۵۰۰" as unknown as number, description: "" });
      },
      (a) => (a.calculations as { actualPaid: number }).actualPaid,
      500,
    ],
  ];

  it.each(cases)("stores %s as the number written", async (_, write, read, expected) => {
    const answer = (await write()) as Record<string, unknown>;
    expect(read(answer)).toEqual(expected);
  });
});
