import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { mkdirSync } from "node:fs";
import type { Browser, Page } from "playwright-core";
import { launchBrowser } from "../testing/browser";
import { BUSINESS, openShellPage, startShellHost, type ShellHost } from "./support/shell";
import { shotsDir } from "../testing/shots";

const SHOTS = shotsDir("help32");
const VIEWPORT = { width: 1200, height: 800 };
const MASCOT = "ورنا، دستیار شما — برای مشاهده راهنمای این صفحه کلیک کنید";

async function openWithTheme(browser: Browser, shell: ShellHost, theme: "light" | "dark") {
  const opened = await openShellPage(browser, shell.host, VIEWPORT);
  await opened.context.addInitScript((key) => localStorage.setItem("theme", key), theme);
  return opened;
}

function sections(page: Page) {
  return page.getByTestId("how-to-section");
}

/** The open bubble's title and questions on the page at this path. */
async function bubbleOn(page: Page, url: string) {
  await page.goto(url);
  await page.getByRole("button", { name: MASCOT }).click();
  const panel = page.getByRole("dialog", { name: "راهنمای ورنا" });
  await panel.waitFor();
  return {
    title: await panel.getByRole("heading").textContent(),
    questions: await panel.getByRole("listitem").count(),
  };
}

describe("in-app help", () => {
  let browser: Browser;
  let shell: ShellHost;
  beforeAll(async () => {
    mkdirSync(SHOTS, { recursive: true });
    browser = await launchBrowser();
    shell = await startShellHost({ ...BUSINESS, showMascot: true });
  });
  afterAll(async () => {
    await browser?.close();
    await shell?.stop();
  });

  it("lists every section on the how-to page, the first open, and leads to a card from its chip", async () => {
    const { context, page, errors } = await openWithTheme(browser, shell, "light");
    try {
      await page.goto(shell.host.url + "/dashboard/how-to");
      await page.getByTestId("how-to-page").waitFor();
      expect(await page.getByRole("heading", { level: 1 }).textContent()).toBe("راهنمای استفاده");
      expect(await page.getByTestId("how-to-tip").getByRole("heading").textContent()).toBe("نکته سریع");
      const chips = page.getByRole("navigation", { name: "پیمایش بخش‌ها" }).getByTestId("how-to-chip");
      expect(await chips.count()).toBe(37);
      expect(await sections(page).count()).toBe(37);
      const open = await sections(page).evaluateAll((els) => els.map((el) => el.getAttribute("data-open")));
      expect(open).toEqual(["true", ...Array(36).fill("false")]);
      expect(await chips.first().getAttribute("aria-pressed")).toBe("true");

      const first = sections(page).first();
      expect(await first.getByRole("button", { expanded: true }).first().textContent()).toContain("۸ سوال");
      expect(await first.getByTestId("how-to-question").count()).toBe(8);
      expect(await page.getByTestId("how-to-answer").count()).toBe(0);

      // The tiles go round ten colours: the eleventh is the first one's again.
      const tiles = page.getByTestId("how-to-tile");
      const tileClass = (n: number) => tiles.nth(n).getAttribute("class");
      expect(await tileClass(10)).toBe(await tileClass(0));
      expect(await tileClass(1)).not.toBe(await tileClass(0));
      await page.screenshot({ path: `${SHOTS}/how-to-top-light.png` });

      // A question shows its answer and hides it again.
      const question = first.getByTestId("how-to-question").nth(1);
      await question.click();
      await expect.poll(() => first.getByTestId("how-to-answer").count()).toBe(1);
      expect(await question.getAttribute("aria-expanded")).toBe("true");
      expect(await first.getByTestId("how-to-answer").textContent()).toContain("«ایجاد مشتری جدید»");
      await page.screenshot({ path: `${SHOTS}/how-to-answer-light.png` });
      await question.click();
      await expect.poll(() => page.getByTestId("how-to-answer").count()).toBe(0);

      // A chip opens its closed card and brings it to the top, under the sticky chip bar.
      const target = sections(page).nth(29);
      expect(await target.getAttribute("data-key")).toBe("templates-page");
      await chips.nth(29).click();
      await expect.poll(() => target.getAttribute("data-open")).toBe("true");
      expect(await chips.nth(29).getAttribute("aria-pressed")).toBe("true");
      const bar = page.getByTestId("how-to-chips");
      await expect
        .poll(async () => {
          const barBox = await bar.boundingBox();
          const cardBox = await target.boundingBox();
          if (!barBox || !cardBox) return false;
          const gap = cardBox.y - (barBox.y + barBox.height);
          return gap >= 0 && gap <= 40;
        })
        .toBe(true);
      expect(await target.getByTestId("how-to-question").count()).toBe(1);
      // The bar is still in view at the top of the window.
      const barBox = await bar.boundingBox();
      expect(barBox && barBox.y >= 0 && barBox.y < 80).toBe(true);
      await page.screenshot({ path: `${SHOTS}/how-to-chip-light.png` });

      // The card's header closes it again; the first card keeps its own state.
      await target.getByRole("button", { expanded: true }).first().click();
      await expect.poll(() => target.getAttribute("data-open")).toBe("false");
      expect(await first.getAttribute("data-open")).toBe("true");
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });

  it("shows the page's own section in the bubble, or the general one", async () => {
    const { context, page, errors } = await openWithTheme(browser, shell, "light");
    try {
      expect(await bubbleOn(page, shell.host.url + "/dashboard/expenses")).toEqual({ title: "مدیریت هزینه‌ها", questions: 7 });
      await page.screenshot({ path: `${SHOTS}/bubble-expenses-light.png` });
      expect(await bubbleOn(page, shell.host.url + "/dashboard/how-to")).toEqual({ title: "راهنمای ورنا فاکتور", questions: 3 });
      await page.screenshot({ path: `${SHOTS}/bubble-how-to-light.png` });
      expect(await bubbleOn(page, shell.host.url + "/dashboard/invoices/print")).toEqual({ title: "چاپ فاکتور", questions: 4 });
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });

  it("looks right in a dark theme", async () => {
    const { context, page } = await openWithTheme(browser, shell, "dark");
    try {
      await page.goto(shell.host.url + "/dashboard/how-to");
      await page.getByTestId("how-to-page").waitFor();
      await sections(page).first().getByTestId("how-to-question").first().click();
      await page.getByTestId("how-to-answer").waitFor();
      await page.screenshot({ path: `${SHOTS}/how-to-dark.png` });
      expect(await bubbleOn(page, shell.host.url + "/dashboard/cheques")).toEqual({ title: "مدیریت چک‌ها", questions: 10 });
      await page.screenshot({ path: `${SHOTS}/bubble-cheques-dark.png` });
    } finally {
      await context.close();
    }
  });

  it("shows no mascot when it is switched off", async () => {
    const quiet = await startShellHost(BUSINESS);
    const { context, page } = await openShellPage(browser, quiet.host, VIEWPORT);
    try {
      await page.goto(quiet.host.url + "/dashboard/expenses");
      await page.getByRole("banner").waitFor();
      await page.getByRole("heading", { level: 1 }).first().waitFor();
      expect(await page.getByTestId("help-bubble").count()).toBe(0);
      await page.goto(quiet.host.url + "/dashboard/how-to");
      await page.getByTestId("how-to-page").waitFor();
      expect(await page.getByTestId("help-bubble").count()).toBe(0);
    } finally {
      await context.close();
      await quiet.stop();
    }
  });
});
