// The home page's follow-up reads against a real host: which unpaid documents and pending
// cheques are listed, in which order, with which counts.
import { beforeAll, describe, expect, it } from "vitest";
import { addCheque } from "../cheques";
import { getDb } from "../db/sharedConnection";
import { toPersianDigits } from "../format";
import { addInvoice, calculateInvoiceAmounts, getInvoicesPaginated } from "../invoices";
import { addPurchase } from "../purchases";
import { addSupplier } from "../suppliers";
import { line } from "../testing/reportFixtures";
import { useHost } from "../testing/hostFixture";
import { approximateDayCount, getChequesFallingDue, getFollowUps } from ".";

useHost();

const TODAY = "۱۴۰۳/۰۵/۲۰";
const fa = (text: string) => toPersianDigits(text);

let counter = 0;
async function sale(fields: { issueDate: string; dueDate?: string; paid?: boolean; number?: string; total?: number }) {
  counter += 1;
  const total = fields.total ?? 1000;
  const doc = {
    items: [line({ description: "خودکار", quantity: 1, unitPrice: total })],
    discountType: "fixed" as const,
    discountValue: 0,
    taxRate: 0,
  };
  const number = fields.number ?? `F-${counter}`;
  return addInvoice({
    ...doc,
    id: crypto.randomUUID(),
    invoiceNumber: number,
    invoiceNumberOverride: number,
    customer: null,
    issueDate: fa(fields.issueDate),
    ...(fields.dueDate ? { dueDate: fa(fields.dueDate) } : {}),
    currency: "IRT",
    calculations: calculateInvoiceAmounts(doc),
    paymentData: fields.paid ? [{ date: fa(fields.issueDate), amount: total, description: "" }] : [],
  });
}

let supplierId = "";
async function purchase(fields: { issueDate: string; dueDate?: string; number: string }) {
  if (!supplierId) supplierId = (await addSupplier({ id: crypto.randomUUID(), name: "پخش البرز" })).id;
  const items = [line({ description: "کاغذ", quantity: 1, unitPrice: 500 })];
  return addPurchase({
    id: crypto.randomUUID(),
    purchaseNumber: fields.number,
    supplier: { id: supplierId },
    issueDate: fa(fields.issueDate),
    ...(fields.dueDate ? { dueDate: fa(fields.dueDate) } : {}),
    currency: "IRT",
    dateType: "fa",
    items,
    discountType: "fixed",
    discountValue: 0,
    taxRate: 0,
    paymentData: [],
    calculations: { subtotal: 500, discountAmount: 0, amountAfterDiscount: 500, taxAmount: 0, total: 500 },
  });
}

describe("the approximate day count", () => {
  it.each([
    ["1403/04/31", "1403/05/01", 0],
    ["1403/05/20", "1403/05/27", 7],
    ["1403/12/30", "1404/01/01", 6],
    ["oops", "1403/05/20", approximateDayCount("1403/05/20")],
  ])("from %s to %s is %d days", (from, to, days) => {
    expect(approximateDayCount(to) - approximateDayCount(from)).toBe(days);
  });
});

describe("the follow-ups of the home page", () => {
  beforeAll(async () => {
    await sale({ number: "due-in-7", issueDate: "1403/05/01", dueDate: "1403/05/27" });
    await sale({ number: "due-in-8", issueDate: "1403/05/01", dueDate: "1403/05/28" });
    await sale({ number: "undated-7-days", issueDate: "1403/05/13" });
    await sale({ number: "undated-8-days", issueDate: "1403/05/12" });
    await sale({ number: "paid-overdue", issueDate: "1403/01/01", dueDate: "1403/02/01", paid: true });
    await sale({ number: "paid-undated", issueDate: "1403/01/01", paid: true });
    await sale({ number: "overdue", issueDate: "1403/03/01", dueDate: "1403/05/10" });
    await purchase({ number: "P-due-today", issueDate: "1403/05/01", dueDate: "1403/05/20" });
    await purchase({ number: "P-later", issueDate: "1403/05/01", dueDate: "1403/06/20" });
    // The oldest unpaid sale, under 500 newer settled ones.
    await sale({ number: "old-unpaid", issueDate: "1402/01/05" });
    for (let i = 0; i < 500; i += 1) await sale({ issueDate: "1403/05/15", paid: true });
  }, 240_000);

  it("lists what is due within a week or undated for more than one, never a paid one", async () => {
    const answer = await getFollowUps(fa(TODAY));
    const numbers = answer.items.map((i) => i.number);
    expect(numbers).toEqual(["old-unpaid", "overdue", "undated-8-days", "P-due-today", "due-in-7"]);
    expect(answer.count).toBe(5);
    expect(answer.overdueCount).toBe(3);
    const byNumber = new Map(answer.items.map((i) => [i.number, i]));
    expect(byNumber.get("due-in-7")).toMatchObject({ hasDueDate: true, daysLeft: 7, isOverdue: false, debt: 1000, party: "—" });
    expect(byNumber.get("undated-8-days")).toMatchObject({ hasDueDate: false, daysLeft: -8, isOverdue: true, dueDate: fa("1403/05/12") });
    expect(byNumber.get("P-due-today")).toMatchObject({
      type: "purchase",
      daysLeft: 0,
      isOverdue: false,
      party: "پخش البرز",
      partyId: supplierId,
      href: expect.stringMatching(/^\/dashboard\/purchases\/preview\?id=/),
    });
    // The 500 newest invoices hold none of the old unpaid one.
    const newest = await getInvoicesPaginated(1, 500, "", "date", "desc");
    expect(newest.data.some((i) => i.invoiceNumber === "old-unpaid")).toBe(false);
  });

  it("keeps its counts while the rows stop at the limit", async () => {
    const answer = await getFollowUps(fa(TODAY), 2);
    expect(answer.items.map((i) => i.number)).toEqual(["old-unpaid", "overdue"]);
    expect(answer.count).toBe(5);
  });

  it("counts from the 31st to the 1st as no day at all", async () => {
    const edge = await sale({ number: "month-edge", issueDate: "1403/04/31", dueDate: "1403/05/01" });
    try {
      const atEdge = await getFollowUps(fa("1403/04/31"));
      expect(atEdge.items.find((i) => i.id === edge.id)).toMatchObject({ daysLeft: 0, isOverdue: false });
    } finally {
      const db = await getDb();
      await db.execute("DELETE FROM invoices WHERE id = ?", [edge.id]);
    }
  });
});

describe("the cheques falling due", () => {
  it("lists pending cheques due within a week, earliest first, past ones included", async () => {
    const add = async (number: string, dueDate: string, status = "pending") => {
      const answer = await addCheque({
        direction: "incoming",
        status,
        number,
        amount: 100,
        currency: "IRT",
        dueDate: fa(dueDate),
        payerName: "رضا",
        payeeName: "",
        bankName: "ملت",
      });
      expect(answer).toHaveProperty("id");
    };
    await add("in-7", "1403/05/27");
    await add("in-8", "1403/05/28");
    await add("late", "1403/05/01");
    await add("collected", "1403/05/21", "collected");
    await add("no-date", "");
    const answer = await getChequesFallingDue(fa(TODAY));
    expect(answer.rows.map((r) => [r.cheque.number, r.daysLeft])).toEqual([
      ["late", -19],
      ["in-7", 7],
    ]);
    expect(answer.count).toBe(2);
  });
});
