// The DOM-to-bitmap capture in the real desktop window (WebKitGTK): ten A4 pages of Persian
// text on the print check page, each drawn at scale 2 on white and encoded as PNG, one page at
// a time. The page reports the milliseconds per page; it runs in a window of its own,
// BENCH_RUNS times.
//
//   npx vitest run --config bench/vitest.config.ts bench/pageCapture.bench.ts
//   (VORNA_TESTHOST_BINARY=<build>/host/vorna-invoice-testhost, BENCH_RUNS=3 to change)
import { describe, expect, it } from "vitest";
import { openCheckWindow } from "../host/tests/desktop/checkWindow";
import { startXvfb } from "../host/tests/desktop/x11";
import { median, ms, textTable } from "./measure";
import { addToSummary } from "./summary";

const RUNS = Number(process.env.BENCH_RUNS ?? 3);

describe("page capture in the desktop window", () => {
  it("draws ten A4 pages of Persian text", async () => {
    const display = await startXvfb();
    const perPage: number[] = [];
    try {
      for (let run = 0; run < RUNS; run += 1) {
        const window = await openCheckWindow(display, {
          startPath: "/checks/index.html?page=print&doc=ten&click=measure&report=measure-ms",
        });
        try {
          const reported = await window.waitForCheck("report measure-ms", 180000);
          perPage.push(Number(reported));
        } finally {
          await window.dispose();
        }
      }
      expect(perPage.every((x) => x > 0)).toBe(true);
    } finally {
      await display.stop();
    }
    const title = `page capture in the desktop window, ten A4 pages, median of ${RUNS} windows (ms)`;
    const text = textTable(
      ["per page", "min", "max", "ten pages"],
      [[ms(median(perPage)), ms(Math.min(...perPage)), ms(Math.max(...perPage)), ms(median(perPage) * 10)]],
    );
    console.log(`\n${title}\n${text}\n`);
    addToSummary(title, text);
  });
});
