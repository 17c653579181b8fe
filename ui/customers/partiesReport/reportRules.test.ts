import { describe, expect, it } from "vitest";
import type { PartyWithBalances, SupplierWithBalances } from "../../data/ledger";
import { bankText, groupTotals, reportUnits } from "./reportRules";

const party = (id: string, balances: Record<string, number>, extra: Partial<SupplierWithBalances> = {}): SupplierWithBalances => ({
  id,
  name: `شخص ${id}`,
  phone: "",
  secondPhone: "",
  localPhone: "",
  nationalCode: "",
  address: "",
  balances,
  holderName: "",
  bankName: "",
  card: "",
  iban: "",
  account: "",
  ...extra,
});

describe("the debtor and creditor report's units", () => {
  it("gives a supplier with IRT owed, USD owed back and a card a party row, an other row and its bank row", () => {
    const units = reportUnits([party("s", { IRT: 5000, USD: -20 }, { card: "6104337812345678" })], []);
    expect(units.map((u) => u.kind)).toEqual(["section-row", "party-row", "other-row", "bank-row"]);
    const [, first, other, bank] = units;
    expect(first).toMatchObject({ number: 1, currency: "IRT", balance: 5000, incoming: false });
    expect(other).toMatchObject({ currency: "USD", balance: -20, incoming: true });
    expect(bank?.text).toBe("۶۱۰۴-۳۳۷۸-۱۲۳۴-۵۶۷۸".replace(/^/, " • کارت: "));
  });

  it("numbers three suppliers then two customers 1 to 5, and leaves out a party whose balances are all 0", () => {
    const units = reportUnits(
      [party("a", { IRT: 1 }), party("b", { IRT: -1 }), party("c", { IRT: 2 })],
      [party("zero", { IRT: 0 }) as PartyWithBalances, party("d", { IRT: 3 }), party("e", { IRT: -3 })],
    );
    const numbers = units.flatMap((u) => (u.kind === "party-row" ? [[u.name, u.number, u.incoming]] : []));
    expect(numbers).toEqual([
      ["شخص a", 1, false],
      ["شخص b", 2, true],
      ["شخص c", 3, false],
      ["شخص d", 4, true],
      ["شخص e", 5, false],
    ]);
    expect(units.filter((u) => u.kind === "section-row").map((u) => u.text)).toEqual(["تامین‌کنندگان", "مشتریان"]);
  });

  it("has no supplier section with customers only, and no bank rows for customers", () => {
    const units = reportUnits([], [party("c", { IRT: 3 }, { bankName: "ملت" })]);
    expect(units.map((u) => u.kind)).toEqual(["section-row", "party-row"]);
  });

  it.each<[string, Partial<SupplierWithBalances>, string | null]>([
    ["nothing", {}, null],
    ["only blanks", { bankName: "  ", card: " " }, null],
    ["a holder's name alone", { holderName: "علی" }, null],
    [
      "every field",
      { bankName: "ملت", holderName: "علی", card: "6104 3378 1234 5678", iban: "ir120000000000000000000001", account: "123" },
      "ملت • علی • کارت: ۶۱۰۴-۳۳۷۸-۱۲۳۴-۵۶۷۸ • شبا: IR ۱۲۰۰ ۰۰۰۰ ۰۰۰۰ ۰۰۰۰ ۰۰۰۰ ۰۰۰۱ • حساب: ۱۲۳",
    ],
  ])("writes the bank row of %s", (_name, fields, expected) => {
    expect(bankText(fields)).toBe(expected);
  });

  it("totals each group per currency", () => {
    expect(groupTotals([party("a", { IRT: 100, USD: -5 }), party("b", { IRT: -40 }), party("c", { IRT: 0 })])).toEqual({
      IRT: { debit: 100, credit: 40, count: 2 },
      USD: { debit: 0, credit: 5, count: 1 },
    });
  });
});
