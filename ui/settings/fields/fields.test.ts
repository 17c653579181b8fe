import { describe, expect, it } from "vitest";
import type { BankAccount } from "../../data/settings";
import { addBankAccount, removeBankAccount, updateBankAccount } from "./bankAccountList";
import { bankAccountProblems, isValidCardNumber, isValidIban } from "./bankChecks";
import { validateCompanyName } from "./companyName";
import { drawnBounds } from "./signatureTrim";

const account = (change: Partial<BankAccount>): BankAccount => ({
  id: "1",
  bankName: "بانک ملت",
  owner: "علی رضایی",
  card: "",
  account: "",
  iban: "",
  ...change,
});

describe("business name rule", () => {
  it.each([
    [undefined, "نام کسب و کار الزامی است"],
    [null, "نام کسب و کار الزامی است"],
    ["", "نام کسب و کار الزامی است"],
    ["   ", "نام کسب و کار الزامی است"],
    ["ا", "نام کسب و کار باید حداقل ۲ کاراکتر باشد"],
    ["  ب  ", "نام کسب و کار باید حداقل ۲ کاراکتر باشد"],
    ["ورنا", null],
    [" آب ", null],
  ])("%j", (name, message) => {
    const check = validateCompanyName(name);
    expect(check.valid ? null : check.message).toBe(message);
  });
});

describe("card and IBAN checks", () => {
  it.each([
    ["a Luhn-valid card", "6037991899999993", true],
    ["the same card with its last digit changed", "6037991899999994", false],
    ["Persian digits and spaces", "۶۰۳۷ ۹۹۱۸ ۹۹۹۹ ۹۹۹۳", true],
    ["Arabic-Indic digits with dashes", "٦٠٣٧-٩٩١٨-٩٩٩٩-٩٩٩٣", true],
    ["zeros in places 2 to 11 (Luhn-valid)", "6000000000012341", false],
    ["zeros in places 11 to 16 (Luhn-valid)", "6123456789000000", false],
    ["15 digits", "603799189999999", false],
    ["17 digits starting with a valid card: the first 16 are checked", "60379918999999930", true],
    ["a letter inside", "60379918999a9993", false],
  ])("card: %s", (_name, card, valid) => {
    expect(isValidCardNumber(card)).toBe(valid);
  });

  it.each([
    ["a valid IBAN", "IR270170000000100324200001", true],
    ["without IR in front", "270170000000100324200001", true],
    ["in lower case with spaces and Persian digits", "ir۲۷ ۰۱۷۰ ۰۰۰۰ ۰۰۱۰ ۰۳۲۴ ۲۰۰۰ ۰۱", true],
    ["one digit altered", "IR270170000000100324200002", false],
    ["two digits swapped", "IR720170000000100324200001", false],
    ["too short", "IR2701700000001003242000", false],
    ["too long", "IR2701700000001003242000011", false],
    ["another country", "DE89370400440532013000", false],
  ])("IBAN: %s", (_name, iban, valid) => {
    expect(isValidIban(iban)).toBe(valid);
  });

  it("a 17-digit card lists its line twice and a missing owner once; a sound account adds nothing", () => {
    const problems = bankAccountProblems([
      account({ id: "1", card: "60379918999999930", owner: "" }),
      account({ id: "2", bankName: "", card: "6037991899999993", iban: "IR270170000000100324200002" }),
      account({ id: "3", card: "6037991899999993", iban: "IR270170000000100324200002" }),
    ]);
    expect(problems).toEqual([
      'شماره کارت "بانک ملت" معتبر نیست',
      'شماره کارت "بانک ملت" معتبر نیست',
      'نام صاحب حساب برای "بانک ملت" وارد نشده است',
      "شماره شبا شماره 2 معتبر نیست",
      "نام بانک برای شماره 2 وارد نشده است",
      'شماره شبا "بانک ملت" معتبر نیست',
    ]);
    expect(bankAccountProblems([account({ card: "6037991899999993", iban: "IR270170000000100324200001" })])).toEqual([]);
    expect(bankAccountProblems(null)).toEqual([]);
  });
});

describe("bank account list", () => {
  it("the first account becomes the default; a second add in the same millisecond gets its own id", () => {
    const one = addBankAccount({ accounts: [], defaultBankId: "" }, 1000);
    expect(one.defaultBankId).toBe("1000");
    const two = addBankAccount(one, 1000);
    expect(two.accounts.map((a) => a.id)).toEqual(["1000", "1001"]);
    expect(two.defaultBankId).toBe("1000");
    expect(two.accounts[1]).toEqual({ id: "1001", bankName: "", owner: "", card: "", account: "", iban: "" });
  });

  it("deleting the default empties it only when asked to", () => {
    const value = addBankAccount(addBankAccount({ accounts: [], defaultBankId: "" }, 1), 2);
    expect(removeBankAccount(value, "1", true)).toEqual({ accounts: [value.accounts[1]], defaultBankId: "" });
    expect(removeBankAccount(value, "1", false).defaultBankId).toBe("1");
    expect(removeBankAccount(value, "2", true).defaultBankId).toBe("1");
    expect(updateBankAccount(value, "2", { owner: "زهرا" }).accounts[1]?.owner).toBe("زهرا");
    expect(value.accounts[1]?.owner).toBe("");
  });
});

describe("signature trimming", () => {
  const canvas = (width: number, height: number, ink: [number, number][]) => {
    const data = new Uint8ClampedArray(width * height * 4).fill(255);
    for (const [x, y] of ink) data.set([0, 0, 0, 255], (y * width + x) * 4);
    return data;
  };
  it.each([
    ["nothing drawn", [], null],
    ["one dot", [[4, 3]], { x: 4, y: 3, width: 1, height: 1 }],
    [
      "a stroke",
      [
        [2, 1],
        [7, 5],
        [3, 4],
      ],
      { x: 2, y: 1, width: 6, height: 5 },
    ],
    [
      "the corners",
      [
        [0, 0],
        [9, 7],
      ],
      { x: 0, y: 0, width: 10, height: 8 },
    ],
  ] as [string, [number, number][], unknown][])("%s", (_name, ink, box) => {
    expect(drawnBounds(canvas(10, 8, ink), 10, 8)).toEqual(box);
  });
  it("transparent pixels count as blank", () => {
    const data = new Uint8ClampedArray(4 * 4 * 4);
    data.set([0, 0, 0, 255], (2 * 4 + 1) * 4);
    expect(drawnBounds(data, 4, 4)).toEqual({ x: 1, y: 2, width: 1, height: 1 });
  });
});
