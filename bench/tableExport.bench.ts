// Table export of 5,000 rows in Chromium against the test host: from the menu item to the
// saved-file message, the workbook or CSV built in the page and written through the host's
// dialog and file service. Medians of BENCH_RUNS runs after one warm-up.
//
//   VORNA_TESTHOST_BINARY=<build>/host/vorna-invoice-testhost \
//     npx vitest run --config bench/vitest.config.ts bench/tableExport.bench.ts
import { existsSync, mkdirSync, mkdtempSync, rmSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { sampleColumns, sampleRows } from "../ui/checks/tableExport/sampleRows";
import { buildCsv } from "../ui/documents/tableExport/csv";
import { buildWorkbook } from "../ui/documents/tableExport/workbook";
import { hostContext, launchBrowser } from "../ui/testing/browser";
import { REPO_ROOT, startHost } from "../ui/testing/host";
import { median, ms, textTable, timeRuns } from "./measure";

const TESTHOST = process.env.VORNA_TESTHOST_BINARY ?? join(REPO_ROOT, "build", "host", "vorna-invoice-testhost");
const RUNS = Number(process.env.BENCH_RUNS ?? 5);
const ROWS = 5000;
const FORMATS = [
  { format: "xlsx", done: "فایل اکسل با موفقیت ذخیره شد" },
  { format: "csv", done: "فایل CSV با موفقیت ذخیره شد" },
] as const;

describe("table export", () => {
  it(`builds ${ROWS} rows as XLSX and CSV bytes (Node, no saving)`, async () => {
    const rows = sampleRows(new URLSearchParams({ rows: String(ROWS) }));
    const columns = sampleColumns(false)(rows);
    const xlsx = await timeRuns(RUNS, () => buildWorkbook(columns, rows, "مشتریان"));
    const csv = await timeRuns(RUNS, async () => buildCsv(columns, rows));
    console.log(
      `\nBuilding ${ROWS} rows (Node, ${RUNS} runs)\n${textTable(
        ["format", "median ms"],
        [
          ["xlsx", ms(xlsx)],
          ["csv", ms(csv)],
        ],
      )}`,
    );
  });

  it(`saves ${ROWS} rows as XLSX and CSV`, async () => {
    const dir = mkdtempSync(join(tmpdir(), "vorna-bench-table-"));
    const appDir = join(dir, "app");
    mkdirSync(appDir);
    writeFileSync(join(appDir, "user-settings.json"), JSON.stringify({ companyName: "فروشگاه ورنا", id: "business-1", showMascot: false }));
    const files = FORMATS.flatMap(({ format }) => Array.from({ length: RUNS + 1 }, (_, i) => join(dir, `run-${i}.${format}`)));
    const host = await startHost({ binary: TESTHOST, appDir, args: files.flatMap((f) => ["--dialog-answer", f]) });
    const browser = await launchBrowser();
    try {
      const page = await (await hostContext(browser, host)).newPage();
      await page.goto(`${host.url}/checks/index.html?page=table&rows=${ROWS}`);
      await page.getByTestId("check-status").filter({ hasText: "ready" }).waitFor();
      const lines: string[][] = [];
      for (const { format, done } of FORMATS) {
        const times: number[] = [];
        for (let run = 0; run <= RUNS; run += 1) {
          await page.getByTestId("export-table").click();
          await page.getByTestId(`export-table-${format}`).click();
          const start = performance.now();
          await page.getByTestId(`export-table-${format}-all`).click();
          // The file appears once the host has written it; the busy key clears just after.
          const file = join(dir, `run-${run}.${format}`);
          while (!existsSync(file)) await new Promise((r) => setTimeout(r, 5));
          await page.getByTestId("export-busy").filter({ hasText: "idle" }).waitFor({ timeout: 120000 });
          const elapsed = performance.now() - start;
          expect(statSync(join(dir, `run-${run}.${format}`)).size).toBeGreaterThan(0);
          if (run > 0) times.push(elapsed);
        }
        await page.locator("[data-sonner-toast]", { hasText: done }).first().waitFor();
        const size = statSync(join(dir, `run-1.${format}`)).size;
        expect(size).toBeGreaterThan(0);
        lines.push([format, ms(median(times)), ms(Math.min(...times)), (size / 1024).toFixed(0)]);
      }
      console.log(`\nTable export of ${ROWS} rows (Chromium, ${RUNS} runs)\n${textTable(["format", "median ms", "min ms", "KiB"], lines)}`);
    } finally {
      await browser.close();
      await host.stop();
      rmSync(dir, { recursive: true, force: true });
    }
  });
});
