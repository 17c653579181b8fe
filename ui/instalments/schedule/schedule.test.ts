import { describe, expect, it } from "vitest";
import { toPersianDigits } from "../../data/format";
import { automaticSchedule, calculatorSchedule, manualSchedule, proposedNextDueDate, type AutoScheduleInput } from "./index";

const fa = (text: string) => toPersianDigits(text);

const base: AutoScheduleInput = {
  cashPrice: 0,
  advanceAmount: 0,
  interestRate: 25,
  interestType: "yearly",
  installmentCount: 12,
  startOffset: 1,
  startOffsetUnit: "months",
  baseDate: "1403/01/10",
  dateType: "fa",
  currency: "IRT",
};

interface Case {
  name: string;
  input: Partial<AutoScheduleInput>;
  interest?: number;
  final?: number;
  remaining?: number;
  q?: number;
  /** The row amounts, or the first row and how many rows. */
  amounts?: number[];
  first?: number;
  rows?: number;
  dates?: string[];
}

const CASES: Case[] = [
  {
    name: "yearly interest with an advance",
    input: { cashPrice: 100_000_000, advanceAmount: 20_000_000 },
    interest: 20_000_000,
    final: 120_000_000,
    remaining: 100_000_000,
    q: 8_330_000,
    first: 8_370_000,
    rows: 12,
  },
  {
    name: "monthly interest without advance",
    input: { cashPrice: 10_000_000, interestRate: 3, interestType: "monthly", installmentCount: 6 },
    interest: 1_800_000,
    final: 11_800_000,
    q: 1_970_000,
    first: 1_950_000,
    rows: 6,
  },
  {
    name: "large share rounds to 100,000",
    input: { cashPrice: 500_000_000, advanceAmount: 100_000_000, interestRate: 30, installmentCount: 24 },
    q: 26_700_000,
    first: 25_900_000,
    rows: 24,
  },
  { name: "rate 0", input: { cashPrice: 1_200_000, interestRate: 0 }, interest: 0, final: 1_200_000, q: 100_000, first: 100_000, rows: 12 },
  {
    name: "advance above the total leaves no rows",
    input: { cashPrice: 1_000_000, advanceAmount: 5_000_000 },
    interest: 0,
    final: 1_000_000,
    remaining: 0,
    rows: 0,
  },
  {
    name: "offset in days",
    input: { cashPrice: 3_000_000, installmentCount: 3, startOffset: 10, startOffsetUnit: "days", baseDate: "1403/01/25" },
    dates: ["1403/02/04", "1403/03/04", "1403/04/04"],
  },
  {
    name: "day 31 into a 30-day month",
    input: { cashPrice: 2_000_000, installmentCount: 2, baseDate: "1403/06/31", startOffset: 1 },
    dates: ["1403/07/30", "1403/08/30"],
  },
  {
    name: "USD rounds to whole units",
    input: { cashPrice: 1_200, interestRate: 0, currency: "USD" },
    q: 100,
    amounts: Array(12).fill(100),
  },
  {
    name: "small IRT share never goes below 0",
    input: { cashPrice: 1_600, interestRate: 0, installmentCount: 3 },
    q: 500,
    amounts: [600, 500, 500],
  },
  {
    name: "a Gregorian sale counts Gregorian months",
    input: { cashPrice: 3_000_000, installmentCount: 3, baseDate: "2024/01/31", startOffset: 1, dateType: "en" },
    dates: ["2024/02/29", "2024/03/31", "2024/04/30"],
  },
  {
    name: "a Hijri sale counts Hijri months",
    input: { cashPrice: 2_000_000, installmentCount: 2, baseDate: "1445/08/30", startOffset: 1, dateType: "ar" },
    dates: ["1445/09/30", "1445/10/29"],
  },
];

describe("automatic schedule", () => {
  it.each(CASES)("$name", (c) => {
    const result = automaticSchedule({ ...base, ...c.input });
    const amounts = result.installments.map((row) => row.amount);
    if (c.interest !== undefined) expect(result.totalInterest).toBe(c.interest);
    if (c.final !== undefined) expect(result.finalTotal).toBe(c.final);
    if (c.remaining !== undefined) expect(result.remainingAmount).toBe(c.remaining);
    if (c.q !== undefined) expect(result.installmentAmount).toBe(c.q);
    if (c.amounts) expect(amounts).toEqual(c.amounts);
    if (c.first !== undefined) expect(amounts[0]).toBe(c.first);
    if (c.rows !== undefined) expect(amounts).toHaveLength(c.rows);
    if (c.dates) expect(result.installments.map((row) => row.dueDate)).toEqual(c.dates.map(fa));
    // Every plan adds up to what is left, numbered from 1, none at 0 or below.
    expect(amounts.reduce((a, b) => a + b, 0)).toBe(result.remainingAmount);
    expect(result.installments.map((row) => row.number)).toEqual(amounts.map((_, i) => i + 1));
    for (const amount of amounts) expect(amount).toBeGreaterThan(0);
  });

  it("gives each row a fresh id and an unpaid state", () => {
    const rows = automaticSchedule({ ...base, cashPrice: 1_200_000 }).installments;
    expect(new Set(rows.map((r) => r.id)).size).toBe(rows.length);
    expect(rows[0]).toMatchObject({ paidAmount: 0, isPaid: false, paymentId: null });
  });
});

describe("calculator schedule", () => {
  const calc = {
    cashPrice: 0,
    advanceAmount: 0,
    interestRate: 25,
    interestType: "yearly",
    installmentCount: 12,
    startDate: "1403/11/10",
    dateType: "fa",
    currency: "IRT",
  };
  it.each([
    { name: "price 0 has no rows", input: { cashPrice: 0 }, rows: 0, first: 0, other: 0, different: false },
    { name: "count 0 has no rows", input: { cashPrice: 1_000_000, installmentCount: 0 }, rows: 0, first: 0, other: 0, different: false },
    {
      name: "a different first row",
      input: { cashPrice: 100_000_000, advanceAmount: 20_000_000 },
      rows: 12,
      first: 8_370_000,
      other: 8_330_000,
      different: true,
    },
    {
      name: "a single row",
      input: { cashPrice: 1_000_000, interestRate: 0, installmentCount: 1 },
      rows: 1,
      first: 1_000_000,
      other: 1_000_000,
      different: false,
    },
  ])("$name", (c) => {
    const result = calculatorSchedule({ ...calc, ...c.input });
    expect(result.installments).toHaveLength(c.rows);
    expect(result.firstAmount).toBe(c.first);
    expect(result.otherAmount).toBe(c.other);
    expect(result.hasDifferentFirst).toBe(c.different);
    expect(result.totalPayable).toBe(result.installments.reduce((sum, r) => sum + r.amount, 0));
    expect(result.installments.map((r) => r.isAdjusted)).toEqual(
      result.installments.map((r, i) => i === 0 && r.amount !== result.installmentAmount),
    );
  });

  it("runs a month after the start date", () => {
    const dates = calculatorSchedule({ ...calc, cashPrice: 12_000_000 }).installments.map((r) => r.dueDate);
    expect(dates[0]).toBe(fa("1403/12/10"));
    expect(dates[11]).toBe(fa("1404/11/10"));
  });
});

describe("manual schedule", () => {
  it.each([
    { name: "short of the price", rows: [{ amount: 3_000_000, dueDate: "1403/02/01" }], covered: false, interest: 0, final: 5_000_000 },
    {
      name: "above the price the excess is interest",
      rows: [
        { amount: 5_000_000, dueDate: "1403/02/01" },
        { amount: "4000000", dueDate: "1403/03/01" },
      ],
      covered: true,
      interest: 1_000_000,
      final: 11_000_000,
    },
    { name: "no rows", rows: [], covered: false, interest: 0, final: 2_000_000 },
  ])("$name", (c) => {
    const result = manualSchedule(10_000_000, 2_000_000, c.rows);
    expect(result.requiredAmount).toBe(8_000_000);
    expect(result.isFullyCovered).toBe(c.covered);
    expect(result.totalInterest).toBe(c.interest);
    expect(result.finalTotal).toBe(c.final);
    expect(result.manualSum).toBe(result.remainingAmount);
    expect(result.installments.map((r) => r.number)).toEqual(c.rows.map((_, i) => i + 1));
  });

  it("proposes the next due date", () => {
    const common = { startOffset: 1, startOffsetUnit: "months" as const, dateType: "fa" };
    expect(proposedNextDueDate({ ...common, rows: [{ dueDate: fa("1403/06/31"), amount: 1 }] })).toBe(fa("1403/07/30"));
    expect(proposedNextDueDate({ ...common, rows: [], startDate: "", issueDate: "1403/01/25" })).toBe(fa("1403/02/25"));
    expect(proposedNextDueDate({ ...common, startOffset: 10, startOffsetUnit: "days", rows: [], startDate: "1403/01/25" })).toBe(
      fa("1403/02/04"),
    );
  });
});
