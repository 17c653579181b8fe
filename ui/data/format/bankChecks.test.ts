import { describe, expect, it } from "vitest";
import { foldBankNumber, isValidCardNumber, isValidIban, normalizedIban } from "./bankChecks";

describe("bank card check", () => {
  it.each([
    ["a sound 16-digit card", "6037991234567893", true],
    ["Persian digits with dashes, as the placeholder shows", "۶۰۳۷-۹۹۱۲-۳۴۵۶-۷۸۹۳", true],
    ["spaces between groups", "6037 9912 3456 7893", true],
    ["a bad Luhn sum", "6037991234567894", false],
    ["15 characters", "603799123456789", false],
    ["letters among the digits", "6037991234s67893", false],
    ["the bank part all zero", "6000000000004562", false],
    ["the account part all zero", "6037991234000000", false],
  ])("%s", (_name, card, valid) => {
    expect(isValidCardNumber(card)).toBe(valid);
  });
});

describe("IBAN check", () => {
  it.each([
    ["a sound IBAN", "IR050170000000123456789012", true],
    ["lower case with spaces and Persian digits", "ir۰۵ ۰۱۷۰ ۰۰۰۰ ۰۰۱۲ ۳۴۵۶ ۷۸۹۰ ۱۲", true],
    ["without IR, checked with IR in front", "050170000000123456789012", true],
    ["a wrong check digit", "IR060170000000123456789012", false],
    ["25 characters", "IR05017000000012345678901", false],
    ["27 characters", "IR0501700000001234567890123", false],
    ["another country", "DE050170000000123456789012", false],
  ])("%s", (_name, iban, valid) => {
    expect(isValidIban(iban)).toBe(valid);
  });

  it("folds digits and drops separators before checking", () => {
    expect(foldBankNumber("۶۰۳۷-۰۰۰۰ 12")).toBe("6037000012");
    expect(normalizedIban("05-01")).toBe("IR0501");
  });
});
