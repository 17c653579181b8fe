// The bulk sale-price change over a catalogue of 5,000 items, through the real headless host:
// the one batch write the catalogue page sends, the same change as one SQL statement sent
// straight to the host, and the one `updateItem` call per item it replaces (each of which
// reads the whole list back; timed over a sample and scaled to 5,000).
//
//   npx vitest run --config bench/vitest.config.ts bench/catalogueBulkPrice.bench.ts
import { join } from "node:path";
import { describe, it } from "vitest";
import { connectBridge } from "../ui/data/bridge/client";
import { updateItem, updateItemPricesBatch } from "../ui/data/catalogue/itemWrites";
import { closeDb, getDb } from "../ui/data/db/sharedConnection";
import { startDataLayer } from "../ui/data/startup";
import { startHost } from "../ui/testing/host";
import { BENCH_OUT, ensureBook } from "./bookGenerator";
import { copyBook, ms, textTable, timeRuns } from "./measure";
import { addToSummary } from "./summary";

startDataLayer();

const RUNS = Number(process.env.BENCH_RUNS ?? 5);
const ITEMS = 5000;
const SAMPLE = Number(process.env.BENCH_UPDATE_SAMPLE ?? 100);

describe("bulk price change", () => {
  it(`raises ${ITEMS} sale prices by 10 %`, async () => {
    const book = await ensureBook({ invoices: 1000, items: ITEMS, customers: 2000 });
    const runDir = join(BENCH_OUT, "run-bulk-price");
    copyBook(book, runDir);
    const host = await startHost({ appDir: runDir });
    try {
      connectBridge({ url: host.url, key: host.key });
      const db = await getDb();
      const items = await db.select<{ id: string; price: number | null }>("SELECT id, price FROM items");
      const changes = items.map((item) => ({ id: item.id, price: Math.round(((item.price ?? 0) * 110) / 100) }));
      const batch = await timeRuns(RUNS, () => updateItemPricesBatch(changes));
      const direct = await timeRuns(RUNS, () => db.execute("UPDATE items SET price = ROUND(COALESCE(price, 0) * 110 / 100.0)"));
      const sample = changes.slice(0, SAMPLE);
      const perCall =
        (await timeRuns(1, async () => {
          for (const change of sample) await updateItem(change.id, { price: change.price });
        })) / sample.length;
      const text = textTable(
        ["operation", "median ms"],
        [
          [`updateItemPricesBatch (${ITEMS} items, one transaction)`, ms(batch)],
          ["one UPDATE statement sent straight to the host", ms(direct)],
          [`${ITEMS} updateItem calls (scaled from ${sample.length})`, ms(perCall * ITEMS)],
        ],
      );
      addToSummary(`Bulk price change over ${ITEMS} items (${RUNS} runs)`, text);
      console.log(`\n${text}`);
      await closeDb();
    } finally {
      await host.stop();
    }
  });
});
