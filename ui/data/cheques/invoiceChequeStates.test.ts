import { describe, expect, it } from "vitest";
import { useHost } from "../testing/hostFixture";
import { updateInvoice } from "../invoices/editing";
import { getCustomerBalances } from "../ledger";
import { chequePayment, chequeRowsOf, customerLedgerOf, newCustomer, saleWith, cashPayment } from "../testing/chequeFixtures";
import { getInvoiceChequeStates } from "./invoiceChequeStates";
import { updateCheque } from "./manualCheques";

useHost();

describe("the register states of one sale's cheques", () => {
  it("answers each cheque payment's state in one read, bounced as the register has it", async () => {
    const customer = await newCustomer();
    const sale = await saleWith(customer, 1000, [cashPayment(100), chequePayment(400, false, "1"), chequePayment(300, true, "2")]);
    const [, pending, collected] = sale.paymentData!;
    const byPayment = async () =>
      Object.fromEntries((await getInvoiceChequeStates(sale.id)).map((s) => [s.paymentId, [s.status, s.transferred]]));
    expect(await byPayment()).toEqual({ [String(pending!.id)]: ["pending", false], [String(collected!.id)]: ["collected", false] });

    const [row] = (await chequeRowsOf({ invoiceId: sale.id })).filter((r) => r.paymentId === pending!.id);
    await updateCheque(row!.id, { status: "bounced" });
    expect((await byPayment())[String(pending!.id)]).toEqual(["bounced", false]);
    expect(await getInvoiceChequeStates("missing")).toEqual([]);
  });

  it("an edited sale with a new customer moves its ledger and register rows in the same write", async () => {
    const [a, b] = [await newCustomer(), await newCustomer()];
    const sale = await saleWith(a, 1000, [chequePayment(600, true, "5"), chequePayment(400, false, "6")]);
    await updateInvoice(sale.id, { customer: b });
    const rows = await chequeRowsOf({ invoiceId: sale.id });
    expect(rows.map((r) => [r.partyId, r.partyName])).toEqual([
      [b.id, b.name],
      [b.id, b.name],
    ]);
    expect(await getCustomerBalances(a.id)).toEqual({});
    expect(await getCustomerBalances(b.id)).toEqual({ IRT: 400 });
    expect((await customerLedgerOf(sale.id)).map((r) => r.type)).toEqual(["invoice", "payment"]);
  });
});
