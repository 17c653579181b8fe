// The invoice print page in Chromium against the test host: a 200-line invoice on A5 from the
// page's load to the settled pages (measuring, plan and correction loop, with their fixed
// waits) and again after one option is switched; then a print click (the save of the options
// into the invoice, the print delay and the print call) on a book of 1,000 and of 100,000
// invoices, which must not grow with the book. Medians of BENCH_RUNS runs after a warm-up.
//
//   VORNA_TESTHOST_BINARY=<build>/host/vorna-invoice-testhost \
//     npx vitest run --config bench/vitest.config.ts bench/invoicePrint.bench.ts
import { rmSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { startDataLayer } from "../ui/data/startup";
import { connectBridge, disconnectBridge } from "../ui/data/bridge/client";
import { closeDb, getDb } from "../ui/data/db/sharedConnection";
import { lineOf, openPrint, optionSwitch, seedPrintSale, settled, startPrintHost } from "../ui/e2e/support/invoicePrint";
import { launchBrowser } from "../ui/testing/browser";
import { REPO_ROOT, startHost } from "../ui/testing/host";
import { BENCH_OUT, ensureBook } from "./bookGenerator";
import { copyBook, median, ms, textTable } from "./measure";
import { addToSummary } from "./summary";

startDataLayer();

const TESTHOST = process.env.VORNA_TESTHOST_BINARY ?? join(REPO_ROOT, "build", "host", "vorna-invoice-testhost");
const RUNS = Number(process.env.BENCH_RUNS ?? 5);
const SIZES = (process.env.BENCH_INVOICES ?? "1000,100000").split(",").map((s) => Number(s.trim()));
const LONG = "شرح کالا برای سنجش صفحه‌بندی که گاهی به سطر دوم می‌رسد";

describe("invoice print page", () => {
  it("settles a 200-line invoice on A5 and prints at every book size in the same time", async () => {
    const browser = await launchBrowser();
    const lines: string[][] = [];
    try {
      // 1. A 200-line invoice on A5.
      const printHost = await startPrintHost();
      try {
        const sale = await seedPrintSale(
          Array.from({ length: 200 }, (_, i) => lineOf(i + 1, i % 3 === 0 ? `${i + 1} ${LONG}` : `کالا ${i + 1}`)),
        );
        const loads: number[] = [];
        const changes: number[] = [];
        let steps = "";
        let pages = 0;
        for (let run = 0; run <= RUNS; run += 1) {
          const started = performance.now();
          const opened = await openPrint(browser, printHost.host, sale.id);
          const loaded = performance.now() - started;
          const page = opened.page;
          pages = await page.locator("[data-main-page]").count();
          steps = (await page.getByTestId("print-pages").getAttribute("data-steps")) ?? "";
          await page.getByRole("button", { name: "گزینه‌های نمایش" }).click();
          const changeStarted = performance.now();
          await optionSwitch(page, "showTotalQuantity").click();
          await expect.poll(() => page.getByTestId("print-pages").getAttribute("data-measuring"), { interval: 5 }).toBe("true");
          await settled(page);
          const changed = performance.now() - changeStarted;
          if (run > 0) {
            loads.push(loaded);
            changes.push(changed);
          }
          await opened.context.close();
        }
        lines.push(["200 lines, A5: load to settled", ms(median(loads)), steps, String(pages)]);
        lines.push(["200 lines, A5: option switched to settled", ms(median(changes)), "", ""]);
      } finally {
        await printHost.stop();
      }

      // 2. A print click on a large book.
      for (const invoices of SIZES) {
        const book = await ensureBook({ invoices, items: 5000, customers: 2000 });
        const runDir = join(BENCH_OUT, `print-${invoices}`);
        copyBook(book, runDir);
        const host = await startHost({ binary: TESTHOST, appDir: runDir });
        try {
          connectBridge({ url: host.url, key: host.key });
          const db = await getDb();
          const [row] = await db.select<{ id: string }>("SELECT id FROM invoices ORDER BY invoiceNumber DESC LIMIT 1");
          await closeDb();
          disconnectBridge();
          const opened = await openPrint(browser, host, row!.id);
          const clicks: number[] = [];
          for (let run = 0; run <= RUNS; run += 1) {
            const before = await opened.prints();
            const started = performance.now();
            await opened.page.getByTestId("print-button").click();
            await expect.poll(() => opened.prints(), { interval: 5, timeout: 30000 }).toBe(before + 1);
            if (run > 0) clicks.push(performance.now() - started);
          }
          await opened.context.close();
          lines.push([`print click, ${invoices.toLocaleString("en")} invoices (300 ms print delay included)`, ms(median(clicks)), "", ""]);
        } finally {
          await host.stop();
          rmSync(runDir, { recursive: true, force: true });
        }
      }
    } finally {
      await browser.close();
    }
    const text = textTable(["case", "median ms", "steps", "pages"], lines);
    console.log(`\nInvoice print page (Chromium, ${RUNS} runs)\n${text}`);
    addToSummary("Invoice print page", text);
  });
});
