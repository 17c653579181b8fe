// A month's payroll draft for 200 persons with ten years of slips (and an advance a quarter),
// through the real headless host: building the draft reads the month's slips, the persons and
// every advance still open, then computes a slip for each person without one.
//
//   npx vitest run --config bench/vitest.config.ts bench/payrollDraft.bench.ts
import { mkdirSync, rmSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { connectBridge, disconnectBridge } from "../ui/data/bridge/client";
import { closeDb, getDb } from "../ui/data/db/sharedConnection";
import { addPayrollItemWith, addPersonnelWith, buildMonthlyDraft, type Personnel } from "../ui/data/payroll";
import { startDataLayer } from "../ui/data/startup";
import { startHost } from "../ui/testing/host";
import { BENCH_OUT } from "./bookGenerator";
import { ms, textTable, timeRuns } from "./measure";
import { addToSummary } from "./summary";

startDataLayer();

const RUNS = Number(process.env.BENCH_RUNS ?? 5);
const PERSONS = 200;
const YEARS = 10;
const FIRST_YEAR = 1394;
const pad2 = (n: number) => String(n).padStart(2, "0");

const RATES = {
  insuranceEmployeePercent: 7,
  insuranceEmployerPercent: 23,
  insuredFloor: 5_000_000,
  insuredCeiling: 60_000_000,
  exemptFromInsurance: [],
  exemptFromTax: [],
  taxBrackets: [
    { upTo: 12_000_000, percent: 0 },
    { upTo: 30_000_000, percent: 10 },
    { upTo: null, percent: 20 },
  ],
};

describe("monthly payroll draft", () => {
  it(`builds the draft of ${PERSONS} persons with ${YEARS} years of slips`, async () => {
    const runDir = join(BENCH_OUT, "run-payroll-draft");
    rmSync(runDir, { recursive: true, force: true });
    mkdirSync(runDir, { recursive: true });
    const rates: Record<string, unknown> = {};
    for (let y = FIRST_YEAR; y <= FIRST_YEAR + YEARS; y++) rates[String(y)] = RATES;
    writeFileSync(join(runDir, "user-settings.json"), JSON.stringify({ companyName: "بنچ", id: "bench", payrollRates: rates }));
    const host = await startHost({ appDir: runDir });
    try {
      connectBridge({ url: host.url, key: host.key });
      const db = await getDb();
      const persons: Personnel[] = [];
      await db.transaction(async (tx) => {
        for (let i = 0; i < PERSONS; i++) {
          const answer = await addPersonnelWith(tx, {
            name: `پرسنل ${i}`,
            phone: `0912${String(i).padStart(7, "0")}`,
            startDate: `${FIRST_YEAR}/01/01`,
            isActive: true,
            data: { baseSalary: 15_000_000 + i * 10_000, housingAllowance: 900_000, overtimeRatePerHour: 120_000 },
          });
          if ("status" in answer) throw new Error("person not stored");
          persons.push(answer);
        }
      });
      let slips = 0;
      for (let y = FIRST_YEAR; y < FIRST_YEAR + YEARS; y++) {
        await db.transaction(async (tx) => {
          for (let m = 1; m <= 12; m++) {
            const period = `${y}/${pad2(m)}/01`;
            for (const [i, person] of persons.entries()) {
              const gross = 16_000_000 + i * 10_000;
              await addPayrollItemWith(tx, {
                personnelId: person.id,
                kind: "monthly",
                period,
                currency: "IRT",
                status: "paid",
                gross,
                insuranceEmployee: Math.round(gross * 0.07),
                net: Math.round(gross * 0.9),
                data: { titleSnapshot: person.name },
              });
              slips += 1;
              if (m % 3 === 0) {
                await addPayrollItemWith(tx, {
                  personnelId: person.id,
                  kind: "advance",
                  period,
                  currency: "IRT",
                  status: "paid",
                  gross: 1_000_000,
                  net: 1_000_000,
                  data: { titleSnapshot: person.name },
                });
                slips += 1;
              }
            }
          }
        });
      }
      const period = `${FIRST_YEAR + YEARS}/05/01`;
      let rows = 0;
      let open = 0;
      const time = await timeRuns(RUNS, async () => {
        const draft = await buildMonthlyDraft(period, { currency: "IRT" });
        if ("error" in draft) throw new Error("no rates");
        rows = draft.rows.length;
        open = draft.rows.reduce((n, r) => n + (r.outstandingAdvances?.length ?? 0), 0);
      });
      expect(rows).toBe(PERSONS);
      const text = textTable(
        ["operation", "median ms"],
        [[`buildMonthlyDraft (${rows} rows, ${open} open advances, ${slips} stored items)`, ms(time)]],
      );
      addToSummary(`Monthly payroll draft of ${PERSONS} persons over ${YEARS} years of slips (${RUNS} runs)`, text);
      console.log(`\n${text}`);
      await closeDb();
      disconnectBridge();
    } finally {
      await host.stop();
    }
  });
});
