// The measured pagination in Chromium against the test host: a 40-line invoice-like document
// and a 2,000-row report, from the page's mount to the settled layout (measuring, plan and
// correction loop, including its fixed waits), with the loop's steps and the page count.
// Medians of BENCH_RUNS page loads after one warm-up.
//
//   VORNA_TESTHOST_BINARY=<build>/host/vorna-invoice-testhost \
//     npx vitest run --config bench/vitest.config.ts bench/pagination.bench.ts
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { hostContext, launchBrowser } from "../ui/testing/browser";
import { REPO_ROOT, startHost } from "../ui/testing/host";
import { median, ms, textTable } from "./measure";

const TESTHOST = process.env.VORNA_TESTHOST_BINARY ?? join(REPO_ROOT, "build", "host", "vorna-invoice-testhost");
const RUNS = Number(process.env.BENCH_RUNS ?? 5);

interface Settled {
  pages: number;
  steps: number;
  ms: number;
}

const CASES = [
  { name: "invoice, 40 lines (A4/A5)", query: "docs=1&rows=40&report=0&seed=3", key: "doc-1" },
  { name: "report, 2,000 rows (A4)", query: "docs=0&report=2000&seed=3", key: "report" },
] as const;

describe("measured pagination", () => {
  it("settles a 40-line document and a 2,000-row report", async () => {
    const host = await startHost({ binary: TESTHOST });
    const browser = await launchBrowser();
    try {
      const page = await (await hostContext(browser, host)).newPage();
      await page.setViewportSize({ width: 1200, height: 800 });
      const lines: string[][] = [];
      for (const { name, query, key } of CASES) {
        const times: number[] = [];
        let last: Settled | undefined;
        for (let run = 0; run <= RUNS; run += 1) {
          await page.goto(`${host.url}/checks/index.html?page=pagination&${query}`);
          await page.getByTestId("check-status").filter({ hasText: "ready" }).waitFor({ timeout: 120000 });
          const results = JSON.parse((await page.getByTestId("pagination-results").textContent()) ?? "{}") as Record<string, Settled>;
          last = results[key];
          expect(last).toBeDefined();
          if (run > 0) times.push(last!.ms);
        }
        lines.push([name, ms(median(times)), ms(Math.min(...times)), String(last!.steps), String(last!.pages)]);
      }
      console.log(`\nMeasured pagination (Chromium, ${RUNS} runs)\n${textTable(["case", "median ms", "min ms", "steps", "pages"], lines)}`);
    } finally {
      await browser.close();
      await host.stop();
    }
  });
});
