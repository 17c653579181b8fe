import { describe, expect, it } from "vitest";
import type { PaymentRecord } from "../../data/invoices";
import type { ScheduleInstallment } from "../../documents/payments/paymentFigures";
import {
  chequePaymentState,
  deleteFigures,
  editAllowance,
  editExcess,
  groupChequeCandidates,
  groupChequeParty,
  historyFigures,
  installmentStatus,
  invoiceStatus,
  paymentsLatestFirst,
  settlementFigures,
  settlementSplit,
  settlementSummary,
} from "./detailFigures";
import { detailShortcutOf, editRefusal } from "./detailKeys";

const pay = (id: string, amount: number, date = "1403/01/01", extra: Partial<PaymentRecord> = {}): PaymentRecord => ({
  id,
  date,
  amount,
  description: "",
  ...extra,
});

function rows(count: number, paid: number): ScheduleInstallment[] {
  return Array.from({ length: count }, (_, k) => ({
    id: `i${k + 1}`,
    number: k + 1,
    dueDate: `1403/${String(k + 1).padStart(2, "0")}/01`,
    amount: 1000,
    paidAmount: k < paid ? 1000 : 0,
    isPaid: k < paid,
  }));
}

describe("detail figures", () => {
  it.each([
    [true, 0, "paid"],
    [false, 10, "partial"],
    [false, 0, "unpaid"],
  ] as const)("status of paid=%s, actualPaid=%d is %s", (isPaid, actual, status) => {
    expect(invoiceStatus(isPaid, actual)).toBe(status);
  });

  it("sorts payments by business date, latest first, whatever the digits", () => {
    const payments = [pay("a", 1, "۱۴۰۳/۰۲/۰۵"), pay("b", 1, "1403/11/01"), pay("c", 1, "1403/1/20"), pay("d", 1, "۱۴۰۳/۰۲/۰۵")];
    // By text "۱۴۰۳/۰۲/۰۵" would come first; by date, Bahman is last in the year.
    expect(paymentsLatestFirst(payments).map((p) => p.id)).toEqual(["b", "a", "d", "c"]);
  });

  it("history sums: paid without forgiveness, pending cheques, forgiven amounts", () => {
    const payments = [
      pay("a", 200),
      pay("b", 500, "1403/01/02", { isCheque: true, isSubmitted: false }),
      pay("c", 0, "1403/01/03", { method: "forgiveness", forgivenAmount: 300 }),
    ];
    expect(historyFigures(payments)).toEqual({ paidSum: 200, pendingSum: 500, forgivenSum: 300, hasCheque: true, count: 3 });
  });

  it("editing a payment of 300 on 1,000 with 900 paid: allowance 400, 500 leaves 100", () => {
    const payments = [pay("a", 600), pay("b", 300)];
    const { others, allowance } = editAllowance(1000, payments, "b");
    expect({ others, allowance }).toEqual({ others: 600, allowance: 400 });
    expect([editExcess(500, allowance), editExcess(400, allowance), editExcess(500, 0)]).toEqual([100, 0, 0]);
  });

  it.each([
    { name: "a counted payment raises the debt", payment: pay("b", 300), current: 100, after: 400 },
    { name: "a pending cheque does not", payment: pay("c", 500, "1403/01/01", { isCheque: true }), current: 100, after: 100 },
  ])("delete: $name", ({ payment, current, after }) => {
    const payments = [pay("a", 600), pay("b", 300), pay("c", 500, "1403/01/01", { isCheque: true })];
    expect(deleteFigures(1000, undefined, payments, payment)).toEqual({ currentDebt: current, debtAfter: after });
  });

  it.each([
    [{ isCheque: true, isSubmitted: false }, "bounced", "bounced"],
    [{ isCheque: true, isSubmitted: true }, "bounced", "bounced"],
    [{ isCheque: true, isSubmitted: true }, "collected", "collected"],
    [{ isCheque: true, isSubmitted: false }, undefined, "pending"],
  ] as const)("cheque %o with register %s reads %s", (fields, status, state) => {
    expect(chequePaymentState(pay("x", 1, "1403/01/01", fields), status)).toBe(state);
  });

  it("instalment status: paid, overdue, partial, pending", () => {
    const today = "1403/03/15";
    const list: ScheduleInstallment[] = [
      { ...rows(1, 1)[0]! },
      { ...rows(2, 0)[1]!, dueDate: "1403/02/01" },
      { ...rows(3, 0)[2]!, dueDate: "1403/04/01", paidAmount: 100 },
      { ...rows(4, 0)[3]!, dueDate: "1403/04/01" },
    ];
    expect(list.map((i) => installmentStatus(i, today))).toEqual(["paid", "overdue", "partial", "pending"]);
  });
});

describe("group cheque", () => {
  it("candidates are unpaid instalments without a cheque; one candidate stands alone", () => {
    const list = rows(3, 1);
    list[1] = {
      ...list[1]!,
      isCheque: true,
      cheque: { payerName: "رضا", bankName: "ملت", payeeName: "ما", number: "", dueDate: "", image: "" },
    };
    expect(groupChequeCandidates(list).map((i) => i.number)).toEqual([3]);
    expect(groupChequeParty(list)).toEqual({ payerName: "رضا", bankName: "ملت", payeeName: "ما" });
  });
});

describe("early settlement", () => {
  it("12 instalments, interest 1,200, 5 paid: S = 700, paying D - 700 forgives the interest", () => {
    const list = rows(12, 5);
    const f = settlementFigures(list, 7000, 1200);
    expect(f).toMatchObject({ count: 12, paidCount: 5, remainingCount: 7, debt: 7000, remainingInterest: 700, debtWithoutInterest: 6300 });
    const split = settlementSplit(f.debt, f.debtWithoutInterest);
    expect(split).toEqual({ paid: 6300, forgiven: 700 });
    expect(settlementSummary(f, split.paid, split.forgiven)).toBe("interestForgiven");
  });

  it.each([
    { typed: 9000, paid: 7000, forgiven: 0, summary: "noForgiveness" },
    { typed: -5, paid: 0, forgiven: 7000, summary: "amountForgiven" },
    { typed: 5000, paid: 5000, forgiven: 2000, summary: "amountForgiven" },
  ])("paying $typed is clamped to $paid", ({ typed, paid, forgiven, summary }) => {
    const f = settlementFigures(rows(12, 5), 7000, 1200);
    const split = settlementSplit(f.debt, typed);
    expect(split).toEqual({ paid, forgiven });
    expect(settlementSummary(f, split.paid, split.forgiven)).toBe(summary);
  });

  it("rounds halves upward and handles no instalments", () => {
    expect(settlementFigures(rows(4, 1), 100, 10).remainingInterest).toBe(8); // 2.5 × 3 = 7.5
    expect(settlementFigures([], 100, 10)).toMatchObject({ remainingInterest: 0, debtWithoutInterest: 100 });
  });
});

describe("detail keys", () => {
  it.each([
    [{ ctrlKey: true, metaKey: false, altKey: false, code: "KeyP" }, "print"],
    [{ ctrlKey: false, metaKey: true, altKey: false, code: "KeyE" }, "edit"],
    [{ ctrlKey: true, metaKey: false, altKey: true, code: "KeyE" }, null],
    [{ ctrlKey: false, metaKey: false, altKey: false, code: "KeyP" }, null],
  ] as const)("%o is %s", (event, shortcut) => {
    expect(detailShortcutOf(event)).toBe(shortcut);
  });

  it.each([
    [{ isInstallment: true }, "instalment"],
    [{ isClose: true }, "closed"],
    [{}, null],
  ] as const)("edit refusal of %o", (invoice, refusal) => {
    expect(editRefusal(invoice)).toBe(refusal);
  });
});
