import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, Page, Request } from "playwright-core";
import { join } from "node:path";
import { framesDrawn, launchBrowser } from "../testing/browser";
import { REPO_ROOT } from "../testing/host";
import { addCustomer, connectBridge, disconnectBridge } from "../data";
import { BUSINESS, bridgeArgs, bridgeCommand, openShellPage, startShellHost, type ShellHost } from "./support/shell";

interface SelectArgs {
  query: string;
  values: unknown[];
}

/** The customer searches the page sends: the one paged read of each, with its pattern, each
 * digit (sent as the set of its three scripts, the Latin one first) read back as that Latin digit. */
function customerSearches(page: Page): string[] {
  const seen: string[] = [];
  page.on("request", (request: Request) => {
    if (bridgeCommand(request) !== "plugin:sql|select") return;
    const args = bridgeArgs(request) as SelectArgs;
    if (/FROM customers WHERE/.test(args.query) && /LIMIT \?/.test(args.query))
      seen.push(String(args.values[0]).replace(/\[(\d)[^\]]*\]/g, "$1"));
  });
  return seen;
}

// The header's button: a page may have a search button of its own (the customer profile's list of
// invoices), drawn once its rows are read.
async function openSearch(page: Page) {
  await page.locator("header").getByRole("button", { name: "جستجو", exact: true }).click();
  const dialog = page.getByRole("dialog", { name: "جستجوی کلی" });
  await dialog.waitFor();
  return { dialog, input: dialog.getByRole("combobox") };
}

describe("the global search", () => {
  let browser: Browser;
  let shell: ShellHost;

  beforeAll(async () => {
    browser = await launchBrowser();
    shell = await startShellHost(BUSINESS);
    connectBridge({ url: shell.host.url, key: shell.host.key });
    await addCustomer({ id: "c-rahimi", name: "علی رحیمی", phone: "09121111111", secondPhone: "09123456789", nationalCode: "0012345678" });
    for (let i = 1; i <= 6; i++) await addCustomer({ id: `c-kaveh-${i}`, name: `کاوه ${i}`, phone: `0935000000${i}` });
    disconnectBridge();
  });
  afterAll(async () => {
    await browser?.close();
    await shell?.stop();
  });

  it("asks the parties once per burst of keys, with Latin digits, and shows the phone that matched", async () => {
    const { context, page, errors } = await openShellPage(browser, shell.host);
    try {
      await page.goto(shell.host.url + "/dashboard");
      const searches = customerSearches(page);
      const { dialog, input } = await openSearch(page);
      expect(await dialog.getByRole("status").textContent()).toBe(
        "نام مشتری یا تامین‌کننده، شماره، کد ملی، یا نام هر صفحهٔ برنامه را بنویسید.",
      );
      // One character (and zero-width marks) is below the key's length: no rows, no query.
      await input.pressSequentially("۳\u200c");
      // Had it asked, the count of searches below would read two once the longer text is answered.
      expect(searches).toEqual([]);
      await input.fill("");
      await input.pressSequentially("۳۴۵۶", { delay: 60 });
      const row = dialog.getByRole("option", { name: /علی رحیمی/ });
      await row.waitFor();
      expect(searches).toHaveLength(1);
      expect(searches[0]).toContain("3456");
      expect(await dialog.locator("[cmdk-group-heading]").allTextContents()).toEqual(["مشتری‌ها"]);
      expect(await row.locator("span").first().textContent()).toBe("عل");
      expect(await row.getByTestId("party-line").textContent()).toBe("۰۹۱۲۳۴۵۶۷۸۹ (تلفن دوم) · ۰۰۱۲۳۴۵۶۷۸");
      expect(await row.getByTestId("party-line").locator("[dir=ltr]").count()).toBe(2);
      await page.screenshot({ path: join(REPO_ROOT, "test-results", "shell-search.png") });
      await row.click();
      await page.waitForURL((url) => url.pathname === "/dashboard/customers/customer" && url.searchParams.get("id") === "c-rahimi");
      expect(await page.getByRole("dialog").count()).toBe(0);
      // Closing cleared the text.
      const again = await openSearch(page);
      expect(await again.input.inputValue()).toBe("");
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });

  it("drops an answer overtaken by a newer text", async () => {
    const { context, page } = await openShellPage(browser, shell.host);
    try {
      await page.goto(shell.host.url + "/dashboard");
      // The first search's reads are held back on the network until the second's are shown.
      let held = 0;
      let releaseHeld!: () => void;
      const released = new Promise<void>((r) => (releaseHeld = r));
      let heldAnswered = 0;
      const isHeld = (request: Request) => {
        if (bridgeCommand(request) !== "plugin:sql|select") return false;
        const args = bridgeArgs(request) as SelectArgs;
        return args.query.includes("FROM customers WHERE") && String(args.values[0]).includes("رحیمی");
      };
      page.on("requestfinished", (request) => {
        if (isHeld(request)) heldAnswered++;
      });
      await page.route(
        (url) => bridgeCommand(url.toString()) === "plugin:sql|select",
        async (route) => {
          if (isHeld(route.request())) {
            held++;
            await released;
          }
          await route.continue();
        },
      );
      const { dialog, input } = await openSearch(page);
      await input.fill("رحیمی");
      await expect.poll(() => held, { timeout: 60000 }).toBeGreaterThan(0);
      await input.fill("کاوه");
      await dialog.getByRole("option", { name: /کاوه 1/ }).waitFor();
      // Now the overtaken answers arrive; the list is read once the page has taken them in.
      releaseHeld();
      await expect.poll(() => heldAnswered, { timeout: 60000 }).toBe(held);
      await framesDrawn(page);
      const names = await dialog.getByRole("option").allTextContents();
      expect(names.some((n) => n.includes("رحیمی"))).toBe(false);
      // Five customers fill the group: the hint row follows them.
      expect(names.filter((n) => n.includes("کاوه"))).toHaveLength(5);
      expect(names.at(-1)).toBe("ردیف‌های بیشتر هست؛ دقیق‌تر بنویسید");
    } finally {
      await context.close();
    }
  });

  it("lists at most eight pages with the hint, opens a chosen page, and says when nothing matches", async () => {
    const { context, page } = await openShellPage(browser, shell.host);
    try {
      await page.goto(shell.host.url + "/dashboard");
      const { dialog, input } = await openSearch(page);
      const pageRows = dialog.locator('[cmdk-group]:has([cmdk-group-heading]:text-is("صفحه‌ها")) [cmdk-item]');
      await input.fill("ان");
      await expect.poll(() => pageRows.count()).toBe(9);
      expect(await pageRows.last().textContent()).toBe("ردیف‌های بیشتر هست؛ دقیق‌تر بنویسید");
      expect(await pageRows.last().getAttribute("aria-disabled")).toBe("true");
      await input.fill("لی");
      await expect.poll(() => pageRows.count()).toBe(7);
      expect(await pageRows.allTextContents()).not.toContain("ردیف‌های بیشتر هست؛ دقیق‌تر بنویسید");
      await input.fill("پوسته");
      const themes = dialog.getByRole("option", { name: /پوسته نرم‌افزار/ });
      expect(await themes.textContent()).toBe("پوسته نرم‌افزارتنظیمات نرم‌افزار");
      await themes.click();
      await page.waitForURL("**/dashboard/themes");
      const next = await openSearch(page);
      await next.input.fill("zzzz");
      await expect.poll(() => next.dialog.getByRole("status").textContent()).toBe("چیزی با این نوشته پیدا نشد.");
    } finally {
      await context.close();
    }
  });
});
