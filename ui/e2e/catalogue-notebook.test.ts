// The personal notebook: the delayed search (one query), tags, the pager after deletes, the
// view dialog and the export of every note while a tag filter is on.
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import ExcelJS from "exceljs";
import type { Browser, Page, Request } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { addPersonalNote, closeDb, connectBridge, disconnectBridge } from "../data";
import { hostContext, launchBrowser, watchErrors } from "../testing/browser";
import { REPO_ROOT, type RunningHost, startHost } from "../testing/host";
import { eventually, SHOT_DIR, toast } from "./support/catalogue";
import { bridgeArgs, bridgeCommand } from "./support/shell";

const TESTHOST = process.env.VORNA_TESTHOST_BINARY ?? join(REPO_ROOT, "build", "host", "vorna-invoice-testhost");

interface Notebook {
  host: RunningHost;
  dir: string;
  stop(): Promise<void>;
}

async function startNotebookHost(answers: string[] = []): Promise<Notebook> {
  const dir = mkdtempSync(join(tmpdir(), "vorna-notebook-"));
  const appDir = join(dir, "app");
  const { mkdirSync } = await import("node:fs");
  mkdirSync(appDir);
  writeFileSync(join(appDir, "user-settings.json"), JSON.stringify({ companyName: "فروشگاه ورنا", id: "business-1", showMascot: false }));
  const host = await startHost({ binary: TESTHOST, appDir, args: answers.flatMap((a) => ["--dialog-answer", join(dir, a)]) });
  connectBridge({ url: host.url, key: host.key });
  return {
    host,
    dir,
    stop: async () => {
      await closeDb();
      disconnectBridge();
      await host.stop();
      rmSync(dir, { recursive: true, force: true });
    },
  };
}

/** `count` notes, the newest first in the list (each a minute after the one before). */
async function seedNotes(count: number, tagsOf: (i: number) => string[] = () => []): Promise<void> {
  for (let i = 0; i < count; i += 1) {
    const at = new Date(Date.UTC(2024, 2, 20, 10, i)).toISOString();
    await addPersonalNote({
      id: `n${i}`,
      title: `یادداشت ${i + 1}`,
      description: `متن ${i + 1}`,
      tags: tagsOf(i),
      createdAt: at,
      updatedAt: at,
    });
  }
}

interface PageRead {
  search: unknown;
  offset: unknown;
}

/** The notebook's page reads the page sends (the paged select of personal_notes). */
function pageReads(page: Page): PageRead[] {
  const seen: PageRead[] = [];
  page.on("request", (request: Request) => {
    if (bridgeCommand(request) !== "plugin:sql|select") return;
    const args = bridgeArgs(request) as { query: string; values: unknown[] };
    if (/FROM personal_notes/.test(args.query) && /LIMIT/.test(args.query)) {
      // The search goes as a "contains" pattern, each digit as the set of its three scripts:
      // read back with the digit alone.
      const pattern = args.values.find((v): v is string => typeof v === "string" && /^[*%]/.test(v));
      seen.push({ search: pattern?.replace(/\[(\d)[^\]]*\]/g, "$1") ?? "", offset: args.values.at(-1) });
    }
  });
  return seen;
}

async function openNotebook(browser: Browser, host: RunningHost, options: { clock?: boolean } = {}) {
  const context = await hostContext(browser, host);
  const page = await context.newPage();
  await page.setViewportSize({ width: 1200, height: 800 });
  const errors = watchErrors(page);
  const reads = pageReads(page);
  if (options.clock) await page.clock.install();
  await page.goto(`${host.url}/dashboard/notebook`);
  await page.getByRole("heading", { name: "دفتر یادداشت شخصی" }).waitFor();
  return { context, page, errors, reads };
}

const rows = (page: Page) => page.getByTestId("notebook-row");
const pageLabel = (page: Page) => page.getByTestId("notebook-page");

describe("the notebook page", () => {
  let browser: Browser;
  beforeAll(async () => {
    browser = await launchBrowser();
  });
  afterAll(async () => {
    await browser?.close();
  });

  it("sends one search 500 ms after the last key, for page 1, and shows two tags then the rest as a count", async () => {
    const book = await startNotebookHost();
    try {
      await seedNotes(20, (i) => (i === 19 ? ["الف", "ب", "ج", "د", "ه"] : []));
      const { context, page, errors, reads } = await openNotebook(browser, book.host, { clock: true });
      await eventually(() => rows(page).count()).toBe(15);
      expect(await rows(page).first().getByTestId("tag-summary").innerText()).toBe("الف, ب +۳");
      await page.getByRole("button", { name: "صفحه بعد" }).click();
      await eventually(() => pageLabel(page).innerText()).toBe("صفحه ۲ از ۲");
      // The label can change before the second page's read is seen: that read is not a search.
      await eventually(() => reads.some((r) => r.offset === 15)).toBe(true);
      const before = reads.length;
      // The page's clock stands still while the keys go in: a loaded machine can hold one key
      // back longer than the wait, and the search it then starts would be right.
      await page.clock.pauseAt(await page.evaluate(() => Date.now() + 1000));
      await page.getByRole("searchbox").pressSequentially("یادداشت 1", { delay: 40 });
      await page.clock.resume();
      await eventually(() => rows(page).count()).toBe(11);
      // What is checked is that no second search follows within the debounce: only time shows it.
      await page.waitForTimeout(800);
      const searches = reads.slice(before);
      expect(searches).toHaveLength(1);
      expect(String(searches[0]?.search)).toMatch(/یادداشت\s*1/);
      expect(searches[0]?.offset).toBe(0);

      // The view dialog: the Persian date of the last change, the tags and the text.
      await page.getByRole("searchbox").fill("");
      await eventually(() => rows(page).count()).toBe(15);
      await rows(page).first().getByRole("button", { name: "مشاهده" }).click();
      const view = page.getByTestId("view-note-dialog");
      await view.waitFor();
      expect(await view.innerText()).toContain("آخرین ویرایش: ۱۴۰۳/۰۱/۰۱");
      await page.screenshot({ path: `${SHOT_DIR}/notebook-view.png` });
      expect(errors).toEqual([]);
      await context.close();
    } finally {
      await book.stop();
    }
  });

  it("keeps a tag added twice once", async () => {
    const book = await startNotebookHost();
    try {
      const { context, page, errors } = await openNotebook(browser, book.host);
      await page.getByText("هنوز یادداشتی ثبت نکرده‌اید").waitFor();
      await page.getByRole("button", { name: "افزودن یادداشت جدید" }).click();
      const dialog = page.getByTestId("note-form-dialog");
      await dialog.getByLabel("عنوان").fill("خرید");
      await dialog.getByLabel("متن").fill("شیر و نان");
      const tagBox = dialog.getByPlaceholder("تایپ کنید و Enter بزنید...");
      await tagBox.fill("خانه");
      await tagBox.press("Enter");
      await tagBox.pressSequentially(" خانه ,");
      await tagBox.pressSequentially("بازار,");
      expect(await dialog.getByTestId("chosen-tags").innerText()).toMatch(/^خانه\s*بازار$/);
      await dialog.getByRole("button", { name: "ذخیره یادداشت" }).click();
      await toast(page, "یادداشت اضافه شد").waitFor();
      await eventually(() => rows(page).count()).toBe(1);
      expect(await rows(page).getByTestId("tag-summary").innerText()).toBe("خانه, بازار");
      expect(errors).toEqual([]);
      await context.close();
    } finally {
      await book.stop();
    }
  });

  it("steps back a page when a delete empties the page it shows", async () => {
    const book = await startNotebookHost();
    try {
      await seedNotes(31);
      const { context, page, errors } = await openNotebook(browser, book.host);
      await eventually(() => rows(page).count()).toBe(15);
      await page.getByRole("button", { name: "صفحه بعد" }).click();
      await page.getByRole("button", { name: "صفحه بعد" }).click();
      await eventually(() => pageLabel(page).innerText()).toBe("صفحه ۳ از ۳");
      // The pager moves before the third page's read comes back: its one row is shown only then.
      await eventually(() => rows(page).count()).toBe(1);
      await rows(page).getByRole("button", { name: "حذف" }).click();
      await page.getByRole("button", { name: "بله، حذف شود" }).click();
      await toast(page, "یادداشت حذف شد").waitFor();
      await eventually(() => pageLabel(page).innerText()).toBe("صفحه ۲ از ۲");
      await eventually(() => rows(page).count()).toBe(15);

      // A batch delete that empties the last page shows the page before, not the empty state.
      await page.getByRole("checkbox", { name: "انتخاب همه یادداشت‌های این صفحه" }).click();
      await page.getByRole("button", { name: "حذف انتخاب‌شده‌ها" }).click();
      await page.getByRole("button", { name: "بله، همه حذف شوند" }).click();
      await toast(page, "۱۵ یادداشت حذف شد").waitFor();
      // The deleted page's 15 rows stay up until the list is read again: its pager goes first.
      await eventually(() => page.getByTestId("notebook-pager").count()).toBe(0);
      await eventually(() => rows(page).count()).toBe(15);
      expect(await page.getByText("هنوز یادداشتی ثبت نکرده‌اید").count()).toBe(0);
      expect(await page.getByTestId("notebook-pager").count()).toBe(0);
      expect(errors).toEqual([]);
      await context.close();
    } finally {
      await book.stop();
    }
  });

  it('exports every note for "all" while a tag filter is on', async () => {
    const book = await startNotebookHost(["notes.xlsx"]);
    try {
      await seedNotes(20, (i) => (i % 4 === 0 ? ["کار"] : []));
      const { context, page, errors } = await openNotebook(browser, book.host);
      await eventually(() => rows(page).count()).toBe(15);
      await page.getByRole("combobox", { name: "فیلتر برچسب" }).click();
      await page.getByRole("option", { name: "کار" }).click();
      await eventually(() => rows(page).count()).toBe(5);
      await page.getByTestId("export-table").click();
      await page.getByTestId("export-table-xlsx").click();
      await page.getByTestId("export-table-xlsx-all").click();
      await toast(page, "فایل اکسل با موفقیت ذخیره شد").waitFor();
      const workbook = new ExcelJS.Workbook();
      await workbook.xlsx.readFile(join(book.dir, "notes.xlsx"));
      const sheet = workbook.worksheets[0]!;
      expect(sheet.name).toBe("یادداشت‌ها");
      expect(sheet.getRow(1).values).toEqual([undefined, "عنوان", "متن", "برچسب‌ها", "تاریخ ایجاد", "تاریخ ویرایش"]);
      expect(sheet.actualRowCount).toBe(21);
      expect(errors).toEqual([]);
      await context.close();
    } finally {
      await book.stop();
    }
  });
});
