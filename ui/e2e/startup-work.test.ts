// The first start after a book's kept figures went out of step (an upgraded book, a restored
// archive): while the opening remakes them, the window says what it is doing and how far it is,
// then lets the pages show; the next start finds them in step and shows nothing. The remaking is
// held at one of its statements so the card can be looked at.
import type { Browser, Route } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { addCustomer, closeDb, getDb } from "../data";
import { addSale, line } from "../data/testing/reportFixtures";
import { launchBrowser } from "../testing/browser";
import { openShellPage } from "./support/shell";
import { type InvoiceHost, startInvoiceHost } from "./support/invoice";

const eventually = <T>(read: () => Promise<T> | T) => expect.poll(read, { timeout: 60000, interval: 100 });
const BALANCES = "customer_ledger_balances";

describe("the start-up rebuild of the kept figures", () => {
  let browser: Browser;
  let host: InvoiceHost;

  beforeAll(async () => {
    browser = await launchBrowser();
    host = await startInvoiceHost();
    const customer = await addCustomer({ id: crypto.randomUUID(), name: "مریم احمدی" });
    for (let n = 1; n <= 3; n += 1)
      await addSale({
        issueDate: "1403/05/10",
        number: `R-${n}`,
        customerId: customer.id,
        lines: [line({ description: "دفتر", quantity: n, unitPrice: 50_000 })],
      });
    // As a book from before these figures: no mark, and two of them empty.
    const db = await getDb();
    await db.execute("DELETE FROM derived_figures_state");
    await db.execute("DELETE FROM invoices_currency_totals");
    await db.execute(`DELETE FROM ${BALANCES}`);
    await closeDb();
  }, 60000);
  afterAll(async () => {
    await browser?.close();
    await host?.stop();
  });

  it("shows the step and its progress while it runs, and nothing on the next start", async () => {
    const { context, page, errors } = await openShellPage(browser, host.host, { width: 1200, height: 800 });
    try {
      let held: Route | null = null;
      await page.route(
        (url) => url.pathname.startsWith("/ipc/"),
        async (route) => {
          if (held === null && (route.request().postData() ?? "").includes(`DELETE FROM ${BALANCES}`)) held = route;
          else await route.continue();
        },
      );
      await page.goto(`${host.host.url}/dashboard`);
      const card = page.getByTestId("startup-work");
      await card.waitFor();
      await eventually(() => held !== null).toBe(true);
      // The totals are remade; the balances, the rebuild's second part, are on their way.
      expect(await card.getByRole("heading").textContent()).toBe("آماده‌سازی دفتر");
      expect(await page.getByTestId("startup-work-step").textContent()).toBe("محاسبهٔ دوبارهٔ جمع‌ها و مانده‌های دفتر…");
      // Part of the way: the steps before it are done, the rebuild's second part is not.
      const shown = (await page.getByTestId("startup-work-percent").textContent()) ?? "";
      const percent = Number(shown.replace(/[۰-۹]/g, (d) => String("۰۱۲۳۴۵۶۷۸۹".indexOf(d))).replace("٪", ""));
      expect(shown.endsWith("٪")).toBe(true);
      expect(percent).toBeGreaterThan(0);
      expect(percent).toBeLessThan(100);
      expect(await card.getByRole("progressbar").getAttribute("aria-valuenow")).toBe(String(percent));
      const box = await card.boundingBox();
      expect(box!.y + box!.height).toBeLessThanOrEqual(800);

      await (held as Route | null)?.continue();
      await card.waitFor({ state: "detached" });
      await page.unroute((url) => url.pathname.startsWith("/ipc/"));

      // The figures are in step and marked: a new start remakes nothing and shows no card.
      const rebuilt: string[] = [];
      page.on("request", (request) => {
        if ((request.postData() ?? "").includes("DELETE FROM")) rebuilt.push(request.postData() ?? "");
      });
      await page.reload();
      await page.getByTestId("app-sidebar").waitFor();
      await page.getByRole("link", { name: "لیست فاکتورهای فروش", exact: true }).click();
      await eventually(() => page.getByText(/R-[3۳]/).count()).toBeGreaterThan(0);
      expect(await page.getByTestId("startup-work").count()).toBe(0);
      expect(rebuilt).toEqual([]);
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  }, 120000);
});
