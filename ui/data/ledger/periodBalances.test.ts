import { describe, expect, it } from "vitest";
import { getDb } from "../db/sharedConnection";
import { useHost } from "../testing/hostFixture";
import { newCustomer } from "../testing/chequeFixtures";
import { getCustomerPeriodBalances } from "./periodBalances";

useHost();

type Row = [type: string | null, amount: number, currency: string, date: string | null];

async function customerWith(rows: readonly Row[]): Promise<string> {
  const { id } = await newCustomer("دوره");
  const db = await getDb();
  let clock = 1_700_000_000_000;
  await db.transaction(async (tx) => {
    for (const [type, amount, currency, date] of rows) {
      clock += 1000;
      await tx.write(
        "INSERT INTO customer_ledger (id, customerId, date, tdate, type, amount, currency, description) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        [crypto.randomUUID(), id, date, String(clock), type, amount, currency, "ردیف"],
      );
    }
  });
  return id;
}

const FROM = "۱۴۰۳/۰۵/۰۱";
const TO = "۱۴۰۳/۰۵/۳۱";

describe("the balances at the edges of a period", () => {
  it.each<[string, Row[], Record<string, unknown>]>([
    [
      "a sale in the period and one after it: nothing carried, the later sale outside the closing figure",
      [
        ["invoice", 1000, "IRT", "۱۴۰۳/۰۵/۱۰"],
        ["invoice", 700, "IRT", "۱۴۰۳/۰۶/۰۲"],
      ],
      { IRT: { carried: 0, closing: 1000, carriedHasAdjustments: false } },
    ],
    [
      "a credit before the period, in Latin digits and with dashes",
      [["manual_adjustment", -2_000_000, "IRT", "1403-04-20"]],
      { IRT: { carried: -2_000_000, closing: -2_000_000, carriedHasAdjustments: true } },
    ],
    [
      "an undated row counts as before; a used credit never counts; a missing currency is IRT",
      [
        ["payment", -300, "", null],
        ["credit_used", 5000, "IRT", "۱۴۰۳/۰۴/۰۱"],
        ["invoice", 900, "IRT", "۱۴۰۳/۰۵/۳۱"],
      ],
      { IRT: { carried: -300, closing: 600, carriedHasAdjustments: false } },
    ],
    [
      "two currencies, an adjustment inside the period not marking the carried figure",
      [
        ["invoice", 5_000_000, "IRT", "۱۴۰۳/۰۳/۰۱"],
        ["manual_adjustment", -100, "USD", "۱۴۰۳/۰۵/۰۲"],
      ],
      {
        IRT: { carried: 5_000_000, closing: 5_000_000, carriedHasAdjustments: false },
        USD: { carried: 0, closing: -100, carriedHasAdjustments: false },
      },
    ],
    [
      "0.1 + 0.2 paid against 0.3 is settled",
      [
        ["invoice", 0.3, "IRT", "۱۴۰۳/۰۴/۰۱"],
        ["payment", -0.1, "IRT", "۱۴۰۳/۰۴/۰۲"],
        ["payment", -0.2, "IRT", "۱۴۰۳/۰۴/۰۳"],
      ],
      { IRT: { carried: 0, closing: 0, carriedHasAdjustments: false } },
    ],
  ])("%s", async (_name, rows, expected) => {
    const id = await customerWith(rows);
    expect(await getCustomerPeriodBalances(id, FROM, TO)).toEqual(expected);
  });

  it("carries nothing without a first day and closes with every row without a last day", async () => {
    const id = await customerWith([
      ["invoice", 1000, "IRT", "۱۴۰۳/۰۱/۰۱"],
      ["invoice", 500, "IRT", "۱۴۰۴/۰۱/۰۱"],
    ]);
    expect(await getCustomerPeriodBalances(id, "", "")).toEqual({ IRT: { carried: 0, closing: 1500, carriedHasAdjustments: false } });
    expect(await getCustomerPeriodBalances(id, FROM, null)).toEqual({
      IRT: { carried: 1000, closing: 1500, carriedHasAdjustments: false },
    });
  });
});
