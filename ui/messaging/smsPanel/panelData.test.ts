// The panel's reads against the real database: every debtor across pages, and the customer
// search's hits with their balances and last message.
import { describe, expect, it } from "vitest";
import { addCustomer } from "../../data/customers";
import { adjustCustomerBalance } from "../../data/ledger";
import { addSmsHistory } from "../../data/sms";
import { useHost } from "../../data/testing/hostFixture";
import { loadAllDebtors, searchCustomers } from "./panelData";

useHost();

describe("the panel's reads", () => {
  it("reads every debtor page by page, and the search's hits with balances and last message", async () => {
    const ids: string[] = [];
    for (let n = 1; n <= 7; n += 1) {
      const party = await addCustomer({ id: `debtor-${n}`, name: `بدهکار ${n}`, phone: `0912000000${n}` });
      ids.push(party.id);
      // Two of them owe nothing, or are owed.
      await adjustCustomerBalance(party.id, n === 3 ? -50 : n === 6 ? 0 : n * 100, "IRT", "مانده", "۱۴۰۳/۰۱/۰۱");
    }
    await adjustCustomerBalance("debtor-1", 7, "USD", "مانده", "۱۴۰۳/۰۱/۰۱");
    const debtors = await loadAllDebtors(2);
    expect(debtors.map((d) => d.id)).toEqual(["debtor-1", "debtor-2", "debtor-4", "debtor-5", "debtor-7"]);
    expect((await loadAllDebtors()).map((d) => d.id)).toEqual(debtors.map((d) => d.id));

    await addSmsHistory({ customerId: "debtor-2", templateId: "debt", templateTitle: "یادآوری بدهی مشتری", status: "sent" });
    const hits = await searchCustomers("بدهکار", "debt");
    const byId = Object.fromEntries(hits.map((h) => [h.party.id, h]));
    expect(hits).toHaveLength(7);
    expect(byId["debtor-1"]!.balances).toEqual({ IRT: 100, USD: 7 });
    expect(byId["debtor-3"]!.balances).toEqual({ IRT: -50 });
    expect(byId["debtor-1"]!.last).toBeNull();
    expect(byId["debtor-2"]!.last).toMatchObject({ lastTemplateTitle: "یادآوری بدهی مشتری" });
    expect(byId["debtor-2"]!.last!.matchingSentAt).not.toBeNull();
  });
});
