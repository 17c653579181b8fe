// The invoice list's row dialogs and its batch delete, as a user meets them, and what the
// database holds afterwards.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, Page } from "playwright-core";
import { getInvoiceById, getInvoicesTotal, getUserSettings, payInstallment, toPersianDigits, transferCheque } from "../data";
import { chequePayment, chequeRowsOf, installmentSale, newCustomer, saleWith } from "../data/testing/chequeFixtures";
import { invoiceShareText } from "../documents/invoices/shareText";
import { launchBrowser } from "../testing/browser";
import { startInvoiceHost, type InvoiceHost } from "./support/invoice";
import { eventually, goToPage, headerBox, openListPage, rowAction, rowOf, rows, seedSale, seedSales, toast } from "./support/invoiceList";

const cash = (amount: number) => ({ date: "۱۴۰۳/۰۵/۰۲", amount, description: "" });

async function batchDialog(page: Page) {
  await page.getByRole("button", { name: /^حذف گروهی \(/ }).click();
  const dialog = page.getByRole("dialog", { name: "حذف گروهی فاکتورها" });
  await dialog.waitFor();
  return dialog;
}

describe("selecting and deleting invoices", () => {
  let browser: Browser;
  let host: InvoiceHost;
  beforeAll(async () => {
    browser = await launchBrowser();
    host = await startInvoiceHost();
  });
  afterAll(async () => {
    await browser?.close();
    await host?.stop();
  });

  it("keeps page 1 and page 2 selected, asks for the exact phrase, and shows page 1 after page 2 is deleted whole", async () => {
    await seedSales(35);
    const { page, context, errors } = await openListPage(browser, host.host);
    await eventually(() => rows(page).count()).toBe(30);
    await headerBox(page).click();
    await eventually(() => page.getByTestId("selection-bar").innerText()).toContain("۳۰ مورد انتخاب شده");
    await goToPage(page, "۲");
    await eventually(() => rows(page).count()).toBe(5);
    expect(await headerBox(page).getAttribute("aria-checked")).toBe("false");
    await headerBox(page).click();
    await eventually(() => page.getByTestId("selection-bar").innerText()).toContain("۳۵ مورد انتخاب شده");
    await goToPage(page, "۱");
    await eventually(() => headerBox(page).getAttribute("aria-checked")).toBe("true");
    // One row less on page 1: the header box shows the mixed state.
    await rows(page).first().getByRole("checkbox").click();
    expect(await headerBox(page).getAttribute("aria-checked")).toBe("mixed");

    let dialog = await batchDialog(page);
    await dialog.getByText("آیا از حذف ۳۴ فاکتور انتخاب‌شده اطمینان دارید؟").waitFor();
    const confirm = dialog.getByRole("button", { name: "حذف گروهی (۳۴)" });
    await dialog.getByRole("textbox").fill("حذف همه ");
    expect(await confirm.isDisabled()).toBe(true);
    await dialog.getByRole("textbox").fill("حذف همه");
    expect(await confirm.isDisabled()).toBe(false);
    // Closing clears the typed text.
    await dialog.getByRole("button", { name: "انصراف" }).click();
    dialog = await batchDialog(page);
    expect(await dialog.getByRole("textbox").inputValue()).toBe("");
    await dialog.getByRole("button", { name: "انصراف" }).click();

    // Only page 2, then delete it whole.
    await page.getByRole("button", { name: "لغو انتخاب" }).click();
    await goToPage(page, "۲");
    await eventually(() => rows(page).count()).toBe(5);
    await headerBox(page).click();
    dialog = await batchDialog(page);
    await dialog.getByRole("textbox").fill("حذف همه");
    await dialog.getByRole("button", { name: "حذف گروهی (۵)" }).click();
    await toast(page, "۵ فاکتور با موفقیت حذف شد").waitFor();
    await eventually(() => rows(page).count()).toBe(30);
    expect(await page.getByTestId("pagination").count()).toBe(0);
    expect(await page.getByTestId("selection-bar").count()).toBe(0);
    expect(await getInvoicesTotal()).toBe(30);
    expect(errors).toEqual([]);
    await context.close();
  });

  it("refuses to delete an invoice whose cheque was passed on, alone or in a batch, and deletes nothing", async () => {
    const customer = await newCustomer();
    const sale = await saleWith(customer, 700, [chequePayment(700, false, "T9")]);
    const [cheque] = await chequeRowsOf({ invoiceId: sale.id });
    await transferCheque(cheque!.id, { targetPartyType: "person", targetPartyName: "علی" });
    const before = await getInvoicesTotal();
    const { page, context } = await openListPage(browser, host.host);
    const number = sale.invoiceNumber!;
    await rowOf(page, number).waitFor();

    await rowAction(page, number, "حذف فاکتور").click();
    const dialog = page.getByRole("dialog", { name: "حذف فاکتور" });
    await dialog.getByPlaceholder("شماره فاکتور را اینجا وارد کنید").fill(number);
    await dialog.getByRole("button", { name: "حذف فاکتور" }).click();
    await toast(page, "خطا در حذف فاکتور").filter({ hasText: "واگذار شده" }).waitFor();
    await dialog.getByRole("button", { name: "انصراف" }).click();
    expect(await getInvoiceById(sale.id)).not.toBeNull();

    await rowOf(page, number).getByRole("checkbox").click();
    await rows(page)
      .filter({ hasNot: page.getByRole("link", { name: toPersianDigits(number), exact: true }) })
      .first()
      .getByRole("checkbox")
      .click();
    const batch = await batchDialog(page);
    await batch.getByRole("textbox").fill("حذف همه");
    await batch.getByRole("button", { name: "حذف گروهی (۲)" }).click();
    await toast(page, "خطا در حذف گروهی فاکتورها").filter({ hasText: "هیچ فاکتوری حذف نشد" }).waitFor();
    expect(await getInvoicesTotal()).toBe(before);
    await context.close();
  });
});

describe("copying, closing and sharing an invoice", () => {
  let browser: Browser;
  let host: InvoiceHost;
  beforeAll(async () => {
    browser = await launchBrowser();
    host = await startInvoiceHost({ phone: "02188776655", email: "info@vorna.ir" });
  });
  afterAll(async () => {
    await browser?.close();
    await host?.stop();
  });

  async function copyFrom(page: Page, number: string) {
    const before = new Set((await allNumbers()).keys());
    await rowAction(page, number, "کپی فاکتور").click();
    const dialog = page.getByRole("dialog", { name: "کپی فاکتور" });
    await dialog.getByRole("button", { name: "ایجاد فاکتور جدید" }).click();
    await toast(page, "فاکتور جدید با موفقیت ایجاد شد").waitFor();
    await dialog.waitFor({ state: "detached" });
    const after = await allNumbers();
    const made = [...after.entries()].filter(([n]) => !before.has(n));
    expect(made).toHaveLength(1);
    return (await getInvoiceById(made[0]![1]))!;
  }

  async function allNumbers(): Promise<Map<string, string>> {
    const { getInvoicesPaginated } = await import("../data");
    const { data } = await getInvoicesPaginated(1, 100);
    return new Map(data.map((invoice) => [invoice.invoiceNumber ?? "", invoice.id]));
  }

  it.each<
    [
      string,
      () => Promise<{ id: string; invoiceNumber: string | null }>,
      (copy: NonNullable<Awaited<ReturnType<typeof getInvoiceById>>>) => void,
    ]
  >([
    [
      "a hand-numbered invoice: the copy takes the next automatic number",
      () => seedSale({ number: "دستی-1", total: 1500 }),
      (copy) => {
        expect(copy.invoiceNumber).toBe("00001");
        expect(copy).not.toHaveProperty("invoiceNumberOverride");
      },
    ],
    [
      "a closed paid invoice: the copy is open and unpaid",
      async () => {
        const sale = await seedSale({ number: "بسته-1", total: 800, payments: [cash(800)] });
        const { closeInvoice } = await import("../data");
        await closeInvoice(sale.id);
        return sale;
      },
      (copy) => {
        expect(copy.isClose).toBeUndefined();
        expect(copy.isPaid).toBe(false);
        expect(copy.paymentData).toEqual([]);
        expect(copy.calculations).toMatchObject({ total: 800, actualPaid: 0, debt: 800 });
      },
    ],
    [
      "an instalment sale with a paid instalment: the schedule starts again",
      async () => {
        const sale = await installmentSale(null, 2, 600);
        await payInstallment(sale.id, (sale.installmentData!.installments as { id: string }[])[0]!.id, { amount: 600, date: "۱۴۰۳/۰۶/۰۱" });
        return sale;
      },
      (copy) => {
        expect(copy.isInstallment).toBe(true);
        expect(copy.withCheque).toBe(false);
        expect(copy.paymentData).toEqual([]);
        const schedule = copy.installmentData!.installments as { isPaid: boolean; paidAmount: number; isCheque?: boolean }[];
        expect(schedule.map((i) => [i.isPaid, i.paidAmount, i.isCheque ?? false])).toEqual([
          [false, 0, false],
          [false, 0, false],
        ]);
      },
    ],
  ])("copies %s", async (_name, make, check) => {
    const source = await make();
    const { page, context } = await openListPage(browser, host.host);
    const copy = await copyFrom(page, source.invoiceNumber!);
    check(copy);
    // The list read itself again: the copy is on it.
    await rowOf(page, copy.invoiceNumber!).waitFor();
    await context.close();
  });

  it("closes only a paid invoice, and then its edit button is disabled", async () => {
    const unpaid = await seedSale({ number: "باز-1", total: 900 });
    const paid = await seedSale({ number: "باز-2", total: 900, payments: [cash(900)] });
    const { page, context } = await openListPage(browser, host.host);
    await rowOf(page, unpaid.invoiceNumber!).waitFor();
    expect(await rowAction(page, unpaid.invoiceNumber!, "بستن فاکتور").isDisabled()).toBe(true);
    await rowAction(page, paid.invoiceNumber!, "بستن فاکتور").click();
    const dialog = page.getByRole("dialog", { name: "بستن فاکتور" });
    await dialog.getByRole("button", { name: "بستن فاکتور" }).click();
    await toast(page, "فاکتور بسته شد").waitFor();
    await eventually(async () => (await getInvoiceById(paid.id))?.isClose).toBe(true);
    await eventually(() => rowAction(page, paid.invoiceNumber!, "فاکتور بسته شده").isDisabled()).toBe(true);
    expect(await rowAction(page, paid.invoiceNumber!, "ویرایش").isDisabled()).toBe(true);
    await context.close();
  });

  it("shows the share text as it will be sent, in both formats, and copies it", async () => {
    const customer = await newCustomer();
    const sale = await saleWith(customer, 2500, [cash(1000)]);
    const { page, context } = await openListPage(browser, host.host, { clipboard: true });
    await rowAction(page, sale.invoiceNumber!, "اشتراک‌گذاری فاکتور").click();
    const dialog = page.getByRole("dialog", { name: "اشتراک‌گذاری فاکتور" });
    const stored = (await getInvoiceById(sale.id))!;
    const settings = (await getUserSettings()) ?? {};
    const expected = (format: "compact" | "detailed", showBusiness: boolean) =>
      invoiceShareText(stored, settings, { format, showBusiness, showPayment: true, showInstalments: false });
    const shown = () => dialog.getByTestId("share-text").evaluate((node) => node.textContent);
    await eventually(shown).toBe(expected("compact", false));
    await dialog.getByRole("radio", { name: "کامل" }).click();
    await dialog.getByRole("switch", { name: "نمایش اطلاعات کسب و کار" }).click();
    await eventually(shown).toBe(expected("detailed", true));
    expect(await shown()).toContain("🏢 فروشگاه ورنا\n📞 تلفن: ۰۲۱۸۸۷۷۶۶۵۵\n📧 ایمیل: info@vorna.ir\n");
    await dialog.getByRole("button", { name: "کپی متن" }).click();
    await toast(page, "متن فاکتور با موفقیت کپی شد").waitFor();
    await dialog.getByRole("button", { name: "کپی شد" }).waitFor();
    expect(await page.evaluate(() => navigator.clipboard.readText())).toBe(expected("detailed", true));
    await context.close();
  });
});
