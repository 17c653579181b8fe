// The cost of a write and of an opening in bridge calls and time, through the real headless
// host:
// - `addInvoice` (10 lines, a payment) end to end, against the same statements in one
//   transaction of an in-process SQLite (Python's, synchronous FULL, write-ahead log) on a copy
//   of the same book;
// - the new invoice form's save through the data context (party step, number, issue, counter,
//   held items), with its bridge calls counted;
// - opening an up-to-date 100,000-invoice book against an empty one.
//
//   npm run bench -- bench/oneCall.bench.ts      (BENCH_RUNS=15 to change)
import { execFileSync } from "node:child_process";
import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { describe, it } from "vitest";
import { invoiceMaker } from "./invoiceMaker";
import { bridgeCallCount, bridgeCalls, connectBridge, resetBridgeCalls } from "../ui/data/bridge/client";
import { closeDb, getDb } from "../ui/data/db/sharedConnection";
import { addInvoiceWith } from "../ui/data/invoices/issuing";
import { createInvoiceAccessors } from "../ui/data/context/invoiceAccessors";
import { getUserSettings, updateUserSettings, type UserSettings } from "../ui/data/settings";
import { startDataLayer } from "../ui/data/startup";
import { startHost } from "../ui/testing/host";
import { BENCH_OUT, ensureBook } from "./bookGenerator";
import { copyBook, median, ms, textTable, timeRuns } from "./measure";
import { addToSummary } from "./summary";
import { Random } from "./random";
import { RecordingDb } from "./statementLog";

startDataLayer();

const RUNS = Number(process.env.BENCH_RUNS ?? 15);
const SHAPE = { invoices: 100_000, items: 5000, customers: 2000 };

// Runs the statements `runs` times, each run in one transaction, on a copy of the book, and
// prints the median in milliseconds. Ids are made fresh per run where the log had new ones.
const IN_PROCESS = `
import json, sqlite3, statistics, sys, time, uuid, re
path, log_file, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
log = json.load(open(log_file))
keep = set(log["keep"])
db = sqlite3.connect(path, isolation_level=None)
db.create_collation("fa", lambda a, b: (a > b) - (a < b))
db.execute("PRAGMA journal_mode = WAL")
db.execute("PRAGMA synchronous = FULL")
uuid_re = re.compile(r"^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$")
def run():
    fresh = {}
    def value(v):
        if isinstance(v, bool): return 1 if v else 0
        if isinstance(v, str) and uuid_re.match(v) and v not in keep:
            return fresh.setdefault(v, str(uuid.uuid4()))
        if isinstance(v, list): return json.dumps(v)
        return v
    db.execute("BEGIN IMMEDIATE")
    for s in log["statements"]:
        cur = db.execute(s["sql"], [value(v) for v in s["values"]])
        if s["kind"] == "select": cur.fetchall()
    db.execute("COMMIT")
run()
times = []
for _ in range(runs):
    t = time.perf_counter(); run(); times.append((time.perf_counter() - t) * 1000)
print(statistics.median(times))
`;

async function openingTime(appDir: string): Promise<{ time: number; calls: number }> {
  const host = await startHost({ appDir });
  try {
    connectBridge({ url: host.url, key: host.key });
    await getDb(); // the first open brings the file up to date
    await closeDb();
    const calls: number[] = [];
    const time = await timeRuns(RUNS, async () => {
      await closeDb();
      resetBridgeCalls();
      await getDb();
      calls.push(bridgeCallCount());
    });
    await closeDb();
    return { time, calls: median(calls) };
  } finally {
    await host.stop();
  }
}

describe("one bridge call per write", () => {
  it("addInvoice, the form's save and the opening", async () => {
    const book = await ensureBook(SHAPE);
    const runDir = join(BENCH_OUT, "run-one-call");
    copyBook(book, runDir);
    const rows: string[][] = [];

    const host = await startHost({ appDir: runDir });
    let log: { statements: unknown[]; keep: string[] } = { statements: [], keep: [] };
    try {
      connectBridge({ url: host.url, key: host.key });
      const db = await getDb();
      const customers = await db.select<{ id: string; name: string }>("SELECT id, name FROM customers LIMIT 50");
      const items = await db.select<{ id: string; name: string; price: number; unit: string }>(
        "SELECT id, name, price, unit FROM items LIMIT 500",
      );
      const newInvoice = invoiceMaker(customers, items, { seed: 11, numberPrefix: "ONE", issueDate: "۱۴۰۳/۰۵/۰۱", paid: 1000 });
      const calls: number[] = [];
      const endToEnd = await timeRuns(RUNS, async () => {
        resetBridgeCalls();
        await addInvoiceWith(db, newInvoice());
        calls.push(bridgeCallCount());
      });
      // The statements of one more run, as the data layer sends them.
      const recording = new RecordingDb(db);
      await addInvoiceWith(recording, newInvoice());
      log = {
        statements: recording.log.filter((s) => s.kind !== "begin" && s.kind !== "commit"),
        keep: [...customers.map((c) => c.id), ...items.map((i) => i.id)],
      };
      rows.push(["addInvoice, 10 lines and a payment (end to end)", ms(endToEnd), String(median(calls))]);

      // The form's save as the data context runs it: the party step, the number, the issue,
      // the counter and the held items.
      let held: UserSettings | null = (await getUserSettings()) ?? ({} as UserSettings);
      const accessors = createInvoiceAccessors({
        heldSettings: () => held,
        updateSetting: async (key, value) => {
          await updateUserSettings(key, value);
          held = { ...(held ?? {}), [key]: value } as UserSettings;
          return true;
        },
        refreshItems: async () => {},
        applySaleToHeldItems: () => {},
      });
      const saveCalls: number[] = [];
      let saveCommands = "";
      const random = new Random(5);
      const save = await timeRuns(RUNS, async () => {
        const doc = newInvoice();
        const { invoiceNumber: _n, invoiceNumberOverride: _o, id: _id, ...rest } = doc;
        const customer = random.pick(customers);
        resetBridgeCalls();
        await accessors.addInvoice({ ...rest, customer: { id: customer.id, name: customer.name } });
        saveCalls.push(bridgeCallCount());
        saveCommands = [...bridgeCalls()].map(([command, n]) => `${command} ${n}`).join(", ");
      });
      rows.push(["the new invoice form's save (automatic number, counter)", ms(save), String(median(saveCalls))]);
      console.log(`the form's save, bridge calls of its last run: ${saveCommands}`);
      await closeDb();
    } finally {
      await host.stop();
    }

    const logFile = join(BENCH_OUT, "one-call-log.json");
    writeFileSync(logFile, JSON.stringify(log));
    const baseline = Number(
      execFileSync("python3", ["-c", IN_PROCESS, join(runDir, "vorna-invoice.db"), logFile, String(RUNS)])
        .toString()
        .trim(),
    );
    rows.push(["the same statements, one in-process transaction (synchronous FULL)", ms(baseline), "-"]);

    const full = await openingTime(runDir);
    const emptyDir = join(BENCH_OUT, "run-one-call-empty");
    copyBook(join(BENCH_OUT, "none"), emptyDir);
    const empty = await openingTime(emptyDir);
    rows.push(["opening an up-to-date 100,000-invoice book", ms(full.time), String(full.calls)]);
    rows.push(["opening an empty book", ms(empty.time), String(empty.calls)]);

    const text =
      `${textTable(["operation", "median ms", "bridge calls"], rows)}\n\n` +
      `addInvoice / in-process: ${(Number(rows[0]![1]) / baseline).toFixed(2)} (goal <= 2.5)\n` +
      `full book open / empty open: ${(full.time / empty.time).toFixed(2)} (goal <= 1.2)\n` +
      "the form's save: goal <= 3 bridge calls";
    console.log(`\n${text}`);
    addToSummary(`Writes and opening, median of ${RUNS} runs (100,000 invoices)`, text);
  });
});
