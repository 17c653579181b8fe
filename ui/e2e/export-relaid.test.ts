// A sheet laid out again while its PDF is drawn: the long payroll slip runs onto a second page,
// and its colour is changed after the export has taken the page boxes and while it is still
// drawing the first one. The pages are laid out again then and the second box is a new element;
// the PDF must come out whole, from the pages as they stand, and no failure may be shown.
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import type { Browser, Route } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { BRAND_COLOR_PRESETS } from "../documents/sheet";
import { PRINT_TEXTS } from "../documents/print/texts";
import { pdfSheets } from "../../host/tests/desktop/documentFiles";
import { hostContext, launchBrowser, watchErrors } from "../testing/browser";
import { REPO_ROOT, startHost } from "../testing/host";

const TESTHOST = process.env.VORNA_TESTHOST_BINARY ?? join(REPO_ROOT, "build", "host", "vorna-invoice-testhost");
const eventually = <T>(read: () => Promise<T> | T) => expect.poll(read, { timeout: 60000, interval: 100 });

describe("an export whose pages are laid out again meanwhile", () => {
  let browser: Browser;
  beforeAll(async () => {
    browser = await launchBrowser();
  });
  afterAll(async () => {
    await browser?.close();
  });

  it("saves the long slip from the pages as they stand after its colour changed under the drawing", async () => {
    const dir = mkdtempSync(join(tmpdir(), "vorna-export-relaid-"));
    const file = join(dir, "slip.pdf");
    const appDir = join(dir, "app");
    mkdirSync(appDir);
    const host = await startHost({ binary: TESTHOST, appDir, args: ["--dialog-answer", file] });
    const context = await hostContext(browser, host);
    try {
      const page = await context.newPage();
      await page.setViewportSize({ width: 1200, height: 800 });
      const errors = watchErrors(page);
      // The drawing reads the page's font files when it draws its first box: held there, the
      // drawing waits with the boxes it took while the page changes under it.
      let holding = false;
      const held: Route[] = [];
      await page.route(/\.woff2$/, (route) => {
        if (holding) held.push(route);
        else void route.continue();
      });
      await page.goto(`${host.url}/checks/index.html?page=payroll-sheets&sheet=slip&paper=A5L&long=1`);
      await eventually(() => page.getByTestId("check-status").textContent()).toBe("ready");
      const flow = page.locator("[data-flow-pages]");
      expect(Number(await flow.getAttribute("data-flow-pages"))).toBeGreaterThanOrEqual(2);
      const second = await page.locator('[data-page-index="1"]').elementHandle();

      holding = true;
      await page.getByTestId("slip-pdf").click();
      await eventually(() => held.length).toBeGreaterThan(0);
      const dialog = page.getByTestId("payslip-print-dialog");
      const colour = BRAND_COLOR_PRESETS.slice(0, 3).find((c) => c !== "#8E1F2F")!;
      await dialog.getByRole("button", { name: colour, exact: true }).click();
      // Laid out again: the second page is a new box, the one the export took is off the page.
      await eventually(() => second!.evaluate((box) => box.isConnected)).toBe(false);
      holding = false;
      for (const route of held.splice(0)) await route.continue();

      const toasts = page.locator("[data-sonner-toast]");
      await eventually(async () => (await toasts.allInnerTexts()).join("\n")).toMatch(new RegExp(`${PRINT_TEXTS.pdfSaved}|خطا`));
      expect((await toasts.allInnerTexts()).join("\n")).not.toContain("خطا");
      expect(existsSync(file)).toBe(true);
      const pages = Number(await flow.getAttribute("data-flow-pages"));
      expect(pdfSheets(readFileSync(file)).map((sheet) => [Math.round(sheet.widthMm), Math.round(sheet.heightMm)])).toEqual(
        Array.from({ length: pages }, () => [210, 148]),
      );
      expect(errors).toEqual([]);
    } finally {
      await context.close();
      await host.stop();
      rmSync(dir, { recursive: true, force: true });
    }
  });
});
