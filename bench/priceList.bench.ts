// The price list of 500 rows in Chromium against the test host: the draft loaded and laid out
// on its 8 A4 pages (two tables of 33 rows a page), then the PDF from the click to the saved
// file, less the export's fixed 300 ms settling wait, given per page. Medians of BENCH_RUNS
// runs after one warm-up.
//
//   VORNA_TESTHOST_BINARY=<build>/host/vorna-invoice-testhost \
//     npx vitest run --config bench/vitest.config.ts bench/priceList.bench.ts
import { mkdirSync, mkdtempSync, rmSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { hostContext, launchBrowser } from "../ui/testing/browser";
import { REPO_ROOT, startHost } from "../ui/testing/host";
import { median, ms, textTable } from "./measure";
import { addToSummary } from "./summary";

const TESTHOST = process.env.VORNA_TESTHOST_BINARY ?? join(REPO_ROOT, "build", "host", "vorna-invoice-testhost");
const RUNS = Number(process.env.BENCH_RUNS ?? 3);
const ROWS = 500;
const PAGES = 8;
const SETTLE_MS = 300;

describe("the price list", () => {
  it(`lays out and exports ${ROWS} rows on ${PAGES} A4 pages`, async () => {
    const dir = mkdtempSync(join(tmpdir(), "vorna-bench-price-list-"));
    const appDir = join(dir, "app");
    mkdirSync(appDir);
    const pdfs = Array.from({ length: RUNS + 1 }, (_, i) => join(dir, `run-${i}.pdf`));
    const host = await startHost({ binary: TESTHOST, appDir, args: pdfs.flatMap((f) => ["--dialog-answer", f]) });
    const browser = await launchBrowser();
    const layout: number[] = [];
    const perPage: number[] = [];
    try {
      const context = await hostContext(browser, host);
      const page = await context.newPage();
      await page.setViewportSize({ width: 1200, height: 800 });
      await page.goto(`${host.url}/checks/index.html?page=price-list&rows=${ROWS}`);
      await page.getByTestId("check-status").filter({ hasText: "ready" }).waitFor();
      await page.getByTestId("price-list-toolbar").waitFor();
      for (let run = 0; run <= RUNS; run += 1) {
        await page.getByTestId("price-list-open-rows").click();
        await page.getByTestId("price-list-rows-panel").getByRole("button", { name: "بازنشانی" }).click();
        await page.locator("[data-page-index='1']").waitFor({ state: "detached" });
        const start = performance.now();
        await page.getByTestId("price-list-load-draft").click();
        await page.locator(`[data-page-index='${PAGES - 1}']`).waitFor();
        const laidOut = performance.now() - start;
        await page.keyboard.press("Escape");
        await page.getByTestId("price-list-rows-panel").waitFor({ state: "detached" });
        expect(await page.locator("[data-page-index]").count()).toBe(PAGES);

        const exportStart = performance.now();
        const pdf = page.getByTestId("price-list-pdf");
        await pdf.click();
        // The button stays disabled while the export runs, through the save.
        await expect.poll(() => pdf.isDisabled(), { timeout: 60000, interval: 20 }).toBe(true);
        await expect.poll(() => pdf.isDisabled(), { timeout: 600000, interval: 20 }).toBe(false);
        const exported = performance.now() - exportStart - SETTLE_MS;
        expect(statSync(pdfs[run]!).size).toBeGreaterThan(0);
        // The export checked every page: none was outlined as holding more than its paper.
        expect(await page.locator("[data-overflowing='true']").count()).toBe(0);
        if (run > 0) {
          layout.push(laidOut);
          perPage.push(exported / PAGES);
        }
      }
    } finally {
      await browser.close();
      await host.stop();
      rmSync(dir, { recursive: true, force: true });
    }
    const title = `price list of ${ROWS} rows on ${PAGES} A4 pages (Chromium, median of ${RUNS} runs, ms)`;
    const text = textTable(
      ["layout", "PDF per page", "PDF min per page", `PDF of ${PAGES} pages`],
      [[ms(median(layout)), ms(median(perPage)), ms(Math.min(...perPage)), ms(median(perPage) * PAGES)]],
    );
    console.log(`\n${title}\n${text}\n`);
    addToSummary(title, text);
  });
});
