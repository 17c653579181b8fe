// The rentals page on a book of 2,000 contracts on 200 items with 30,000 receipts, through the
// real headless host: the contracts tab's page (15 contracts and their receipts), the calendar's
// read of every contract, and "پرداخت همه" of a 120-period contract, once as one write and once
// as the 120 single receipts it replaced.
//
//   npx vitest run --config bench/vitest.config.ts bench/rentalBook.bench.ts
import { describe, expect, it } from "vitest";
import { connectBridge, disconnectBridge } from "../ui/data/bridge/client";
import { closeDb, DATABASE_PATH, getDb } from "../ui/data/db/sharedConnection";
import { columnsOf } from "../ui/data/db/tables";
import {
  addRentalPayment,
  addRentalPayments,
  getRentalPayments,
  getRentals,
  getRentalsPaginated,
  type RentalReceiptFields,
} from "../ui/data/rentals";
import { startDataLayer } from "../ui/data/startup";
import { startHost } from "../ui/testing/host";
import { inTransaction, insertRows } from "./bookSql";
import { ms, textTable, timeRuns } from "./measure";
import { addToSummary } from "./summary";

startDataLayer();

const RUNS = Number(process.env.BENCH_RUNS ?? 5);
const ITEMS = 200;
const CONTRACTS = 2000;
const RECEIPTS = 30000;
const PAGE = 15;
const PERIODS = 120;
const pad = (n: number) => String(n).padStart(2, "0");
const NOW = "2025-01-01T00:00:00.000Z";

async function seed(): Promise<void> {
  const items = Array.from({ length: ITEMS }, (_, i) => [`i${i}`, `قلم ${i}`, `C-${i}`, "", 0, "month", "IRT", 1, "", "{}", NOW, NOW]);
  const contracts = Array.from({ length: CONTRACTS }, (_, c) => {
    const month = 1 + (c % 12);
    return [
      `c${c}`,
      `1403-${c}`,
      `i${c % ITEMS}`,
      "",
      `مستأجر ${c}`,
      "",
      100_000,
      "month",
      1 + (c % 15),
      `1403/${pad(month)}/${pad(1 + (c % 28))}`,
      "",
      "",
      "active",
      0,
      "IRT",
      "",
      "{}",
      NOW,
      NOW,
    ];
  });
  const receipts = Array.from({ length: RECEIPTS }, (_, r) => [
    `r${r}`,
    `c${r % CONTRACTS}`,
    `1403/${pad(1 + (r % 12))}/01`,
    50_000,
    "IRT",
    `1403/${pad(1 + (r % 12))}/02`,
    "cash",
    "",
    NOW,
  ]);
  await inTransaction(DATABASE_PATH, async (sql) => {
    await insertRows(sql, "rental_items", columnsOf("rental_items"), items, 500);
    await insertRows(sql, "rentals", columnsOf("rentals"), contracts, 200);
    await insertRows(sql, "rental_payments", columnsOf("rental_payments"), receipts, 500);
  });
}

/** A 120-month contract of its own, each run on a fresh one so every post meets open periods. */
let made = 0;
async function longContract(): Promise<string> {
  made += 1;
  const db = await getDb();
  const id = `long-${made}`;
  await db.execute(
    "INSERT INTO rentals (id, number, rentalItemId, customerId, renterName, rentAmount, unit, interval, startDate, status, currency, data) " +
      "VALUES (?, ?, 'i0', '', 'مستأجر بلند', 100000, 'month', ?, '1400/01/01', 'active', 'IRT', '{}')",
    [id, `L-${made}`, PERIODS],
  );
  return id;
}

const periods = (): RentalReceiptFields[] =>
  Array.from({ length: PERIODS }, (_, p) => ({
    dueDate: `${1400 + Math.floor(p / 12)}/${pad(1 + (p % 12))}/01`,
    amount: 100_000,
    paymentDate: "1403/05/20",
    method: "cash",
  }));

describe("rentals on a large book", () => {
  it("the contracts page, the calendar read and paying every period", async () => {
    const host = await startHost();
    try {
      connectBridge({ url: host.url, key: host.key });
      await getDb();
      await seed();
      const results: [string, number][] = [];
      const time = async (name: string, run: () => Promise<unknown>) => results.push([name, await timeRuns(RUNS, run)]);

      await time("contracts page (15 and their receipts)", async () => {
        const page = await getRentalsPaginated(1, PAGE, {});
        await Promise.all(page.data.map((c) => getRentalPayments(c.id)));
      });
      await time("contracts page, searched", () => getRentalsPaginated(1, PAGE, { search: "مستأجر 17" }));
      await time("calendar read (every contract)", () => getRentals({}));
      await time(`pay all ${PERIODS} periods, one write`, async () => {
        const id = await longContract();
        const answer = await addRentalPayments(id, periods());
        expect(answer.posted).toHaveLength(PERIODS);
      });
      await time(`pay all ${PERIODS} periods, one receipt at a time`, async () => {
        const id = await longContract();
        for (const p of periods()) await addRentalPayment({ ...p, rentalId: id });
      });

      const text = textTable(
        ["operation", "ms"],
        results.map(([name, t]) => [name, ms(t)]),
      );
      console.log(`\nRentals, median of ${RUNS} runs; ${CONTRACTS} contracts, ${RECEIPTS} receipts\n\n${text}\n`);
      addToSummary("Rentals on a large book", text);
      await closeDb();
      disconnectBridge();
    } finally {
      await host.stop();
    }
  });
});
