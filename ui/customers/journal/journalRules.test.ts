import { describe, expect, it } from "vitest";
import type { JournalLine } from "../../data/invoices";
import { DEFAULT_SWITCHES, type JournalSwitches, journalBankText, journalItem, journalRows, journalTotals } from "./journalRules";

function line(fields: Partial<JournalLine> & Pick<JournalLine, "id">): JournalLine {
  return {
    date: "۱۴۰۳/۰۵/۰۱",
    docNumber: fields.id,
    type: "sale",
    description: "",
    entityName: `نام ${fields.id}`,
    entityType: fields.type === "purchase" ? "supplier" : "customer",
    currency: "IRT",
    total: 1000,
    paid: 400,
    debt: 600,
    items: [],
    ...fields,
  };
}

const items = [{ description: "کالای یک", quantity: 2, unit: "عدد", unitPrice: 100, total: 200 }, { name: "کالای دو" }];
const bank = { holderName: "", bankName: "", card: "6104337812345678", iban: "", account: "" };
const journal = [
  line({ id: "S1", items }),
  line({ id: "P1", type: "purchase", items, bankDetails: bank }),
  line({ id: "P2", type: "purchase", bankDetails: { ...bank, card: " " } }),
  line({ id: "S2" }),
];
const on = (s: Partial<JournalSwitches>): JournalSwitches => ({ ...DEFAULT_SWITCHES, ...s });

describe("the journal's printed rows", () => {
  it.each([
    [
      "the default switches",
      on({}),
      ["ledger-row S1 نام S1 1", "ledger-row P1 نام P1 2", "ledger-row P2 نام P2 3", "ledger-row S2 نام S2 4"],
    ],
    ["the name column off", on({ names: false }), ["ledger-row S1  1", "ledger-row P1  2", "ledger-row P2  3", "ledger-row S2  4"]],
    [
      "sales lines",
      on({ saleLines: true }),
      [
        "ledger-row S1 نام S1 1",
        "item-row کالای یک",
        "item-row کالای دو",
        "ledger-row P1 نام P1 2",
        "ledger-row P2 نام P2 3",
        "ledger-row S2 نام S2 4",
      ],
    ],
    [
      "purchase lines and bank rows",
      on({ purchases: true, purchaseLines: true, purchaseBank: true }),
      [
        "ledger-row S1 نام S1 1",
        "ledger-row P1 نام P1 2",
        "item-row کالای یک",
        "item-row کالای دو",
        "bank-row اطلاعات بانکی: کارت: ۶۱۰۴-۳۳۷۸-۱۲۳۴-۵۶۷۸",
        "ledger-row P2 نام P2 3",
        "ledger-row S2 نام S2 4",
      ],
    ],
  ])("%s", (_name, switches, expected) => {
    const rows = journalRows(journal, switches).map((row) =>
      row.kind === "ledger-row" ? `${row.kind} ${row.line.docNumber} ${row.text} ${row.seq}` : `${row.kind} ${row.text}`,
    );
    expect(rows).toEqual(expected);
  });

  it("gives every row its own key", () => {
    const rows = journalRows(journal, on({ saleLines: true, purchases: true, purchaseLines: true, purchaseBank: true }));
    expect(new Set(rows.map((r) => r.key)).size).toBe(rows.length);
  });
});

describe("a document line as printed", () => {
  it.each([
    ["description first", { description: "شرح", name: "نام", quantity: 3, unitPrice: 10, total: 25 }, ["شرح", "3", 10, 25]],
    ["the name without a description", { name: "نام", quantity: "۲", unitPrice: 10 }, ["نام", "۲", 10, 20]],
    ["neither, no quantity", { unitPrice: 7 }, ["-", "1", 7, 7]],
    ["not an object", null, ["-", "1", 0, 0]],
  ])("%s", (_name, raw, [description, quantity, unitPrice, total]) => {
    expect(journalItem(raw)).toMatchObject({ description, quantity, unitPrice, total });
  });
});

describe("the bank row's text", () => {
  it.each([
    ["all blank", { holderName: " ", bankName: "", card: "", iban: "", account: "" }, null],
    ["no details", undefined, null],
    ["a card only", bank, "اطلاعات بانکی: کارت: ۶۱۰۴-۳۳۷۸-۱۲۳۴-۵۶۷۸"],
    [
      "every field",
      { holderName: "علی رضایی", bankName: "ملت", card: "6104337812345678", iban: "IR120170000000123456789012", account: "12-34" },
      "اطلاعات بانکی: ملت • علی رضایی • کارت: ۶۱۰۴-۳۳۷۸-۱۲۳۴-۵۶۷۸ • شبا: IR ۱۲۰۱ ۷۰۰۰ ۰۰۰۰ ۱۲۳۴ ۵۶۷۸ ۹۰۱۲ • حساب: ۱۲-۳۴",
    ],
  ])("%s", (_name, details, expected) => {
    expect(journalBankText(details)).toBe(expected);
  });
});

describe("the journal's totals per currency", () => {
  it.each([
    [
      "sales only",
      [line({ id: "1" }), line({ id: "2", total: 500, paid: 500, debt: 0 })],
      [{ currency: "IRT", sales: { totalAmount: 1500, totalPaid: 900, totalDebt: 600, count: 2 }, purchases: { count: 0 } }],
    ],
    [
      "a USD purchase beside IRT sales",
      [line({ id: "1" }), line({ id: "P", type: "purchase", currency: "USD", total: 20, paid: 0, debt: 20 })],
      [
        { currency: "IRT", sales: { count: 1 }, purchases: { count: 0 } },
        { currency: "USD", sales: { count: 0 }, purchases: { totalAmount: 20, totalPaid: 0, totalDebt: 20, count: 1 } },
      ],
    ],
    [
      "a missing currency counts as IRT, a negative paid amount as 0",
      [line({ id: "1", currency: null, paid: -50 }), line({ id: "2", total: 0.1, paid: 0.2, debt: 0 })],
      [{ currency: "IRT", sales: { totalAmount: 1000.1, totalPaid: 0.2, count: 2 } }],
    ],
  ])("%s", (_name, lines, expected) => {
    expect(journalTotals(lines)).toMatchObject(expected);
  });
});
