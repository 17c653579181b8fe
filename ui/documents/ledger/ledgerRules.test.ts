import { describe, expect, it } from "vitest";
import {
  adjustmentDescription,
  adjustmentProblem,
  balanceAfter,
  balanceGroups,
  balanceSuffix,
  editedAmount,
  entryCurrency,
  isEditableEntry,
  showsCurrencyTabs,
  showsRunningBalance,
  signedAdjustment,
  typeLabel,
} from "./ledgerRules";
import { LEDGER_TEXTS as T } from "./texts";

describe("the ledger view's rules", () => {
  it.each<[string, () => unknown, unknown]>([
    ["IRT only shows the running balance at once", () => showsRunningBalance(["IRT"], null), true],
    ["IRT and USD hide it until a tab is chosen", () => showsRunningBalance(["IRT", "USD"], null), false],
    ["a chosen tab shows it", () => showsRunningBalance(["IRT", "USD"], "USD"), true],
    ["tabs need two currencies", () => [showsCurrencyTabs(["IRT"]), showsCurrencyTabs(["IRT", "USD"])], [false, true]],
    ["an adjustment of 0 cannot be saved", () => adjustmentProblem(0, "1403/01/01"), T.badAmount],
    ["a negative adjustment cannot be saved", () => adjustmentProblem(-5, "1403/01/01"), T.badAmount],
    ["an unreadable amount cannot be saved", () => adjustmentProblem(Number.NaN, "1403/01/01"), T.badAmount],
    ["an adjustment without a date cannot be saved", () => adjustmentProblem(10, " "), T.noDate],
    ["an amount and a date can be saved", () => adjustmentProblem(10, "1403/01/01"), null],
    ["a negative adjustment of 500 edited to 700 stays negative", () => editedAmount(-500, 700), -700],
    ["a positive one stays positive", () => editedAmount(500, 700), 700],
    [
      "only manual adjustments are editable",
      () => ["invoice", "payment", "credit_used", "manual_adjustment", null].map(isEditableEntry),
      [false, false, false, true, false],
    ],
    ["a decrease records a negative amount", () => [signedAdjustment(40, "increase"), signedAdjustment(40, "decrease")], [40, -40]],
    ["the new balance follows the direction", () => [balanceAfter(100, 30, "increase"), balanceAfter(100, 130, "decrease")], [130, -30]],
    ["the suffixes", () => [balanceSuffix(1), balanceSuffix(-1), balanceSuffix(0)], [" (بدهکار)", " (بستانکار)", " (صاف)"]],
    [
      "an unknown type reads as itself",
      () => [typeLabel("credit_used"), typeLabel("credit"), typeLabel("odd")],
      ["استفاده از اعتبار", "پرداخت", "odd"],
    ],
    [
      "an edit without a currency starts at IRT",
      () => [entryCurrency(null), entryCurrency(""), entryCurrency("USD")],
      ["IRT", "IRT", "USD"],
    ],
  ])("%s", (_name, run, expected) => {
    expect(run()).toEqual(expected);
  });

  it("groups balances by sign and leaves settled ones out", () => {
    expect(balanceGroups({ IRT: 1200, USD: -30.5, EUR: 0, AED: 0.001 })).toEqual({
      positive: [{ currency: "IRT", amount: 1200 }],
      negative: [{ currency: "USD", amount: 30.5 }],
    });
  });

  it.each<[Parameters<typeof adjustmentDescription>, string]>([
    [["customer", "increase", "  نقد  "], " برداشت/خرید توسط مشتری - نقد"],
    [["customer", "decrease", ""], " پرداخت توسط مشتری  "],
    [["supplier", "increase", "کالا"], " خرید/برداشت از تأمین کننده - کالا"],
    [["supplier", "decrease", " "], " پرداخت به تأمین کننده  "],
  ])("writes the adjustment's description %#", (args, expected) => {
    expect(adjustmentDescription(...args)).toBe(expected);
  });
});
