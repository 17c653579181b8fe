// The price list as a shop owner builds it, on a test host whose business has a logo and a
// second phone but no website, with 40 catalogue items in three categories: rows typed and
// copied (blank ones neither print nor take a number), items taken from the catalogue once,
// the draft saved, loaded and cleared (unreadable drafts read as none), one and two columns on
// one and two pages, the options saved as the default, a page whose rows wrap refused, and the
// PDF, ZIP and print under the list's names.
import { copyFileSync, existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import type { Browser, BrowserContext, Locator, Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { addItem, addItemCategory, closeDb, connectBridge, disconnectBridge, getDb, type Item } from "../data";
import { formatCurrency } from "../data/format/currency";
import { toPersianDigits } from "../data/format/digits";
import { comparePersian } from "../data/format/persianCollation";
import { PRINT_TEXTS } from "../documents/print/texts";
import { filterCatalogue } from "../sheets/priceList/catalogueFilter";
import { PRICE_LIST_DRAFT_KEY } from "../sheets/priceList/priceListDraft";
import { PRICE_LIST_TEXTS as T } from "../sheets/priceList/texts";
import { hostContext, launchBrowser, watchErrors } from "../testing/browser";
import { REPO_ROOT, type RunningHost, startHost } from "../testing/host";
import { shotsDir } from "../testing/shots";

const TESTHOST = process.env.VORNA_TESTHOST_BINARY ?? join(REPO_ROOT, "build", "host", "vorna-invoice-testhost");
const SHOTS = shotsDir("price30");
const CATEGORIES = ["نوشیدنی", "خشکبار", "ادویه"];

const BUSINESS = {
  id: "business-1",
  companyName: "فروشگاه ورنا",
  phone: "09121234567",
  secondphone: "09359876543",
  address: "تهران، خیابان آزادی، پلاک ۱۲",
  website: "",
  logoPath: "uploads/logo.png",
  currency: "IRT",
  locale: "fa",
  showMascot: false,
};

const fa = toPersianDigits;
const eventually = <T>(read: () => Promise<T> | T) => expect.poll(read, { timeout: 60000, interval: 100 });
const toast = (page: Page, text: string): Locator => page.locator("[data-sonner-toast]").filter({ hasText: text });
const draftOf = (count: number, name = (i: number) => `کالا ${i + 1}`) =>
  JSON.stringify({ rows: Array.from({ length: count }, (_, i) => ({ id: `d${i}`, name: name(i), price: String(1000 + i) })), savedAt: "" });

describe("the price list", () => {
  let browser: Browser;
  let dir = "";
  let host: RunningHost;
  let context: BrowserContext | null = null;
  const answers = ["list.pdf", "list.zip"];
  const seeded: Item[] = [];

  beforeAll(async () => {
    browser = await launchBrowser();
    mkdirSync(SHOTS, { recursive: true });
    dir = mkdtempSync(join(tmpdir(), "vorna-price-list-"));
    mkdirSync(join(dir, "uploads"));
    copyFileSync(join(REPO_ROOT, "ui/public/logo.png"), join(dir, "uploads/logo.png"));
    writeFileSync(join(dir, "user-settings.json"), JSON.stringify(BUSINESS, null, 2));
    host = await startHost({ binary: TESTHOST, appDir: dir, args: answers.flatMap((a) => ["--dialog-answer", join(dir, a)]) });
    connectBridge({ url: host.url, key: host.key });
    await getDb();
    const ids: string[] = [];
    for (const name of CATEGORIES) ids.push((await addItemCategory(name))!.id);
    for (let i = 1; i <= 40; i += 1) {
      const name = i === 7 ? "Green Tea" : `کالای فهرست ${i}`;
      const answer = await addItem({
        name,
        price: i * 1000,
        unit: "عدد",
        quantity: i,
        categoryId: ids[i % 3],
      });
      if (answer.status !== "created") throw new Error(`item not stored: ${answer.status}`);
      seeded.push(answer.item);
    }
  });
  afterAll(async () => {
    await context?.close();
    await closeDb();
    disconnectBridge();
    await host?.stop();
    await browser?.close();
    rmSync(dir, { recursive: true, force: true });
  });

  async function openPage(): Promise<{ page: Page; errors: string[] }> {
    await context?.close();
    context = await hostContext(browser, host);
    await context.addInitScript(() => window.localStorage.setItem("theme", "light"));
    const page = await context.newPage();
    await page.setViewportSize({ width: 1200, height: 800 });
    const errors = watchErrors(page);
    await page.goto(`${host.url}/dashboard/price-list`);
    await page.getByTestId("price-list-toolbar").waitFor();
    return { page, errors };
  }

  const rowsPanel = (page: Page) => page.getByTestId("price-list-rows-panel");
  const picker = (page: Page) => page.getByTestId("price-list-picker");
  const status = (page: Page) => page.getByTestId("price-list-status").innerText();
  const editRows = (page: Page) => rowsPanel(page).getByTestId("price-list-edit-row");
  const printedNames = (page: Page) => page.getByTestId("price-list-row").locator("td:nth-child(2)").allInnerTexts();
  const tableSizes = (page: Page) =>
    page
      .locator("[data-page-index]")
      .evaluateAll((boxes) =>
        boxes.map((box) =>
          Array.from(box.querySelectorAll("[data-testid=price-list-table]")).map((t) => t.querySelectorAll("tbody tr").length),
        ),
      );

  async function loadDraft(page: Page, stored: string): Promise<void> {
    await page.evaluate(([key, value]) => window.localStorage.setItem(key!, value!), [PRICE_LIST_DRAFT_KEY, stored]);
    if (!(await rowsPanel(page).isVisible())) await page.getByTestId("price-list-open-rows").click();
    await rowsPanel(page).getByRole("button", { name: T.loadDraft }).click();
  }
  async function closePanel(page: Page, panel: Locator): Promise<void> {
    await page.keyboard.press("Escape");
    await panel.waitFor({ state: "detached" });
  }

  it("builds rows by hand and from the catalogue, and keeps them as a draft", async () => {
    const { page, errors } = await openPage();
    await eventually(() => status(page)).toContain(T.capacity(33, 33, false));
    expect(await status(page)).toContain(T.pageCount(1));
    await expect.poll(() => page.getByTestId("price-list-empty").innerText()).toBe(T.noRowsToPrint);

    // Typed rows: Enter in a name adds the next row with the cursor in it; the blank one in the
    // middle neither prints nor takes a number; a price typed in Persian digits prints grouped.
    await page.getByTestId("price-list-open-rows").click();
    const panel = rowsPanel(page);
    await panel.getByRole("button", { name: T.newRow }).click();
    await page.keyboard.type("چای سبز");
    await page.keyboard.press("Enter");
    await page.keyboard.press("Enter");
    await page.keyboard.type("قهوه");
    await editRows(page).nth(0).getByRole("textbox", { name: T.pricePlaceholder }).pressSequentially("۱۲۵۰۰۰");
    await editRows(page).nth(2).getByRole("textbox", { name: T.pricePlaceholder }).pressSequentially("48000");
    await eventually(() => editRows(page).locator("td:first-child").allInnerTexts()).toEqual([fa("1"), "—", fa("2")]);
    await eventually(() => printedNames(page)).toEqual(["چای سبز", "قهوه"]);
    expect(await page.getByTestId("price-list-row").locator("td:first-child").allInnerTexts()).toEqual([fa("1"), fa("2")]);
    expect(await page.getByTestId("price-list-row").locator("td:nth-child(3)").allInnerTexts()).toEqual([
      formatCurrency(125000, "IRT", false),
      formatCurrency(48000, "IRT", false),
    ]);

    // A copy lands right after its row.
    await editRows(page).nth(0).getByRole("button", { name: T.copyRow }).click();
    await eventually(() => printedNames(page)).toEqual(["چای سبز", "چای سبز", "قهوه"]);
    await page.screenshot({ path: `${SHOTS}/rows-panel.png` });

    // The catalogue: categories in Persian order, a code and a name in another case found, the
    // ticked items added once; listed items come back ticked and disabled.
    await panel.getByRole("button", { name: T.fromCatalogue }).click();
    const list = picker(page);
    await list.waitFor();
    await list.getByRole("combobox", { name: T.category }).click();
    expect(await page.getByRole("option").allInnerTexts()).toEqual([T.allCategories, ...[...CATEGORIES].sort(comparePersian)]);
    await page.keyboard.press("Escape");
    const search = list.getByRole("textbox", { name: T.pickerSearch });
    // Codes are given by the catalogue: the one of the twelfth item, found with whatever else
    // holds it in its name or code.
    const code = seeded[11]!.code;
    await search.fill(code.toLowerCase());
    const byCode = filterCatalogue(seeded, code, "").map((item) => item.name);
    expect(byCode).toContain("کالای فهرست 12");
    await eventually(() => list.getByTestId("price-list-picker-item").count()).toBe(Math.min(byCode.length, 12));
    await list.getByRole("checkbox", { name: "کالای فهرست 12" }).click();
    await search.fill("GREEN");
    await eventually(() => list.getByTestId("price-list-picker-item").allInnerTexts()).toEqual([expect.stringContaining("Green Tea")]);
    await list.getByRole("checkbox", { name: "Green Tea" }).click();
    await search.fill("میز");
    await list.getByText(T.noMatch).waitFor();
    await search.fill("");
    await page.screenshot({ path: `${SHOTS}/picker.png` });
    await list.getByRole("button", { name: T.addTicked(2) }).click();
    await toast(page, T.itemsAdded(2)).waitFor();
    await eventually(() => printedNames(page)).toEqual(["چای سبز", "چای سبز", "قهوه", "کالای فهرست 12", "Green Tea"]);
    await panel.getByRole("button", { name: T.fromCatalogue }).click();
    await search.fill(code);
    const listed = list.getByRole("checkbox", { name: "کالای فهرست 12" });
    await expect.poll(() => listed.isDisabled()).toBe(true);
    expect(await listed.getAttribute("data-state")).toBe("checked");
    expect(await list.getByTestId("price-list-picker-item").filter({ hasText: "کالای فهرست 12" }).innerText()).toContain(T.alreadyAdded);
    await list.getByRole("button", { name: T.addTicked(2) }).click();
    await toast(page, T.allAlreadyListed).waitFor();
    expect(await printedNames(page)).toHaveLength(5);

    // The draft: saved without blank rows, the list reset, loaded back without catalogue links.
    await panel.getByRole("button", { name: T.saveDraft }).click();
    await toast(page, T.draftSaved(5)).waitFor();
    const stored = JSON.parse((await page.evaluate((key) => window.localStorage.getItem(key), PRICE_LIST_DRAFT_KEY))!);
    expect(stored.rows.map((r: { name: string }) => r.name)).toEqual(["چای سبز", "چای سبز", "قهوه", "کالای فهرست 12", "Green Tea"]);
    expect(Number.isNaN(Date.parse(stored.savedAt))).toBe(false);
    await panel.getByRole("button", { name: T.resetRows }).click();
    await toast(page, T.rowsCleared).waitFor();
    await panel.getByText(T.noRows).waitFor();
    await panel.getByRole("button", { name: T.loadDraft }).click();
    await toast(page, T.draftLoaded(5)).waitFor();
    await eventually(() => editRows(page).count()).toBe(5);
    await panel.getByRole("button", { name: T.fromCatalogue }).click();
    await search.fill(code);
    await expect.poll(() => list.getByRole("checkbox", { name: "کالای فهرست 12" }).isDisabled()).toBe(false);
    // Closing the picker goes back to the rows panel it was opened from.
    await closePanel(page, list);
    await panel.waitFor();

    // Cleared, then unreadable drafts: each reads as none, the rows stay and nothing fails.
    await panel.getByRole("button", { name: T.clearDraft }).click();
    await toast(page, T.draftCleared).waitFor();
    expect(await page.evaluate((key) => window.localStorage.getItem(key), PRICE_LIST_DRAFT_KEY)).toBeNull();
    for (const corrupt of [
      "{not json",
      JSON.stringify({ rows: "چای" }),
      JSON.stringify({ rows: [42, null] }),
      JSON.stringify({ rows: [{ name: ["x"] }] }),
    ]) {
      // Each answer is its own toast: the last one has gone before the next load.
      await toast(page, T.noDraft).first().waitFor({ state: "detached", timeout: 60000 });
      await loadDraft(page, corrupt);
      await toast(page, T.noDraft).waitFor();
      expect(await editRows(page).count()).toBe(5);
    }
    expect(errors).toEqual([]);
  }, 240000);

  it("lays rows in one and two columns over pages and exports them under the list's names", async () => {
    const { page, errors } = await openPage();

    await loadDraft(page, draftOf(33));
    await closePanel(page, rowsPanel(page));
    await eventually(() => tableSizes(page)).toEqual([[33]]);
    expect(await status(page)).toContain(T.capacity(33, 33, false));
    await page.getByTestId("price-list-page-root").screenshot({ path: `${SHOTS}/one-column.png` });

    await loadDraft(page, draftOf(34));
    await closePanel(page, rowsPanel(page));
    await eventually(() => tableSizes(page)).toEqual([[17, 17]]);
    expect(await status(page)).toContain(T.capacity(66, 33, true));

    await loadDraft(page, draftOf(67));
    await closePanel(page, rowsPanel(page));
    await eventually(() => tableSizes(page)).toEqual([[33, 33], [1]]);
    expect(await status(page)).toContain(T.pageCount(2));
    expect(await page.getByTestId("price-list-page-of").allInnerTexts()).toEqual([T.pageOf(1, 2), T.pageOf(2, 2)]);
    await page.screenshot({ path: `${SHOTS}/two-column.png` });

    // The PDF of two A4 pages, the ZIP of their PNGs and the print, under the list's names.
    await page.getByTestId("price-list-pdf").click();
    await toast(page, PRINT_TEXTS.pdfSaved).waitFor({ timeout: 60000 });
    expect(readFileSync(join(dir, answers[0]!)).subarray(0, 5).toString()).toBe("%PDF-");
    await expect.poll(() => host.stderr()).toContain('"defaultPath":"price-list-A4.pdf"');
    await page.getByTestId("price-list-png").click();
    await toast(page, PRINT_TEXTS.zipSaved).waitFor({ timeout: 60000 });
    expect(existsSync(join(dir, answers[1]!))).toBe(true);
    await expect.poll(() => host.stderr()).toContain('"defaultPath":"price-list-A4-images.zip"');
    await page.getByTestId("price-list-print").click();
    await eventually(() => host.stderr()).toContain("print: page A4 portrait 210x297 mm");

    expect(errors).toEqual([]);
  }, 240000);

  it("saves its options as the default and moves the rows a page cannot hold to the next page", async () => {
    const { page, errors } = await openPage();
    const pages = () => page.locator("[data-page-index]").count();
    await loadDraft(page, draftOf(67));
    await closePanel(page, rowsPanel(page));
    await eventually(() => pages()).toBe(2);

    // Options: no website in the profile disables its switch; the validity line off gives 35 a
    // column; saved as the default, they are read again on the next visit.
    await page.getByTestId("price-list-open-options").click();
    const options = page.getByTestId("price-list-options-panel");
    await options.waitFor();
    expect(await options.getByRole("switch", { name: T.showWebsite }).isDisabled()).toBe(true);
    expect(await options.getByRole("switch", { name: T.showLogo }).isDisabled()).toBe(false);
    await options.getByRole("switch", { name: T.validityEnabled }).click();
    await options.getByText(T.validityOffHint).waitFor();
    await page.screenshot({ path: `${SHOTS}/options-panel.png` });
    await options.getByRole("button", { name: T.saveDefault }).click();
    await toast(page, T.optionsSaved).waitFor();
    await options.waitFor({ state: "detached" });
    await eventually(() => status(page)).toContain(T.capacity(70, 35, true));
    await eventually(() => pages()).toBe(1);
    const saved = JSON.parse(readFileSync(join(dir, "user-settings.json"), "utf8")).priceListOptions;
    expect(saved.validity).toEqual({ enabled: false, hours: 48, fontSize: 11 });
    expect(saved.header.showWebsite).toBe(true);

    // Names that wrap take more room than the computed capacity: the rows a page can't hold move
    // to the next page by their measured height, numbered on, and nothing is outlined or refused.
    const long = (i: number) => `کالای شمارهٔ ${i + 1} با نامی بسیار بلند که در ستون باریک دو جدولی به چند سطر می‌شکند`;
    await loadDraft(page, draftOf(70, long));
    await closePanel(page, rowsPanel(page));
    await eventually(() => pages()).toBeGreaterThan(1);
    await eventually(() => page.getByTestId("price-list-row").count()).toBe(70);
    expect(await page.getByTestId("price-list-overflow").count()).toBe(0);
    expect(await page.locator("[data-overflowing='true']").count()).toBe(0);
    const requests = host.stderr().split("dialog: save").length;
    await page.getByTestId("price-list-pdf").click();
    await eventually(() => host.stderr().split("dialog: save").length).toBe(requests + 1);
    expect(await toast(page, PRINT_TEXTS.overflow(1)).count()).toBe(0);
    expect(errors).toEqual([]);

    const again = await openPage();
    await eventually(() => status(again.page)).toContain(T.capacity(35, 35, false));
    expect(await again.page.getByTestId("price-list-validity").count()).toBe(0);
    expect(again.errors).toEqual([]);
  }, 240000);
});
