// The rentals page as a shop owner meets it: the tab in the address, the items with their code
// clash and archive-only delete, a contract's automatic end date and overlap check, a full
// prepayment that can still be returned, the receipts' shares and "pay all", the deposit
// settlement and the occupancy calendar, over a headless host seeded through the data layer,
// with the page's clock on 1403/05/20.
import type { Browser, Locator, Page } from "playwright-core";
import { afterAll, afterEach, beforeAll, describe, expect, it } from "vitest";
import { getDb } from "../data";
import { WRITE_RULES_SCHEMA_STEPS } from "../data/db/writeRulesSchema";
import { setRentalItemActive } from "../data/rentals";
import { numberInText } from "../rentals/texts";
import { launchBrowser } from "../testing/browser";
import { type InvoiceHost, startInvoiceHost } from "./support/invoice";
import {
  allItems,
  contractDialog,
  contracts,
  eventually,
  fa,
  isReceiptInsert,
  itemDialog,
  listRow,
  openRentalsPage,
  pickJalali,
  type RentalsPage,
  receiptsDialog,
  receiptsOf,
  returnDialog,
  seedContract,
  seedItem,
  seedReceipt,
  shot,
  TODAY,
  toast,
} from "./support/rentals";

async function fillNumber(field: Locator, text: string): Promise<void> {
  await field.click();
  await field.press("ControlOrMeta+a");
  await field.press("Backspace");
  if (text) await field.pressSequentially(text);
  await field.blur();
}

const dateShown = (field: Locator) => field.getByTestId("date-field-value").innerText();

/** Runs `write` without the book's rule against double bookings, then puts the rule back. */
async function asOlderBook(write: () => Promise<unknown>): Promise<void> {
  const db = await getDb();
  await db.execute("DROP TRIGGER rental_overlap_insert");
  try {
    await write();
  } finally {
    const rule = WRITE_RULES_SCHEMA_STEPS.find((step) => step.sql.includes("rental_overlap_insert"));
    await db.execute(rule!.sql);
  }
}

async function chooseItem(page: Page, label: string): Promise<void> {
  await contractDialog(page).getByRole("combobox", { name: "چه چیزی اجاره می‌دهید" }).click();
  await page.getByRole("option", { name: label }).click();
}

async function openContractsTab(page: Page): Promise<void> {
  await page.getByRole("tab", { name: "قراردادها" }).click();
  await page.getByTestId("rental-contracts-tab").waitFor();
}

describe("the rentals page", () => {
  let browser: Browser;
  let host: InvoiceHost | null = null;
  let open: RentalsPage | null = null;
  // Console errors a test provokes on purpose.
  let expectedErrors: RegExp | null = null;

  beforeAll(async () => {
    browser = await launchBrowser();
  });
  afterAll(async () => {
    await browser?.close();
  });
  afterEach(async () => {
    // The page and the host go first, so that a case's errors do not carry into the next case.
    const errors = open?.errors.filter((e) => !expectedErrors?.test(e)) ?? [];
    expectedErrors = null;
    await open?.context.close();
    open = null;
    await host?.stop();
    host = null;
    expect(errors).toEqual([]);
  });

  async function begin(init: { query?: string; theme?: string } = {}): Promise<Page> {
    if (!host) {
      host = await startInvoiceHost();
      await getDb();
    }
    open = await openRentalsPage(browser, host.host, init);
    return open.page;
  }
  async function seeded(): Promise<void> {
    host = await startInvoiceHost();
    await getDb();
  }

  it("takes a known tab from the address once and drops the query; an unknown one is ignored", async () => {
    const page = await begin({ query: "?tab=calendar" });
    const cases: [string, string, string][] = [
      ["?tab=calendar", "تقویم اجاره", "/dashboard/rentals"],
      ["?tab=payments", "اقلام اجاره", "/dashboard/rentals?tab=payments"],
      ["?tab=rentals", "قراردادها", "/dashboard/rentals"],
    ];
    for (const [query, tab, address] of cases) {
      if (query !== "?tab=calendar") await page.goto(`${host!.host.url}/dashboard/rentals${query}`);
      await eventually(() => page.getByRole("tab", { name: tab }).getAttribute("aria-selected")).toBe("true");
      await eventually(() => {
        const url = new URL(page.url());
        return url.pathname + url.search;
      }).toBe(address);
      if (tab === "تقویم اجاره") await page.getByText("برای تقویم، اول یک قلم اجاره‌ای تعریف کنید").waitFor();
    }
  });

  it("refuses a clashing code, accepts an item's own code, stores an empty cost as 0 and only archives an item with contracts", async () => {
    await seeded();
    const car = await seedItem({
      name: "خودرو پراید",
      code: "CAR-01",
      category: "خودرو",
      operatingCost: 500_000,
      operatingCostUnit: "month",
    });
    await seedItem({ name: "سالن", code: "HALL-1", operatingCost: 0 });
    await seedContract({ rentalItemId: car.id, startDate: "1403/01/01", endDate: "1403/02/01" });
    const page = await begin();
    await eventually(() => page.getByTestId("data-list-row").count()).toBe(2);
    expect(await page.getByTestId("rental-items-count").innerText()).toContain("۲");

    // A clash, with blanks around the code, names the other item and keeps the dialog.
    await page.getByRole("button", { name: "افزودن قلم اجاره" }).first().click();
    const dialog = itemDialog(page);
    await dialog.getByLabel("نام قلم").fill("ون");
    await dialog.getByLabel("کد").fill("  CAR-01  ");
    await dialog.getByRole("button", { name: "افزودن قلم" }).click();
    await toast(page, "این کد با نام «خودرو پراید» قبلاً برای قلم دیگری ثبت شده است").waitFor();
    expect(await dialog.isVisible()).toBe(true);
    await dialog.getByLabel("کد").fill("VAN-1");
    await dialog.getByRole("button", { name: "افزودن قلم" }).click();
    await toast(page, "قلم اجاره با موفقیت افزوده شد").waitFor();
    await dialog.waitFor({ state: "hidden" });
    await eventually(async () => (await allItems()).find((i) => i.name === "ون")?.operatingCost).toBe(0);
    await eventually(() => page.getByTestId("rental-items-count").innerText()).toContain("۳");

    // A cost of 0 shows as an empty field, and an item's own code is no clash.
    await listRow(page, "سالن").getByRole("button", { name: "ویرایش قلم" }).click();
    await expect.poll(() => dialog.getByLabel("نام قلم").inputValue()).toBe("سالن");
    expect(await dialog.getByLabel("مبلغ هزینه").inputValue()).toBe("");
    await dialog.getByLabel("دسته").fill("تالار");
    await dialog.getByRole("button", { name: "ذخیره تغییرات" }).click();
    await toast(page, "قلم اجاره با موفقیت ویرایش شد").waitFor();
    await eventually(async () => (await allItems()).find((i) => i.name === "سالن")?.category).toBe("تالار");

    // The list reads on every key: the last text's answer is the one shown.
    await page.getByLabel("جستجوی قلم اجاره بر اساس نام، کد یا دسته...").pressSequentially("HALL");
    await eventually(() => page.getByTestId("data-list-row").count()).toBe(1);
    expect(await page.getByTestId("data-list-row").innerText()).toContain("سالن");
    await page.getByLabel("جستجوی قلم اجاره بر اساس نام، کد یا دسته...").fill("");
    await eventually(() => page.getByTestId("data-list-row").count()).toBe(3);

    // An item with a contract cannot be deleted, only archived.
    await listRow(page, "خودرو پراید").getByRole("button", { name: "حذف قلم" }).click();
    const remove = page.getByTestId("rental-item-delete-dialog");
    await remove.getByText("«خودرو پراید» ۱ قرارداد دارد.").waitFor();
    expect(await remove.getByRole("button", { name: "حذف", exact: true }).count()).toBe(0);
    await remove.getByRole("button", { name: "بایگانی این قلم" }).click();
    await toast(page, "قلم اجاره بایگانی شد").waitFor();
    await listRow(page, "خودرو پراید").getByText("بایگانی", { exact: true }).waitFor();
    await eventually(async () => (await allItems()).find((i) => i.id === car.id)?.isActive).toBe(0);
    expect(await listRow(page, "خودرو پراید").innerText()).toContain("۵۰۰٬۰۰۰");
    await shot(page, "items-light");
  });

  it("fills the end date by itself until typed by hand, and refuses a contract or an edit on a taken day", async () => {
    await seeded();
    const car = await seedItem({ name: "خودرو", code: "CAR-01" });
    await seedContract({ rentalItemId: car.id, number: "1403-001", renterName: "رضا", startDate: "1403/01/01", endDate: "1403/02/01" });
    const page = await begin();
    await openContractsTab(page);
    await eventually(() => page.getByTestId("data-list-row").count()).toBe(1);
    await page.getByRole("button", { name: "قرارداد جدید" }).first().click();
    const dialog = contractDialog(page);
    await chooseItem(page, "خودرو (CAR-01)");
    await fillNumber(dialog.getByLabel("نرخ اجاره هر ماه"), "100000");
    const start = dialog.getByRole("button", { name: "از تاریخ", exact: true });
    const end = dialog.getByRole("button", { name: "تا تاریخ", exact: true });
    await pickJalali(page, start, TODAY, "1403/01/15");
    await fillNumber(dialog.getByLabel("مدت قرارداد (روز یا ماه)"), "3");
    await eventually(() => dateShown(end)).toBe(fa("1403/04/15"));
    await eventually(() => dialog.getByTestId("summary-remaining").innerText()).toContain("۳۰۰٬۰۰۰");
    await dialog.getByRole("radio", { name: "روزانه" }).click();
    await eventually(() => dateShown(end)).toBe(fa("1403/01/18"));
    await pickJalali(page, end, "1403/01/18", "1403/01/25");
    await fillNumber(dialog.getByLabel("مدت قرارداد (روز یا ماه)"), "5");
    await dialog.getByRole("radio", { name: "ماهانه" }).click();
    await dialog.getByRole("radio", { name: "روزانه" }).click();
    expect(await dateShown(end)).toBe(fa("1403/01/25"));
    await shot(page, "contract-form-light");

    // Inside the other contract's days: refused with its dates, number and renter.
    await dialog.getByRole("button", { name: "ثبت قرارداد" }).click();
    await toast(page, "«خودرو» در این بازه اجاره داده شده است").waitFor();
    await toast(
      page,
      `از ${fa("1403/01/01")} تا ${fa("1403/02/01")} در قرارداد ${numberInText("1403-001")} برای رضا ثبت شده است.`,
    ).waitFor();
    // Starting on its end day is refused too; the next day is free.
    await end.locator("..").getByRole("button", { name: "پاک کردن تاریخ" }).click();
    await pickJalali(page, start, "1403/01/15", "1403/02/01");
    await eventually(() => dateShown(end)).toBe(fa("1403/02/06"));
    await eventually(() => toast(page, "«خودرو» در این بازه اجاره داده شده است").count()).toBe(0);
    await dialog.getByRole("button", { name: "ثبت قرارداد" }).click();
    await toast(page, `از ${fa("1403/01/01")} تا ${fa("1403/02/01")} در قرارداد ${numberInText("1403-001")}`).waitFor();
    expect(await contracts()).toHaveLength(1);
    await pickJalali(page, start, "1403/02/01", "1403/02/02");
    await eventually(() => dateShown(end)).toBe(fa("1403/02/07"));
    await dialog.getByRole("button", { name: "ثبت قرارداد" }).click();
    await toast(page, "قرارداد اجاره ثبت شد").waitFor();
    await dialog.waitFor({ state: "hidden" });
    await eventually(async () => (await contracts()).length).toBe(2);
    const added = (await contracts()).find((c) => c.number !== "1403-001")!;
    expect(added).toMatchObject({ startDate: "1403/02/02", endDate: "1403/02/07", unit: "day", interval: 5, rentAmount: 100_000 });

    // An edit is checked too, leaving the contract itself out.
    await eventually(() => page.getByTestId("data-list-row").count()).toBe(2);
    await listRow(page, fa(added.number)).getByRole("button", { name: "ویرایش قرارداد" }).click();
    await eventually(() => dateShown(start)).toBe(fa("1403/02/02"));
    await pickJalali(page, start, "1403/02/02", "1403/01/20");
    expect(await dateShown(end)).toBe(fa("1403/02/07"));
    await eventually(() => toast(page, "«خودرو» در این بازه اجاره داده شده است").count()).toBe(0);
    await dialog.getByRole("button", { name: "ذخیره تغییرات" }).click();
    await toast(page, `در قرارداد ${numberInText("1403-001")} برای رضا ثبت شده است.`).waitFor();
    expect((await contracts()).find((c) => c.id === added.id)?.startDate).toBe("1403/02/02");
    await pickJalali(page, start, "1403/01/20", "1403/02/03");
    await dialog.getByRole("button", { name: "ذخیره تغییرات" }).click();
    await toast(page, "قرارداد اجاره ویرایش شد").waitFor();
    await eventually(async () => (await contracts()).find((c) => c.id === added.id)?.startDate).toBe("1403/02/03");
  });

  it("takes a full prepayment as the first receipt, lets the contract close, and keeps a contract whose prepayment failed", async () => {
    await seeded();
    await seedItem({ name: "خودرو", code: "CAR-01" });
    await seedItem({ name: "سالن" });
    const page = await begin();
    await openContractsTab(page);
    await page.getByRole("button", { name: "قرارداد جدید" }).first().click();
    const dialog = contractDialog(page);
    await chooseItem(page, "خودرو (CAR-01)");
    await fillNumber(dialog.getByLabel("نرخ اجاره هر ماه"), "100000");
    await fillNumber(dialog.getByLabel("مدت قرارداد (روز یا ماه)"), "3");
    await pickJalali(page, dialog.getByRole("button", { name: "از تاریخ", exact: true }), TODAY, "1403/05/01");
    await dialog.getByRole("button", { name: "حداکثر" }).click();
    await dialog.getByTestId("summary-prepay-note").waitFor();
    await dialog.getByRole("button", { name: "ثبت قرارداد" }).click();
    await toast(page, "پیش‌پرداخت هم ثبت شد").waitFor();
    const [stored] = await contracts();
    expect(await receiptsOf(stored!.id)).toMatchObject([{ dueDate: "1403/05/01", paymentDate: "1403/05/01", amount: 300_000 }]);

    // Two periods open at a share of 0: "pay all" is refused, the return is not.
    const row = listRow(page, "خودرو");
    await row.getByText("تسویه").waitFor();
    await row.getByRole("button", { name: "اجاره‌های وصول‌شده" }).click();
    const receipts = receiptsDialog(page);
    await eventually(() => receipts.getByTestId("rental-period-row").count()).toBe(3);
    const rows = receipts.getByTestId("rental-period-row");
    expect(await rows.nth(0).innerText()).toContain("وصول شد");
    expect(await rows.nth(1).innerText()).toContain("۰ تومان");
    expect(await rows.nth(2).innerText()).toContain("۰ تومان");
    await receipts.getByRole("button", { name: "پرداخت همه (۲)" }).click();
    await toast(page, "جمع این قرارداد وصول شده است").waitFor();
    await page.keyboard.press("Escape");
    await receipts.waitFor({ state: "hidden" });
    await row.getByRole("button", { name: "بازگشت قلم و بستن قرارداد" }).click();
    await returnDialog(page).getByRole("button", { name: "ثبت بازگشت" }).click();
    await toast(page, "قرارداد بسته شد و قلم بازگشت داده شد").waitFor();
    await eventually(async () => (await contracts())[0]?.status).toBe("ended");
    expect((await contracts())[0]?.returnDate).toBe(TODAY);

    // The prepayment's receipt cannot be stored: the contract stays and the user is warned.
    expectedErrors = /Error adding rent payment:|500|Failed to load resource/;
    await page.route("**/ipc/**", async (route) => {
      if (!isReceiptInsert(route.request())) return route.continue();
      await route.fulfill({
        status: 200,
        headers: { "Content-Type": "application/json", "X-Ipc-Status": "error" },
        body: JSON.stringify("disk I/O error"),
      });
    });
    await page.getByRole("button", { name: "قرارداد جدید" }).first().click();
    await chooseItem(page, "سالن");
    await fillNumber(dialog.getByLabel("نرخ اجاره هر ماه"), "50000");
    await pickJalali(page, dialog.getByRole("button", { name: "از تاریخ", exact: true }), TODAY, "1403/05/22");
    await fillNumber(dialog.getByLabel("پیش‌پرداخت"), "50000");
    await dialog.getByRole("button", { name: "ثبت قرارداد" }).click();
    await toast(page, "قرارداد ثبت شد ولی رسید پیش‌پرداخت ثبت نشد").waitFor();
    await eventually(async () => (await contracts()).length).toBe(2);
    const hall = (await contracts()).find((c) => c.id !== stored!.id)!;
    expect(await receiptsOf(hall.id)).toEqual([]);
    await page.unrouteAll();

    // Rent still owed blocks the return; a contract without receipts can be cancelled and deleted.
    const hallRow = listRow(page, "سالن");
    await hallRow.getByRole("button", { name: "بازگشت قلم و بستن قرارداد" }).click();
    await returnDialog(page).getByTestId("return-open").waitFor();
    expect(await returnDialog(page).getByTestId("return-open").innerText()).toContain(
      "۱ دوره از این قرارداد وصول نشده — ۵۰٬۰۰۰ تومان مانده",
    );
    expect(await returnDialog(page).getByRole("button", { name: "ثبت بازگشت" }).isDisabled()).toBe(true);
    await page.keyboard.press("Escape");
    await returnDialog(page).waitFor({ state: "hidden" });
    await hallRow.getByRole("button", { name: "لغو قرارداد" }).click();
    await page.getByTestId("rental-cancel-dialog").getByRole("button", { name: "لغو قرارداد" }).click();
    await toast(page, "قرارداد لغو شد").waitFor();
    await hallRow.getByText("لغو شده").waitFor();
    await hallRow.getByRole("button", { name: "حذف قرارداد" }).click();
    const remove = page.getByTestId("rental-contract-delete-dialog");
    await remove.getByText("آیا از حذف «سالن» اطمینان دارید؟ این قرارداد هیچ رسیدی ندارد.").waitFor();
    await remove.getByRole("button", { name: "حذف", exact: true }).click();
    await toast(page, "قرارداد اجاره حذف شد").waitFor();
    await eventually(async () => (await contracts()).length).toBe(1);

    // The closed contract cannot be edited; its view: one of three periods paid, the rest fully collected.
    expect(await listRow(page, "خودرو").getByRole("button", { name: "ویرایش قرارداد" }).isDisabled()).toBe(true);
    await listRow(page, "خودرو").getByRole("button", { name: "مشاهدهٔ قرارداد" }).click();
    const view = page.getByTestId("rental-contract-view");
    await view.getByText("دوره‌های پرداخت‌شده").waitFor();
    expect(await view.innerText()).toContain("۱ از ۳");
    expect(await view.innerText()).toContain("تسویه شده");
    expect(await view.innerText()).toContain("بازگشت داده شده");
  });

  it("shares the remaining rent over the open periods, posts them all, reopens a period whose receipt is deleted and refunds no deposit below 0", async () => {
    await seeded();
    const car = await seedItem({ name: "خودرو", code: "CAR-01" });
    const hall = await seedItem({ name: "سالن" });
    const contract = await seedContract({
      rentalItemId: car.id,
      renterName: "رضا",
      interval: 3,
      startDate: "1403/06/01",
      endDate: "1403/09/01",
    });
    await seedReceipt({ rentalId: contract.id, dueDate: "1403/06/01", paymentDate: "1403/05/15", amount: 60_000 });
    await seedContract({
      rentalItemId: hall.id,
      renterName: "مینا",
      interval: 1,
      deposit: 50_000,
      startDate: "1403/05/01",
      endDate: "1403/06/01",
    });
    const hallContract = (await contracts()).find((c) => c.rentalItemId === hall.id)!;
    await seedReceipt({ rentalId: hallContract.id, dueDate: "1403/05/01", paymentDate: "1403/05/01", amount: 100_000 });
    const page = await begin();
    await openContractsTab(page);
    await eventually(() => page.getByTestId("data-list-row").count()).toBe(2);
    expect(await listRow(page, "خودرو").getByTestId("countdown").innerText()).toBe("۱۰۳ روز مانده");
    expect(await listRow(page, "سالن").getByTestId("countdown").innerText()).toBe("۱۲ روز مانده");
    await shot(page, "contracts-light");

    await listRow(page, "خودرو").getByRole("button", { name: "اجاره‌های وصول‌شده" }).click();
    const receipts = receiptsDialog(page);
    await eventually(() => receipts.getByTestId("rental-period-row").count()).toBe(3);
    const rows = receipts.getByTestId("rental-period-row");
    expect(await receipts.getByTestId("figure-total").innerText()).toContain("۳۰۰٬۰۰۰ تومان");
    expect(await receipts.getByTestId("figure-remaining").innerText()).toContain("۲۴۰٬۰۰۰ تومان");
    expect(await rows.nth(0).innerText()).toContain("۶۰٬۰۰۰ تومان");
    expect(await rows.nth(1).innerText()).toContain("۱۲۰٬۰۰۰ تومان");
    expect(await rows.nth(2).innerText()).toContain("۱۲۰٬۰۰۰ تومان");
    await shot(page, "receipts-light");
    await receipts.getByRole("button", { name: "پرداخت همه (۲)" }).click();
    await toast(page, "۲ رسید ثبت شد").waitFor();
    await toast(page, `همه بابت ${fa(TODAY)}`).waitFor();
    expect((await receiptsOf(contract.id)).map((r) => [r.dueDate, r.amount, r.paymentDate])).toEqual([
      ["1403/06/01", 60_000, "1403/05/15"],
      ["1403/07/01", 120_000, TODAY],
      ["1403/08/01", 120_000, TODAY],
    ]);
    await receipts.getByRole("button", { name: "همه وصول شده" }).waitFor();

    // Deleting a period's only receipt opens it again.
    const last = receipts.getByTestId("rental-receipt-row").filter({ hasText: fa("1403/08/01") });
    await last.getByRole("button", { name: "حذف رسید" }).click();
    await last.getByRole("button", { name: "تأیید" }).click();
    await toast(page, "رسید حذف شد").waitFor();
    await eventually(() => rows.nth(2).getByRole("button", { name: "ثبت رسید" }).count()).toBe(1);
    expect(await rows.nth(2).innerText()).toContain("۱۲۰٬۰۰۰ تومان");
    expect(await receiptsOf(contract.id)).toHaveLength(2);
    await page.keyboard.press("Escape");
    await receipts.waitFor({ state: "hidden" });

    // A deduction above the deposit keeps the whole deposit and refunds 0.
    await listRow(page, "سالن").getByRole("button", { name: "بازگشت قلم، پس دادن بیعانه و بستن قرارداد" }).click();
    const back = returnDialog(page);
    await fillNumber(back.getByLabel("کسر خسارت (اختیاری)"), "80000");
    await eventually(() => back.getByTestId("return-refund").innerText()).toBe("۰ تومان");
    await back.getByRole("button", { name: "بازگشت بیعانه و بستن قرارداد" }).click();
    await toast(page, "قرارداد بسته شد و ۰ تومان بیعانه پس داده شد").waitFor();
    const closed = (await contracts()).find((c) => c.id === hallContract.id)!;
    expect(closed).toMatchObject({ status: "ended", returnDate: TODAY, data: { depositReturn: { deduction: 50_000, refund: 0 } } });
  });

  it("shows a year of occupancy: booked days, a leap Esfand, an open contract, a return date only, a double booking and an archived column", async () => {
    await seeded();
    const car = await seedItem({ name: "خودرو", code: "CAR-01" });
    const hall = await seedItem({ name: "سالن" });
    const van = await seedItem({ name: "ون" });
    await seedContract({ rentalItemId: car.id, number: "1403-001", startDate: "1403/01/15", endDate: "1403/02/15" });
    await seedContract({ rentalItemId: car.id, number: "1403-002", renterName: "رضا", startDate: "1403/03/01", endDate: "1403/03/10" });
    // A double booking as a book of an older release may hold it: the book refuses new ones.
    await asOlderBook(() => seedContract({ rentalItemId: car.id, number: "1403-003", startDate: "1403/03/05", endDate: "1403/03/20" }));
    await seedContract({ rentalItemId: car.id, number: "1403-004", startDate: "1403/04/01", endDate: "1403/04/30", status: "cancelled" });
    await seedContract({ rentalItemId: hall.id, number: "1403-005", startDate: "1403/04/01", returnDate: "1403/04/10", status: "ended" });
    await seedContract({ rentalItemId: van.id, number: "1403-006", startDate: "1403/11/10" });
    await setRentalItemActive(hall.id, false);
    const page = await begin({ query: "?tab=calendar", theme: "dark" });
    const grid = page.getByTestId("calendar-grid");
    await eventually(() => page.getByTestId("calendar-item").count()).toBe(3);
    const booked = async (month: number) =>
      page
        .getByTestId("calendar-month")
        .nth(month - 1)
        .getByTestId("calendar-cell")
        .evaluateAll((cells) => cells.map((c) => Number(c.getAttribute("data-booked"))));
    // Columns by name: خودرو, سالن, ون.
    expect(await booked(1)).toEqual([17, 0, 0]);
    expect(await booked(2)).toEqual([15, 0, 0]);
    expect(await booked(3)).toEqual([20, 0, 0]);
    expect(await booked(4)).toEqual([0, 10, 0]);
    expect(await booked(11)).toEqual([0, 0, 21]);
    expect(await booked(12)).toEqual([0, 0, 30]);
    expect(await page.getByTestId("calendar-month").nth(11).getByTestId("calendar-cell").nth(2).innerText()).toBe("تمام ماه");
    expect(await page.getByTestId("calendar-item").nth(1).innerText()).toContain("بایگانی شده");
    expect(await page.getByTestId("calendar-item").nth(0).innerText()).toContain(fa("CAR-01"));
    expect(await page.getByTestId("calendar-double").innerText()).toContain(
      `خودرو (${numberInText("1403-002")} رضا و ${numberInText("1403-003")})`,
    );
    expect(await page.getByTestId("calendar-open").innerText()).toContain(`قرارداد ${numberInText("1403-006")} (ون) «تا تاریخ» ندارد`);
    expect(await page.getByTestId("calendar-month").nth(4).innerText()).toContain("این ماه");
    expect(await page.getByTestId("calendar-month").nth(3).innerText()).toContain("گذشته");
    expect(await page.getByTestId("calendar-today").innerText()).toContain(`امروز ${fa("5")}/${fa("20")}`);
    expect(await grid.getByTestId("calendar-cell").first().getAttribute("title")).toBe(numberInText("1403-001"));
    await shot(page, "calendar-dark");

    await page.getByRole("button", { name: "سال بعد" }).click();
    await eventually(() => page.getByTestId("calendar-year").innerText()).toBe(fa("1404"));
    expect(await booked(1)).toEqual([0, 0, 31]);
    await page.getByRole("button", { name: "امسال" }).click();
    await eventually(() => page.getByTestId("calendar-year").innerText()).toBe(fa("1403"));
    await page.getByRole("tab", { name: "قراردادها" }).click();
    await eventually(() => page.getByTestId("data-list-row").count()).toBe(6);
    await shot(page, "contracts-dark");
  });
});
