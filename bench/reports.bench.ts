// The reports and the opening on the generated book of 100,000 invoices, through the real
// headless host: each operation's median time next to the median of the same bridge commands
// sent straight to the host (the baseline), replayed with the same overlap.
//
//   npm run bench -- bench/reports.bench.ts      (BENCH_RUNS=5 to change)
import { rmSync } from "node:fs";
import { join } from "node:path";
import { describe, it } from "vitest";
import { getAnalyticsData } from "../ui/data/analytics";
import { connectBridge, invoke } from "../ui/data/bridge/client";
import { closeDb, getDb } from "../ui/data/db/sharedConnection";
import { STARTUP_MIGRATIONS, startDataLayer } from "../ui/data/startup";
import { getProfitLossData } from "../ui/data/profitLoss";
import { startHost } from "../ui/testing/host";
import { BENCH_OUT } from "./bookGenerator";
import { copyBook, ms, textTable, timeRuns } from "./measure";
import { ensureReportsBook } from "./reports-book";
import { record, replayer } from "./reports-recorder";

// The benchmarks reach the data layer module by module, so they start it themselves.
startDataLayer();

const RUNS = Number(process.env.BENCH_RUNS ?? 5);
const SHAPE = { invoices: 100000, items: 5000, customers: 2000, purchases: 20000 };
const YEAR = { startDate: "۱۴۰۲/۰۱/۰۱", endDate: "۱۴۰۲/۱۲/۲۹" };
const EVERYTHING = { startDate: "۱۳۰۰/۰۱/۰۱", endDate: "۱۴۹۹/۱۲/۲۹" };

interface Measured {
  name: string;
  median: number;
  baseline: number;
  commands: number;
}

async function measure(name: string, operation: () => Promise<unknown>): Promise<Measured> {
  const recording = await record(operation);
  const replay = replayer(recording, (command, args) => invoke(command, args));
  const measured = {
    name,
    median: await timeRuns(RUNS, operation),
    baseline: await timeRuns(RUNS, replay),
    commands: recording.commands.length,
  };
  console.log(`${name}: ${ms(measured.median)} ms, baseline ${ms(measured.baseline)} ms`);
  return measured;
}

function table(rows: Measured[]): string {
  const header = ["operation", "ms", "baseline ms", "ratio", "commands"];
  const cells = rows.map((r) => [r.name, ms(r.median), ms(r.baseline), (r.median / r.baseline).toFixed(2), String(r.commands)]);
  return textTable(header, cells);
}

describe("reports and opening", () => {
  it("medians against the direct baseline", async () => {
    const book = await ensureReportsBook(SHAPE);
    const runDir = join(BENCH_OUT, "run-reports");
    copyBook(book, runDir);
    const host = await startHost({ appDir: runDir });
    const rows: Measured[] = [];
    try {
      connectBridge({ url: host.url, key: host.key });
      await getDb();
      rows.push(await measure("getAnalyticsData (one year)", () => getAnalyticsData("IRT", YEAR.startDate, YEAR.endDate)));
      rows.push(await measure("getProfitLossData (one year)", () => getProfitLossData({ currency: "IRT", ...YEAR })));
      rows.push(await measure("getProfitLossData (everything)", () => getProfitLossData({ currency: "IRT", ...EVERYTHING })));
      rows.push(
        await measure("opening (close, load, schema, migrations)", async () => {
          await closeDb();
          await getDb();
        }),
      );
      await closeDb();
    } finally {
      await host.stop();
      rmSync(runDir, { recursive: true, force: true });
    }
    console.log(
      `\nReports on ${SHAPE.invoices.toLocaleString("en")} invoices and ${SHAPE.purchases.toLocaleString("en")} purchases, median of ${RUNS} runs; ` +
        `baseline = the same bridge commands sent directly; opening steps: ${STARTUP_MIGRATIONS.map((s) => s.name).join(", ")}\n\n${table(rows)}\n`,
    );
  });
});
