import { beforeEach, describe, expect, it } from "vitest";
import { useHost } from "../testing/hostFixture";
import { addSmsHistory, clearSmsHistory, getLastSmsInfoForCustomers, getSmsHistory } from "./index";

useHost();

const at = (minute: number) => new Date(Date.UTC(2024, 5, 1, 10, minute)).toISOString();

beforeEach(() => clearSmsHistory());

describe("the history", () => {
  it("stores the fallbacks of a bare attempt", async () => {
    const before = new Date().toISOString();
    const id = await addSmsHistory({ customerId: "", phone: "09120000000", text: "سلام" });
    const { data } = await getSmsHistory();
    expect(data).toEqual([
      expect.objectContaining({ id, customerId: null, invoiceId: null, customerName: "", templateId: "", status: "sent", error: null }),
    ]);
    expect(data[0]!.sentAt >= before).toBe(true);
    expect(data[0]!.sentAt).toMatch(/^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$/);
  });

  it("searches name, phone and text, not the template title, newest first and page by page", async () => {
    await addSmsHistory({ customerName: "رضا", phone: "09121112233", text: "یادآوری بدهی", templateTitle: "بدهی", sentAt: at(1) });
    await addSmsHistory({
      customerName: "مینا",
      phone: "09357778899",
      text: "فاکتور شما",
      templateTitle: "فاکتور",
      status: "failed",
      error: "x",
      sentAt: at(2),
    });
    const names = async (search: string) => (await getSmsHistory(1, 50, search)).data.map((r) => r.customerName);
    expect(await names("")).toEqual(["مینا", "رضا"]);
    expect(await names("1112")).toEqual(["رضا"]);
    expect(await names("فاکتور")).toEqual(["مینا"]);
    expect(await names("بدهی")).toEqual(["رضا"]);
    expect(await names("%")).toEqual([]);

    for (let i = 3; i < 55; i++) await addSmsHistory({ customerName: `n${i}`, sentAt: at(i) });
    const page2 = await getSmsHistory(2, 50);
    expect(page2.totalCount).toBe(54);
    // Page 2 skips the 50 newest: n54 down to n5.
    expect(page2.data.map((r) => r.customerName)).toEqual(["n4", "n3", "مینا", "رضا"]);
  });
});

describe("the last-message summary", () => {
  it("keeps the latest row of each group and counts only sent messages", async () => {
    await addSmsHistory({ customerId: "c1", templateId: "invoice", invoiceId: "inv1", templateTitle: "جدید", sentAt: at(5) });
    await addSmsHistory({ customerId: "c1", templateId: "invoice", invoiceId: "inv1", templateTitle: "قدیمی", sentAt: at(1) });
    await addSmsHistory({
      customerId: "c1",
      templateId: "invoice",
      invoiceId: "inv1",
      templateTitle: "ناموفق",
      status: "failed",
      sentAt: at(9),
    });
    await addSmsHistory({ customerId: "c2", templateId: "debt", status: "failed", sentAt: at(3) });
    const summary = await getLastSmsInfoForCustomers(["c1", "c2"]);
    expect(summary).toEqual({ c1: { lastSentAt: at(5), lastTemplateTitle: "جدید", matchingSentAt: null } });
    expect(await getLastSmsInfoForCustomers([])).toEqual({});
  });

  it.each([
    ["the invoice template about that invoice", "invoice", "inv1", at(2)],
    ["the invoice template about another invoice", "invoice", "inv2", at(3)],
    ["the thank-you template about that invoice", "thankyou", "inv1", at(4)],
    ["a debt reminder without an invoice, whatever it carries", "debt", null, at(6)],
    ["no template", null, null, null],
  ])("the 7-day guard's time for %s", async (_name, templateId, invoiceId, expected) => {
    await addSmsHistory({ customerId: "c1", templateId: "invoice", invoiceId: "inv1", templateTitle: "فاکتور", sentAt: at(2) });
    await addSmsHistory({ customerId: "c1", templateId: "invoice", invoiceId: "inv2", templateTitle: "فاکتور", sentAt: at(3) });
    await addSmsHistory({ customerId: "c1", templateId: "thankyou", invoiceId: "inv1", templateTitle: "تشکر", sentAt: at(4) });
    await addSmsHistory({ customerId: "c1", templateId: "debt", templateTitle: "بدهی", sentAt: at(1) });
    await addSmsHistory({ customerId: "c1", templateId: "debt", invoiceId: "inv9", templateTitle: "بدهی", sentAt: at(6) });
    await addSmsHistory({ customerId: "c1", templateId: "thankyou", invoiceId: "inv1", status: "failed", sentAt: at(8) });
    const summary = await getLastSmsInfoForCustomers(["c1"], templateId, invoiceId);
    expect(summary.c1).toEqual({ lastSentAt: at(6), lastTemplateTitle: "بدهی", matchingSentAt: expected });
  });
});
