// Moving between pages at the default window: a page opened from a scrolled page opens at its
// top with its title in sight, and back and forward put each page where it was left; an
// address the program does not know goes to the start page, which decides where the user
// belongs.
import type { Browser, Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { launchBrowser } from "../testing/browser";
import { answerUpdateCheck, BUSINESS, openShellPage, pathOf, type ShellHost, startShellHost } from "./support/shell";

const WINDOW = { width: 1200, height: 800 };
const eventually = <T>(read: () => Promise<T> | T) => expect.poll(read, { timeout: 60000, interval: 100 });
const scrollY = (page: Page) => page.evaluate(() => Math.round(window.scrollY));

async function scrollTo(page: Page, y: number): Promise<void> {
  await page.evaluate((to) => window.scrollTo(0, to), y);
  await eventually(() => scrollY(page)).toBe(y);
}

describe("moving between pages", () => {
  let browser: Browser;
  let shell: ShellHost;
  let fresh: ShellHost;
  beforeAll(async () => {
    browser = await launchBrowser();
    shell = await startShellHost(BUSINESS);
    fresh = await startShellHost();
  });
  afterAll(async () => {
    await browser?.close();
    await shell?.stop();
    await fresh?.stop();
  });

  it("opens every new page at its top, and back and forward restore where each page was left", async () => {
    const { context, page, errors } = await openShellPage(browser, shell.host, WINDOW);
    try {
      await page.goto(`${shell.host.url}/dashboard/how-to`);
      await page.getByTestId("how-to-page").waitFor();
      await scrollTo(page, 600);

      const nav = page.getByRole("navigation", { name: "منوی برنامه" });
      await nav.getByRole("link", { name: "صدور فاکتور فروش", exact: true }).click();
      await page.getByTestId("new-invoice").waitFor();
      expect(await scrollY(page)).toBe(0);
      const title = await page.getByTestId("new-invoice").locator("h1").first().boundingBox();
      expect(title!.y).toBeGreaterThanOrEqual(0);
      expect(title!.y + title!.height).toBeLessThanOrEqual(WINDOW.height);
      await scrollTo(page, 150);

      await page.goBack();
      await page.getByTestId("how-to-page").waitFor();
      await eventually(() => scrollY(page)).toBe(600);

      await page.goForward();
      await page.getByTestId("new-invoice").waitFor();
      await eventually(() => scrollY(page)).toBe(150);

      // A page reached again by a link, not by the history, is a new visit: at its top.
      await nav.getByRole("link", { name: "راهنمای استفاده", exact: true }).click();
      await page.getByTestId("how-to-page").waitFor();
      expect(await scrollY(page)).toBe(0);
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });

  it.each([
    ["a finished business", "/dashboard/no-such-page", "/dashboard"],
    ["a finished business", "/no/such/page?x=1", "/dashboard"],
    ["a new business", "/dashboard/no-such-page", "/onboarding"],
  ])("sends an unknown address of %s (%s) through the start page to %s", async (who, address, landing) => {
    const host = who === "a new business" ? fresh : shell;
    const { context, page, errors } = await openShellPage(browser, host.host, WINDOW);
    try {
      // No newer version on offer: the start page goes on at once.
      await answerUpdateCheck(page, null);
      await page.goto(host.host.url + address);
      await page.waitForURL((url) => url.pathname === landing);
      expect(pathOf(page)).toBe(landing);
      expect(await page.getByText("صفحه پیدا نشد").count()).toBe(0);
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });
});
