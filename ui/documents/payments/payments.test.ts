import { describe, expect, it } from "vitest";
import type { PaymentRecord } from "../../data/invoices";
import {
  installmentChequePrefill,
  installmentDistribution,
  paymentDraftProblem,
  paymentSurplus,
  salesPaymentFigures,
  type ScheduleInstallment,
} from "./paymentFigures";

const cash = (amount: number): PaymentRecord => ({ date: "1403/01/01", amount, description: "" });
const cheque = (amount: number, collected: boolean): PaymentRecord => ({ ...cash(amount), isCheque: true, isSubmitted: collected });

function schedule(...rows: Partial<ScheduleInstallment>[]): ScheduleInstallment[] {
  return rows.map((row, k) => ({
    id: `i${k + 1}`,
    number: k + 1,
    dueDate: `1403/0${k + 1}/01`,
    amount: 1000,
    paidAmount: 0,
    isPaid: false,
    ...row,
  }));
}

describe("sales payment figures", () => {
  it.each([
    {
      name: "a pending cheque covering the total leaves nothing to pay",
      total: 1000,
      payments: [cheque(1000, false)],
      paid: 1000,
      pending: 1000,
      remaining: 0,
    },
    { name: "cash and a pending cheque", total: 1000, payments: [cash(200), cheque(500, false)], paid: 700, pending: 500, remaining: 300 },
    { name: "a collected cheque counts once", total: 1000, payments: [cheque(600, true)], paid: 600, pending: 0, remaining: 400 },
    { name: "nothing paid", total: 1000, payments: [], paid: 0, pending: 0, remaining: 1000 },
  ])("$name", ({ total, payments, paid, pending, remaining }) => {
    expect(salesPaymentFigures(total, payments)).toEqual({ total, paid, pendingCheques: pending, remaining });
  });

  it.each([
    [500, 300, 200],
    [300, 300, 0],
    [100, 300, 0],
    // Nothing owed: no debt to measure a surplus against.
    [100, 0, 0],
    [100, -50, 0],
  ])("a payment of %d on %d owed leaves a surplus of %d", (amount, remaining, surplus) => {
    expect(paymentSurplus(amount, remaining)).toBe(surplus);
  });

  const texts = { date: "d", chequeDate: "cd", amount: "a", dueDate: "due" };
  it.each([
    { draft: { method: "cash", date: "", amount: 5, chequeDueDate: "" }, problem: "d" },
    { draft: { method: "cheque", date: "", amount: 5, chequeDueDate: "" }, problem: "cd" },
    { draft: { method: "cash", date: "1403/01/01", amount: 0, chequeDueDate: "" }, problem: "a" },
    { draft: { method: "cheque", date: "1403/01/01", amount: 5, chequeDueDate: " " }, problem: "due" },
    { draft: { method: "cheque", date: "1403/01/01", amount: 5, chequeDueDate: "1403/02/01" }, problem: null },
    { draft: { method: "cash", date: "1403/01/01", amount: 5, chequeDueDate: "" }, problem: null },
  ])("checks a draft in order: $problem", ({ draft, problem }) => {
    expect(paymentDraftProblem(draft, texts)).toBe(problem);
  });
});

describe("instalment distribution", () => {
  it("2.5 instalments from the first open one: two settled, one partly", () => {
    const rows = schedule({ isPaid: true, paidAmount: 1000 }, {}, {}, {}, {});
    expect(installmentDistribution(rows, "i2", 2500)).toEqual([
      { kind: "full", number: 2, amount: 1000 },
      { kind: "full", number: 3, amount: 1000 },
      { kind: "partial", number: 4, amount: 500 },
    ]);
  });

  it("skips paid instalments, counts what was paid on a partly paid one, and ends in credit", () => {
    const rows = schedule({ paidAmount: 400 }, { isPaid: true, paidAmount: 1000 }, {});
    expect(installmentDistribution(rows, "i1", 2000)).toEqual([
      { kind: "full", number: 1, amount: 600 },
      { kind: "full", number: 3, amount: 1000 },
      { kind: "credit", amount: 400 },
    ]);
  });

  it.each([
    ["an unknown instalment", "nope", 100],
    ["no money", "i1", 0],
  ])("previews nothing for %s", (_name, id, amount) => {
    expect(installmentDistribution(schedule({}), id, amount)).toEqual([]);
  });
});

describe("instalment cheque prefill", () => {
  const own = { payerName: "حسن", bankName: "ملی", payeeName: "ما", number: "77", dueDate: "1403/09/09", image: "uploads/a.png" };
  const other = { payerName: "رضا", bankName: "ملت", payeeName: "فروشگاه", number: "12", dueDate: "1403/01/15", image: "x" };
  const pending = { payerName: "علی", bankName: "سپه", payeeName: "کسی", number: "13", dueDate: "1403/02/15", image: "" };

  it.each([
    {
      name: "instalment 3 takes instalment 1's collected cheque's parties, not the pending one's",
      rows: schedule({ isCheque: true, isSubmitted: false, cheque: pending }, { isCheque: true, isSubmitted: true, cheque: other }, {}),
      index: 2,
      payer: "رضا",
      bank: "ملت",
      payee: "فروشگاه",
      number: "",
      due: "1403/03/01",
    },
    {
      name: "without a collected cheque, any cheque of the sale",
      rows: schedule({ isCheque: true, isSubmitted: false, cheque: pending }, {}, {}),
      index: 2,
      payer: "علی",
      bank: "سپه",
      payee: "کسی",
      number: "",
      due: "1403/03/01",
    },
    {
      name: "an instalment's own cheque wins",
      rows: schedule({ isCheque: true, isSubmitted: true, cheque: other }, { isCheque: true, cheque: own }),
      index: 1,
      payer: "حسن",
      bank: "ملی",
      payee: "ما",
      number: "77",
      due: "1403/09/09",
    },
    { name: "no cheque anywhere", rows: schedule({}, {}), index: 1, payer: "", bank: "", payee: "", number: "", due: "1403/02/01" },
  ])("$name", ({ rows, index, payer, bank, payee, number, due }) => {
    const form = installmentChequePrefill(rows[index]!, rows);
    expect(form.cheque).toMatchObject({ payerName: payer, bankName: bank, payeeName: payee, number, dueDate: due });
  });

  it("collection date: paid date, else the cheque's due date, else the instalment's", () => {
    const rows = schedule({ isCheque: true, isSubmitted: true, paidDate: "1403/05/05", cheque: own }, { isCheque: true, cheque: own }, {});
    expect(rows.map((r) => installmentChequePrefill(r, rows).collectionDate)).toEqual(["1403/05/05", "1403/09/09", "1403/03/01"]);
    expect(installmentChequePrefill(rows[0]!, rows).isSubmitted).toBe(true);
  });
});
