// A write of the page whose transaction is open on the host while the page sends more reads
// than the browser keeps connections to the host: the reads the host holds until the
// transaction ends must not take every connection, or the transaction's next statement waits
// behind them until the host gives it up and the write fails.
import { join } from "node:path";
import type { Browser } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { hostContext, launchBrowser, watchErrors } from "../testing/browser";
import { REPO_ROOT, type RunningHost, startHost } from "../testing/host";

const TESTHOST = process.env.VORNA_TESTHOST_BINARY ?? join(REPO_ROOT, "build", "host", "vorna-invoice-testhost");

describe("a transaction beside many reads in the browser", () => {
  let browser: Browser;
  let host: RunningHost;

  beforeAll(async () => {
    browser = await launchBrowser();
    host = await startHost({ binary: TESTHOST });
  });
  afterAll(async () => {
    await browser?.close();
    await host?.stop();
  });

  it("commits, and every read beside it answers after it with what it wrote", async () => {
    const context = await hostContext(browser, host);
    try {
      const page = await context.newPage();
      const errors = watchErrors(page);
      await page.goto(`${host.url}/checks/index.html?page=transaction-reads`);
      await page.getByTestId("check-status").filter({ hasText: "ready" }).waitFor({ timeout: 60_000 });
      await page.getByTestId("run-transaction").click();
      const result = page.getByTestId("transaction-result");
      await expect.poll(() => result.innerText(), { timeout: 60_000 }).not.toBe("");
      expect(await result.innerText()).toBe(`committed|${Array(8).fill("1").join(",")}`);
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });
});
