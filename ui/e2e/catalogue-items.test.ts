// The catalogue page as a shop owner meets it: the barcode scanner, the scan-first switch, the
// barcode conflicts, the bulk price change, categories and failed writes, over a headless host
// seeded through the data layer.
import { afterAll, afterEach, beforeAll, describe, expect, it } from "vitest";
import type { Browser, Page, Request } from "playwright-core";
import { getDb } from "../data";
import { framesDrawn, launchBrowser } from "../testing/browser";
import { startInvoiceHost, type InvoiceHost } from "./support/invoice";
import {
  addDialog,
  editDialog,
  eventually,
  focusedField,
  itemRow,
  itemRows,
  openCataloguePage,
  SHOT_DIR,
  seedCategory,
  scanKeys,
  seedItem,
  selectRow,
  storedItem,
  toast,
  type CataloguePage,
} from "./support/catalogue";

const BARCODE = "6291041500213";

/** Resolves once the page's lookup of a barcode that no other item holds has had its answers: the
 * read of the exact barcode, then the wider read that follows when it finds none. */
function lookupAnswered(page: Page, barcode: string): Promise<void> {
  return new Promise<void>((resolve) => {
    let exactAnswered = false;
    const onFinished = (request: Request) => {
      const body = request.postData() ?? "";
      if (!request.url().includes("/ipc/")) return;
      if (body.includes("i.barcode = ?") && body.includes(`"${barcode}"`)) exactAnswered = true;
      else if (exactAnswered && body.includes("i.barcode GLOB ?")) {
        page.off("requestfinished", onFinished);
        resolve();
      }
    };
    page.on("requestfinished", onFinished);
  });
}

describe("the catalogue page", () => {
  let browser: Browser;
  let host: InvoiceHost | null = null;
  let open: CataloguePage | null = null;

  beforeAll(async () => {
    browser = await launchBrowser();
  });
  afterAll(async () => {
    await browser?.close();
  });
  afterEach(async () => {
    await open?.context.close();
    open = null;
    await host?.stop();
    host = null;
  });

  async function start(settings: Record<string, unknown> = {}, scanFirst?: boolean): Promise<Page> {
    host = await startInvoiceHost(settings);
    // This process opens the database before the page does, as the seeding tests do.
    await getDb();
    return (await begin(scanFirst)).page;
  }
  async function begin(scanFirst?: boolean): Promise<CataloguePage> {
    if (!host) throw new Error("no host");
    open = await openCataloguePage(browser, host.host, { scanFirst });
    return open;
  }

  async function openAdd(page: Page) {
    await page.getByRole("button", { name: "افزودن قلم جدید" }).click();
    await addDialog(page).waitFor();
  }

  // A delay of 0 sends the keys as a scanner does (all at once); otherwise one key per delay.
  it.each<[string, string[], number, "name" | "submitted"]>([
    ["13 digits at scanner speed and Enter move to the name", [BARCODE], 0, "name"],
    ["the same digits typed slowly and Enter submit", [BARCODE], 120, "submitted"],
    ["Backspace starts the count again", ["62910415", "Backspace", "13"], 0, "submitted"],
  ])("scanner: %s", async (_name, parts, delay, outcome) => {
    const page = await start({}, false);
    await openAdd(page);
    const dialog = addDialog(page);
    await dialog.getByLabel("نام محصول / خدمت").fill("چای");
    await dialog.getByLabel("قیمت فروش").fill("5000");
    await dialog.getByTestId("barcode-field").click();
    for (const [i, part] of parts.entries()) {
      const last = i === parts.length - 1;
      if (part === "Backspace") await page.keyboard.press("Backspace");
      // At scanner speed the Enter goes out with the last keys, as a scanner sends it.
      else if (delay === 0) await scanKeys(page, part, { enter: last });
      else await page.keyboard.type(part, { delay });
    }
    if (delay !== 0) await page.keyboard.press("Enter");
    if (outcome === "name") {
      await eventually(() => focusedField(page)).toBe("نام محصول / خدمت");
      expect(await dialog.isVisible()).toBe(true);
      expect(await storedItem("چای")).toBeUndefined();
    } else {
      await toast(page, "محصول با موفقیت اضافه شد").waitFor();
      await eventually(async () => (await storedItem("چای"))?.barcode ?? null).not.toBeNull();
    }
    expect(open?.errors).toEqual([]);
  });

  it("scan-first: after an add the dialog stays open with the unit and category, and the barcode has the focus", async () => {
    host = await startInvoiceHost();
    await seedCategory("نوشیدنی");
    const { page } = await begin(true);
    await openAdd(page);
    const dialog = addDialog(page);
    await eventually(() => focusedField(page)).toBe("barcode-field");
    expect(await dialog.getByRole("button", { name: "حالت بارکدخوان" }).getAttribute("aria-pressed")).toBe("true");
    await scanKeys(page, BARCODE, { enter: true });
    await eventually(() => focusedField(page)).toBe("نام محصول / خدمت");
    await page.keyboard.type("آب معدنی");
    await dialog.getByRole("button", { name: "واحد" }).click();
    await page.getByRole("option", { name: "بطری" }).first().click();
    await dialog.getByRole("button", { name: "دسته‌بندی" }).click();
    await page.getByRole("option", { name: "نوشیدنی" }).click();
    await dialog.getByLabel("قیمت فروش").fill("12000");
    await dialog.getByRole("button", { name: "افزودن", exact: true }).click();
    await toast(page, "محصول با موفقیت اضافه شد").waitFor();
    expect(await dialog.isVisible()).toBe(true);
    await eventually(() => focusedField(page)).toBe("barcode-field");
    expect(await dialog.getByLabel("نام محصول / خدمت").inputValue()).toBe("");
    expect(await dialog.getByTestId("barcode-field").inputValue()).toBe("");
    expect(await dialog.getByRole("button", { name: "واحد" }).innerText()).toContain("بطری");
    expect(await dialog.getByRole("button", { name: "دسته‌بندی" }).innerText()).toContain("نوشیدنی");
    expect(await storedItem("آب معدنی")).toMatchObject({ barcode: BARCODE, unit: "بطری", categoryName: "نوشیدنی", price: 12000 });
    // The switch is kept for the next visit.
    expect(await page.evaluate(() => window.localStorage.getItem("vorna_scan_first"))).toBe("1");
  });

  it("barcode conflicts: spaces, Persian digits both ways, stale answers and the item itself", async () => {
    host = await startInvoiceHost();
    await seedItem({ name: "شیر", barcode: BARCODE, price: 100 });
    const db = await getDb();
    await db.execute("INSERT INTO items (id, code, name, barcode, price) VALUES ('old', '5000', 'قدیمی', '۱۱۱۲۲۲۳۳۳', 50)");
    const { page, errors } = await begin(false);
    await openAdd(page);
    const dialog = addDialog(page);
    await dialog.getByLabel("نام محصول / خدمت").fill("تازه");
    await dialog.getByLabel("قیمت فروش").fill("10");
    const field = dialog.getByTestId("barcode-field");
    const conflict = dialog.getByTestId("barcode-conflict");
    const addButton = dialog.getByRole("button", { name: "افزودن", exact: true });
    for (const [typed, owner] of [
      ["629 1041 500213", "شیر"],
      ["۶۲۹۱۰۴۱۵۰۰۲۱۳", "شیر"],
      ["111222333", "قدیمی"],
    ] as const) {
      await field.fill(typed);
      await eventually(() => conflict.isVisible()).toBe(true);
      expect(await conflict.innerText()).toContain(`«${owner}»`);
      expect(await addButton.isDisabled()).toBe(true);
    }
    // A conflicting barcode's answer is for that barcode only: a free one typed next shows none.
    await field.fill(BARCODE);
    await eventually(() => conflict.isVisible()).toBe(true);
    const freeLookup = lookupAnswered(page, "9999999999");
    await field.fill("9999999999");
    expect(await conflict.count()).toBe(0);
    await freeLookup;
    await framesDrawn(page);
    expect(await conflict.count()).toBe(0);
    expect(await addButton.isDisabled()).toBe(false);
    await page.keyboard.press("Escape");

    // Editing an item never reports its own barcode.
    const ownLookup = lookupAnswered(page, BARCODE);
    await itemRow(page, "شیر").getByRole("button", { name: "ویرایش" }).click();
    await editDialog(page).waitFor();
    await ownLookup;
    await framesDrawn(page);
    expect(await editDialog(page).getByTestId("barcode-conflict").count()).toBe(0);
    expect(await editDialog(page).getByRole("button", { name: "ذخیره", exact: true }).isDisabled()).toBe(false);
    expect(errors).toEqual([]);
  });

  it.each<[string, string, Record<string, unknown>[], string, string, number[]]>([
    [
      "+10% from the buying price when there is no sale price; a base of 0 is skipped",
      "IRT",
      [
        { name: "الف", price: 0, buyPrice: 1000 },
        { name: "ب", price: 0, buyPrice: 0 },
      ],
      "افزایش قیمت",
      "10",
      [1100, 0],
    ],
    ["-100% gives 0", "IRT", [{ name: "الف", price: 5000 }], "کاهش قیمت", "100", [0]],
    ["1,234 IRT +10% gives 1,357", "IRT", [{ name: "الف", price: 1234 }], "افزایش قیمت", "10", [1357]],
    ["12.34 USD +10% gives 13.57", "USD", [{ name: "الف", price: 12.34 }], "افزایش قیمت", "10", [13.57]],
  ])("bulk price: %s", async (_name, currency, seeds, tab, percent, expected) => {
    host = await startInvoiceHost({ currency });
    for (const seed of seeds) await seedItem(seed);
    const { page, errors } = await begin();
    for (const seed of seeds) await selectRow(page, String(seed.name));
    await page.getByTestId("selection-bar").getByRole("button", { name: "تغییر قیمت دسته‌جمعی" }).click();
    const dialog = page.getByTestId("bulk-price-dialog");
    await dialog.waitFor();
    await dialog.getByRole("tab", { name: tab }).click();
    await dialog.getByLabel("درصد").fill(percent);
    const apply = dialog.getByRole("button", { name: tab === "افزایش قیمت" ? "افزایش قیمت‌ها" : "کاهش قیمت‌ها" });
    await apply.click();
    await eventually(() => dialog.isVisible()).toBe(false);
    const prices = [];
    for (const seed of seeds) prices.push((await storedItem(String(seed.name)))?.price);
    expect(prices).toEqual(expected);
    expect(await page.getByTestId("selection-bar").count()).toBe(0);
    expect(errors).toEqual([]);
  });

  it("bulk price: a basis no item has is marked and the other one is chosen; the preview is right to left", async () => {
    host = await startInvoiceHost();
    await seedItem({ name: "پیچ", price: 0, buyPrice: 2000 });
    await seedItem({ name: "مهره", price: 0, buyPrice: 1500 });
    const { page } = await begin();
    await eventually(() => itemRows(page).count()).toBe(2);
    await page.getByRole("checkbox", { name: "انتخاب همه اقلام فهرست" }).click();
    await page.getByTestId("selection-bar").waitFor();
    await page.screenshot({ path: `${SHOT_DIR}/catalogue-selection-bar.png` });
    await page.getByRole("button", { name: "تغییر قیمت دسته‌جمعی" }).click();
    const dialog = page.getByTestId("bulk-price-dialog");
    const salesBasis = dialog.getByRole("radio", { name: /قیمت فروش/ });
    expect(await salesBasis.innerText()).toContain("(ندارد)");
    expect(await salesBasis.isDisabled()).toBe(true);
    await eventually(() => dialog.getByRole("radio", { name: "قیمت خرید" }).getAttribute("aria-checked")).toBe("true");
    await dialog.getByLabel("درصد").fill("10");
    await eventually(() => dialog.getByTestId("new-price").allInnerTexts()).toEqual(["۲٬۲۰۰ تومان", "۱٬۶۵۰ تومان"]);
    await page.screenshot({ path: `${SHOT_DIR}/catalogue-bulk-price.png` });
  });

  it("categories: a picker creates and chooses one, a duplicate is refused, deleting the filtered one shows every item", async () => {
    host = await startInvoiceHost();
    const tools = await seedCategory("ابزار");
    await seedItem({ name: "چکش", price: 10, categoryId: tools.id });
    await seedItem({ name: "کتاب", price: 20 });
    const { page, errors } = await begin(false);

    // The picker of the add dialog creates a category and chooses it.
    await openAdd(page);
    const dialog = addDialog(page);
    await dialog.getByRole("button", { name: "دسته‌بندی" }).click();
    await page.getByPlaceholder("جستجو یا ایجاد دسته‌بندی...").fill("لوازم");
    await page.getByRole("option", { name: 'افزودن "لوازم"' }).click();
    await eventually(() => dialog.getByRole("button", { name: "دسته‌بندی" }).innerText()).toContain("لوازم");
    await page.keyboard.press("Escape");

    // A name that exists is refused, not reported as added.
    await page.getByRole("button", { name: "دسته‌بندی‌ها", exact: true }).click();
    const manage = page.getByTestId("categories-dialog");
    await manage.getByLabel("دسته‌بندی جدید").fill("ابزار");
    await manage.getByRole("button", { name: "افزودن", exact: true }).click();
    await toast(page, "خطا در افزودن دسته‌بندی (شاید تکراری باشد)").waitFor();
    expect(await toast(page, "دسته‌بندی اضافه شد").count()).toBe(0);
    expect(await manage.getByTestId("category-entry").count()).toBe(2);
    await page.screenshot({ path: `${SHOT_DIR}/catalogue-categories.png` });

    // A rename to an existing name fails and keeps the typed name in place.
    await manage.getByTestId("category-entry").filter({ hasText: "لوازم" }).getByRole("button", { name: "ویرایش" }).click();
    await manage.getByRole("textbox", { name: "ویرایش" }).fill("ابزار");
    await manage.getByRole("button", { name: "ذخیره", exact: true }).click();
    await toast(page, "خطا در ویرایش دسته‌بندی (شاید تکراری باشد)").waitFor();
    expect(await manage.isVisible()).toBe(true);
    expect(await manage.getByRole("textbox", { name: "ویرایش" }).inputValue()).toBe("ابزار");
    await manage.getByRole("button", { name: "انصراف" }).click();
    await manage.getByRole("button", { name: "بستن" }).last().click();

    // Filter on the category, then delete it: every item is listed again.
    await page.getByRole("combobox", { name: "فیلتر دسته‌بندی" }).click();
    await page.getByRole("option", { name: "ابزار (۱)" }).click();
    await eventually(() => itemRows(page).count()).toBe(1);
    await page.getByRole("button", { name: "دسته‌بندی‌ها", exact: true }).click();
    await manage.getByTestId("category-entry").filter({ hasText: "ابزار" }).getByRole("button", { name: "حذف" }).click();
    await page.getByRole("button", { name: "بله، حذف شود" }).click();
    await toast(page, "دسته‌بندی حذف شد").waitFor();
    await manage.getByRole("button", { name: "بستن" }).last().click();
    await eventually(() => itemRows(page).count()).toBe(2);
    expect(await page.getByRole("combobox", { name: "فیلتر دسته‌بندی" }).innerText()).toContain("همه دسته‌ها");
    expect(errors.filter((e) => !e.includes("renaming item category"))).toEqual([]);
  });

  it("search folds digits; edit, duplicate and delete answer as they should", async () => {
    host = await startInvoiceHost();
    await seedItem({ name: "مداد", price: 100, barcode: "7788" });
    await seedItem({ name: "خودکار", price: 300, quantity: 4 });
    const { page, errors } = await begin(false);
    const search = page.getByRole("searchbox");
    await search.fill("۷۷۸۸");
    await eventually(() => itemRows(page).count()).toBe(1);
    await search.fill("هیچ");
    await page.getByText("موردی با این نام، کد یا بارکد یافت نشد.").waitFor();
    await page.getByRole("button", { name: "پاک کردن جستجو" }).click();
    await eventually(() => itemRows(page).count()).toBe(2);

    await itemRow(page, "خودکار").getByRole("button", { name: "کپی" }).click();
    await toast(page, "محصول با موفقیت کپی شد").waitFor();
    await eventually(() => itemRows(page).count()).toBe(3);

    await itemRow(page, "مداد").getByRole("button", { name: "ویرایش" }).click();
    await editDialog(page).getByLabel("نام محصول / خدمت").fill("مداد سیاه");
    await editDialog(page).getByRole("button", { name: "ذخیره", exact: true }).click();
    await toast(page, "تغییرات با موفقیت ذخیره شد").waitFor();
    expect(await storedItem("مداد سیاه")).toMatchObject({ barcode: "7788", price: 100 });

    await itemRow(page, "مداد سیاه").getByRole("button", { name: "حذف" }).click();
    await page.getByRole("button", { name: "بله، حذف شود" }).click();
    await toast(page, "محصول حذف شد").waitFor();
    await eventually(() => itemRows(page).count()).toBe(2);

    await page.getByRole("checkbox", { name: "انتخاب همه اقلام فهرست" }).click();
    await page.getByRole("button", { name: "حذف انتخاب شده‌ها" }).click();
    await page.getByRole("button", { name: "بله، همه حذف شوند" }).click();
    await toast(page, "۲ محصول حذف شد").waitFor();
    await page.getByText("هنوز محصولی ثبت نکرده‌اید").waitFor();
    expect(errors).toEqual([]);
  });
});
