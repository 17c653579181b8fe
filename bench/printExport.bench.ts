// Document export in Chromium against the test host: the DOM-to-bitmap capture of ten
// A4 pages of Persian text (time per page, drawn and encoded as PNG), and the PDF of 20 A4
// pages from the click to the saved-file message, less the export's fixed 800 ms settling wait.
// Medians of BENCH_RUNS runs after one warm-up. A PNG of the first page is kept in
// VORNA_SHOTS (default test-results) to look at.
//
//   VORNA_TESTHOST_BINARY=<build>/host/vorna-invoice-testhost \
//     npx vitest run --config bench/vitest.config.ts bench/printExport.bench.ts
import { mkdirSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { hostContext, launchBrowser } from "../ui/testing/browser";
import { REPO_ROOT, startHost } from "../ui/testing/host";
import { median, ms, textTable } from "./measure";

const TESTHOST = process.env.VORNA_TESTHOST_BINARY ?? join(REPO_ROOT, "build", "host", "vorna-invoice-testhost");
const SHOTS = process.env.VORNA_SHOTS ?? join(REPO_ROOT, "test-results");
const RUNS = Number(process.env.BENCH_RUNS ?? 5);
const SETTLE_MS = 800;

async function ready(page: Page): Promise<void> {
  await page.getByTestId("check-status").filter({ hasText: "ready" }).waitFor();
}

describe("document export", () => {
  it("draws ten A4 pages, and saves a PDF of 20 A4 pages", async () => {
    const dir = mkdtempSync(join(tmpdir(), "vorna-bench-print-"));
    const appDir = join(dir, "app");
    mkdirSync(appDir);
    const pdfs = Array.from({ length: RUNS + 1 }, (_, i) => join(dir, `run-${i}.pdf`));
    const png = join(dir, "first-page.png");
    const host = await startHost({ binary: TESTHOST, appDir, args: [...pdfs, png].flatMap((f) => ["--dialog-answer", f]) });
    const browser = await launchBrowser();
    try {
      const context = await hostContext(browser, host);
      const drawing = await context.newPage();
      await drawing.goto(`${host.url}/checks/index.html?page=print&doc=ten`);
      await ready(drawing);
      const perPage: number[] = [];
      for (let run = 0; run <= RUNS; run += 1) {
        await drawing.getByTestId("measure").click();
        const out = drawing.getByTestId("measure-ms");
        await out.filter({ hasText: /\d/ }).waitFor({ timeout: 300000 });
        if (run > 0) perPage.push(Number(await out.textContent()));
        await drawing.evaluate(() => {
          document.querySelector("[data-testid=measure-ms]")!.textContent = "";
        });
      }
      await drawing.close();
      console.log(
        `\nTen A4 pages of Persian text, per page (Chromium, ${RUNS} runs)\n${textTable(
          ["median ms", "min ms"],
          [[ms(median(perPage)), ms(Math.min(...perPage))]],
        )}`,
      );

      const page = await context.newPage();
      await page.goto(`${host.url}/checks/index.html?page=print&doc=a4&pages=20`);
      await ready(page);
      const times: number[] = [];
      for (let run = 0; run <= RUNS; run += 1) {
        const start = performance.now();
        await page.getByTestId("pdf").click();
        await page.getByTestId("is-exporting").filter({ hasText: "true" }).waitFor();
        await page.getByTestId("is-exporting").filter({ hasText: "false" }).waitFor({ timeout: 300000 });
        const elapsed = performance.now() - start - SETTLE_MS;
        expect(statSync(pdfs[run]!).size).toBeGreaterThan(0);
        if (run > 0) times.push(elapsed);
      }
      const size = statSync(pdfs[1]!).size;
      console.log(
        `\nPDF of 20 A4 pages (Chromium, ${RUNS} runs, settling wait left out)\n${textTable(
          ["pages", "median ms", "min ms", "KiB"],
          [["20", ms(median(times)), ms(Math.min(...times)), (size / 1024).toFixed(0)]],
        )}`,
      );

      // One page, to look at.
      mkdirSync(SHOTS, { recursive: true });
      const shot = await context.newPage();
      await shot.goto(`${host.url}/checks/index.html?page=print&doc=a4`);
      await ready(shot);
      await shot.getByTestId("png").click();
      await shot.getByTestId("is-exporting").filter({ hasText: "true" }).waitFor();
      await shot.getByTestId("is-exporting").filter({ hasText: "false" }).waitFor({ timeout: 120000 });
      await shot.close();
      writeFileSync(join(SHOTS, "print-first-page.png"), readFileSync(png));
    } finally {
      await browser.close();
      await host.stop();
      rmSync(dir, { recursive: true, force: true });
    }
  });
});
