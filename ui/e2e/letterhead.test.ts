// The letterhead page as a shop owner uses it, over two test hosts: a business without a logo
// or a website (the switches they leave disabled, the invocation turned off, the body kept
// across paper and design changes), and a business with a logo, a second phone and options
// stored by an older version (the second phone printed, the signature line shown, the
// options saved without the old key), where a word is made bold from the toolbar, a paste
// and a drop arrive as plain text, the PNG is saved through a dialog answer and the print is
// handed to the web view with the letterhead's title and page style.
import { copyFileSync, existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import type { Browser, BrowserContext, Locator, Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { LETTERHEAD_TEXTS as T } from "../sheets/letterhead/texts";
import { hostContext, launchBrowser, watchErrors } from "../testing/browser";
import { REPO_ROOT, type RunningHost, startHost } from "../testing/host";
import { eventually, toast } from "./support/catalogue";

const TESTHOST = process.env.VORNA_TESTHOST_BINARY ?? join(REPO_ROOT, "build", "host", "vorna-invoice-testhost");
const SHOTS = process.env.VORNA_SHOTS ?? join(REPO_ROOT, "test-results", "letterhead");

const BUSINESS = {
  id: "business-1",
  companyName: "بازرگانی ورنا",
  address: "تهران، خیابان آزادی، پلاک ۱۲",
  phone: "09121234567",
  secondphone: "09359876543",
  email: "info@vorna.example",
  website: "",
  instagram: "vorna.shop",
  showMascot: false,
};

// Stored before the signature line existed, with the key of the old template choice.
const OLD_OPTIONS = { templateId: "modern", styleId: "arch", footer: { showSecondPhone: true }, blocks: { showDateNumber: true } };

interface LetterheadHost {
  host: RunningHost;
  context: BrowserContext;
  page: Page;
  errors: string[];
  dir: string;
  settings(): Record<string, unknown>;
  stop(): Promise<void>;
}

let browser: Browser;
const hosts: LetterheadHost[] = [];

beforeAll(async () => {
  browser = await launchBrowser();
  mkdirSync(SHOTS, { recursive: true });
});
afterAll(async () => {
  for (const opened of hosts) await opened.stop();
  await browser?.close();
});

async function openLetterhead(settings: Record<string, unknown>, options: { logo: boolean; answers?: string[] }): Promise<LetterheadHost> {
  const dir = mkdtempSync(join(tmpdir(), "vorna-letterhead-"));
  const appDir = join(dir, "app");
  mkdirSync(join(appDir, "uploads"), { recursive: true });
  if (options.logo) copyFileSync(join(REPO_ROOT, "ui/public/logo.png"), join(appDir, "uploads/logo.png"));
  writeFileSync(
    join(appDir, "user-settings.json"),
    JSON.stringify({ ...settings, logoPath: options.logo ? "uploads/logo.png" : "" }, null, 2),
  );
  const args = (options.answers ?? []).flatMap((answer) => ["--dialog-answer", join(dir, answer)]);
  const host = await startHost({ binary: TESTHOST, appDir, args });
  const context = await hostContext(browser, host);
  // The print is recorded rather than opened: its title and the page style it went with.
  await context.addInitScript(() => {
    const w = window as unknown as { __prints: { title: string; style: string }[] };
    w.__prints = [];
    window.print = () => {
      w.__prints.push({ title: document.title, style: document.getElementById("vorna-print-style")?.textContent ?? "" });
      window.dispatchEvent(new Event("afterprint"));
    };
  });
  const page = await context.newPage();
  await page.setViewportSize({ width: 1200, height: 800 });
  const errors = watchErrors(page);
  await page.goto(`${host.url}/dashboard/letterhead`);
  await page.getByTestId("letterhead-editor").waitFor({ timeout: 60000 });
  const opened: LetterheadHost = {
    host,
    context,
    page,
    errors,
    dir,
    settings: () => JSON.parse(readFileSync(join(appDir, "user-settings.json"), "utf8")),
    stop: async () => {
      await context.close();
      await host.stop();
      rmSync(dir, { recursive: true, force: true });
    },
  };
  hosts.push(opened);
  return opened;
}

function panel(page: Page): Locator {
  return page.getByTestId("letterhead-options");
}

function panelSwitch(page: Page, label: string): Locator {
  return panel(page).getByRole("switch", { name: label, exact: true });
}

async function openPanel(page: Page): Promise<void> {
  await page.getByTestId("letterhead-options-open").click();
  await panel(page).waitFor();
}

async function closePanel(page: Page): Promise<void> {
  await page.keyboard.press("Escape");
  await panel(page).waitFor({ state: "detached" });
}

async function chooseDesign(page: Page, name: string): Promise<void> {
  await page.getByRole("button", { name: new RegExp(`^${T.style}`) }).click();
  await page.getByRole("menuitem", { name: `${T.style} ${name}` }).click();
}

const editor = (page: Page) => page.getByTestId("letterhead-editor");
const footerKeys = (page: Page) =>
  page.evaluate(() => [...document.querySelectorAll("[data-footer-item]")].map((e) => e.getAttribute("data-footer-item")));

describe("a business without a logo or a website", () => {
  it("leaves their switches disabled, turns the invocation off and keeps the body across papers and designs", async () => {
    const { page, errors } = await openLetterhead(BUSINESS, { logo: false });
    expect(await page.getByTestId("sheet-logo").count()).toBe(0);
    expect(await page.locator("[data-testid=print-watermark] img").count()).toBe(0);
    expect(await footerKeys(page)).not.toContain("showWebsite");

    await openPanel(page);
    for (const label of [T.showLogo, T.headerLogoWhite, T.showWatermark]) {
      expect(await panelSwitch(page, label).isDisabled(), label).toBe(true);
    }
    // The website's switch is on by default, yet disabled while the profile has none.
    const website = panelSwitch(page, "وب‌سایت");
    expect([await website.isDisabled(), await website.getAttribute("aria-checked")]).toEqual([true, "true"]);
    expect(await panelSwitch(page, "تلفن").isDisabled()).toBe(false);
    expect(await panel(page).getByText(T.watermarkNoLogoHint).count()).toBe(1);
    await page.screenshot({ path: join(SHOTS, "letterhead-panel.png") });

    // "خاموش" takes the invocation line away and disables its size.
    expect(await page.getByTestId("letterhead-invocation").textContent()).toBe("بسم الله الرحمن الرحیم");
    await panel(page).getByRole("combobox", { name: T.bismillah, exact: true }).click();
    await page.getByRole("option", { name: "خاموش", exact: true }).click();
    await eventually(() => page.getByTestId("letterhead-invocation").count()).toBe(0);
    expect(await panel(page).getByRole("slider", { name: T.bismillahFontSize }).getAttribute("data-disabled")).toBe("");
    expect(await panel(page).getByText(T.bismillahOffHint).count()).toBe(1);
    await closePanel(page);

    // The typed body stays through a change of paper and of design.
    await editor(page).click();
    await page.keyboard.type("با سلام و احترام");
    await page.getByRole("radio", { name: "A4 عمودی" }).click();
    await eventually(() => page.locator("[data-page-index]").getAttribute("data-paper")).toBe("A4");
    expect(await editor(page).innerText()).toBe("با سلام و احترام");
    await chooseDesign(page, "مورب");
    await eventually(() => page.getByTestId("sheet-page").getAttribute("data-style-id")).toBe("diagonal");
    expect(await editor(page).innerText()).toBe("با سلام و احترام");
    await page.screenshot({ path: join(SHOTS, "letterhead-diagonal-a4.png"), fullPage: true });
    expect(errors).toEqual([]);
  });
});

describe("a business with a logo, a second phone and options stored by an older version", () => {
  it("prints what the stored options ask for, formats and takes plain text, saves the PNG and prints", async () => {
    const opened = await openLetterhead({ ...BUSINESS, letterheadOptions: OLD_OPTIONS }, { logo: true, answers: ["letter.png"] });
    const { page, errors, host } = opened;
    await eventually(() => page.getByTestId("sheet-logo").evaluate((img: HTMLImageElement) => img.naturalWidth)).toBeGreaterThan(0);
    expect(await page.getByTestId("sheet-page").getAttribute("data-style-id")).toBe("arch");
    expect(await page.getByTestId("letterhead-signature").innerText()).toContain(T.signature);
    expect(await page.locator("[data-footer-item=showSecondPhone]").innerText()).toContain("۰۹۳۵۹۸۷۶۵۴۳");
    await page.screenshot({ path: join(SHOTS, "letterhead-arch-a5.png"), fullPage: true });

    // A word made bold with the selection put back from the toolbar after the focus left.
    await editor(page).click();
    await page.keyboard.type("سفارش آماده است");
    await page.evaluate(() => {
      const body = document.querySelector("[data-letterhead-editor]")!;
      const text = body.firstChild!;
      const range = document.createRange();
      range.setStart(text, 0);
      range.setEnd(text, "سفارش".length);
      const selection = window.getSelection()!;
      selection.removeAllRanges();
      selection.addRange(range);
    });
    await page.getByRole("textbox", { name: T.subject, exact: true }).click();
    await page.keyboard.type("تحویل سفارش");
    await page.getByRole("button", { name: T.bold, exact: true }).click();
    await eventually(() => editor(page).evaluate((e) => e.querySelector("b, strong")?.textContent ?? null)).toBe("سفارش");
    expect(await page.getByTestId("letterhead-subject").innerText()).toBe("موضوع: تحویل سفارش");

    // A list and a colour from the toolbar.
    await page.getByRole("button", { name: T.unorderedList, exact: true }).click();
    await eventually(() => editor(page).locator("ul li").count()).toBe(1);
    expect(
      await editor(page)
        .locator("ul")
        .evaluate((ul) => getComputedStyle(ul).listStyleType),
    ).toBe("disc");
    await editor(page).evaluate((body) => {
      const item = body.querySelector("li")!;
      const walker = document.createTreeWalker(item, NodeFilter.SHOW_TEXT);
      let node = walker.nextNode();
      while (node && !node.textContent!.includes("آماده")) node = walker.nextNode();
      const at = node!.textContent!.indexOf("آماده");
      const range = document.createRange();
      range.setStart(node!, at);
      range.setEnd(node!, at + "آماده".length);
      window.getSelection()!.removeAllRanges();
      window.getSelection()!.addRange(range);
    });
    await page.getByTestId("letterhead-format-foreColor").fill("#1e3a8a");
    await eventually(() =>
      editor(page).evaluate((e) => {
        const coloured = [...e.querySelectorAll<HTMLElement>("font[color], span[style*=color]")].find((el) => el.textContent === "آماده");
        return coloured ? getComputedStyle(coloured).color : null;
      }),
    ).toBe("rgb(30, 58, 138)");

    // A paste and a drop of formatted text arrive as their plain text.
    const offered = await editor(page).evaluate((body) => {
      const transfer = (html: string, text: string) => {
        const data = new DataTransfer();
        data.setData("text/html", html);
        data.setData("text/plain", text);
        return data;
      };
      const end = document.createRange();
      end.selectNodeContents(body);
      end.collapse(false);
      window.getSelection()!.removeAllRanges();
      window.getSelection()!.addRange(end);
      const pasted = body.dispatchEvent(
        new ClipboardEvent("paste", {
          clipboardData: transfer('<b style="color:red">چسبیده</b><img src="https://example.com/x.png">', " چسبیده"),
          cancelable: true,
          bubbles: true,
        }),
      );
      const rect = body.getBoundingClientRect();
      const dropped = body.dispatchEvent(
        new DragEvent("drop", {
          dataTransfer: transfer('<span style="font-family:Arial">رهاشده</span>', " رهاشده"),
          clientX: rect.left + 10,
          clientY: rect.bottom - 5,
          cancelable: true,
          bubbles: true,
        }),
      );
      return { pasted, dropped };
    });
    // Both default actions were taken over by the plain insertion.
    expect(offered).toEqual({ pasted: false, dropped: false });
    const body = await editor(page).evaluate((e) => ({ text: e.textContent ?? "", markup: e.innerHTML }));
    expect(body.text).toContain("چسبیده");
    expect(body.text).toContain("رهاشده");
    expect(body.markup).not.toMatch(/<img|color:\s*red|Arial/);

    // Saved as the default: the old key is gone, the panel closes.
    await openPanel(page);
    await panel(page).getByTestId("letterhead-save-default").click();
    await toast(page, T.saved).waitFor();
    await panel(page).waitFor({ state: "detached" });
    const stored = opened.settings().letterheadOptions as Record<string, unknown>;
    expect(stored).not.toHaveProperty("templateId");
    expect(stored).toMatchObject({ styleId: "arch", blocks: { showSignatureLine: true }, footer: { showSecondPhone: true } });

    // The PNG: twice the page box in pixels, under its proposed name.
    const box = await page.locator("[data-page-index]").boundingBox();
    await page.getByTestId("letterhead-png").click();
    await toast(page, "تصویر با موفقیت ذخیره شد").waitFor({ timeout: 60000 });
    const file = join(opened.dir, "letter.png");
    await eventually(() => existsSync(file)).toBe(true);
    const png = readFileSync(file);
    expect(Math.abs(png.readUInt32BE(16) - box!.width * 2)).toBeLessThanOrEqual(2);
    expect(Math.abs(png.readUInt32BE(20) - box!.height * 2)).toBeLessThanOrEqual(2);
    const saves = [...host.stderr().matchAll(/^dialog: save (.*)$/gm)].map((m) => JSON.parse(m[1]!));
    expect(saves.map((s) => [s.defaultPath, s.title])).toEqual([["letterhead-A5.png", "ذخیره تصویر سربرگ"]]);

    // The print: the letterhead's title and its own page style, the editor's font rule with it.
    await page.getByTestId("letterhead-print").click();
    const prints = () => page.evaluate(() => (window as unknown as { __prints: { title: string; style: string }[] }).__prints);
    await eventually(async () => (await prints()).length).toBe(1);
    const [printed] = await prints();
    expect(printed!.title).toBe("letterhead-A5");
    expect(printed!.style).toContain("@page { size: A5; margin: 0; }");
    expect(printed!.style).toContain("[data-letterhead-editor] *");
    expect(await page.title()).not.toBe("letterhead-A5");
    await eventually(() => host.stderr()).toContain("print: page A5 portrait 148x210 mm\n");

    await chooseDesign(page, "مینیمال دور خط");
    await eventually(() => page.getByTestId("sheet-page").getAttribute("data-style-id")).toBe("minimal");
    await page.screenshot({ path: join(SHOTS, "letterhead-minimal-a5.png"), fullPage: true });
    expect(errors).toEqual([]);
  });
});
