// Recording payments on the invoice detail page as a user does, and what the database holds.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, Page } from "playwright-core";
import { getCheques, getInvoiceById, getTodayDate, payInstallment, transferCheque, updateCheque, type Invoice } from "../data";
import { getInvoiceChequeStates } from "../data/cheques";
import { launchBrowser } from "../testing/browser";
import { fillNumber, seedCustomer, startInvoiceHost, toast, type InvoiceHost } from "./support/invoice";
import { cash, chequeOf, chequePay, openDetail, S20B_SHOTS, seedInstalmentSale, seedSale } from "./support/invoiceDetail";

const headerAction = (page: Page, testId: string) => page.getByTestId("invoice-detail").locator("header").first().getByTestId(testId);

async function stored(id: string): Promise<Invoice> {
  const invoice = await getInvoiceById(id);
  if (!invoice) throw new Error(`no invoice ${id}`);
  return invoice;
}

describe("payments on the detail page", () => {
  let browser: Browser;
  let host: InvoiceHost;
  let customer: { id: string; name: string };

  beforeAll(async () => {
    browser = await launchBrowser();
    host = await startInvoiceHost();
    customer = await seedCustomer({ name: "رضا کریمی", phone: "09121112233" });
  });
  afterAll(async () => {
    await browser?.close();
    await host?.stop();
  });

  it.each([
    {
      name: "a pending cheque covering the total disables the payment button",
      payments: [chequePay(1000, false)],
      label: "پرداخت شده",
      disabled: true,
    },
    { name: "an open invoice offers it", payments: [cash(200)], label: "ثبت پرداخت", disabled: false },
  ])("$name", async ({ payments, label, disabled }) => {
    const sale = await seedSale(customer, 1000, payments);
    const { page, context, errors } = await openDetail(browser, host.host, sale.id);
    try {
      const button = headerAction(page, "add-payment");
      await expect.poll(() => button.innerText()).toBe(label);
      expect(await button.isDisabled()).toBe(disabled);
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });

  it("shows the surplus of a larger cash payment, and a double click stores one payment", async () => {
    const sale = await seedSale(customer, 1000, [cash(200)]);
    const { page, context, errors } = await openDetail(browser, host.host, sale.id);
    try {
      await headerAction(page, "add-payment").click();
      const dialog = page.getByTestId("payment-dialog");
      await dialog.getByRole("button", { name: "امروز" }).click();
      await fillNumber(dialog.locator("#payment-amount"), "1000");
      await expect.poll(() => dialog.getByTestId("payment-surplus").innerText()).toContain("۲۰۰");
      await page.screenshot({ path: `${S20B_SHOTS}/payment-dialog-light.png` });
      await dialog.getByTestId("save-payment").dblclick();
      await toast(page, "پرداخت با موفقیت ثبت شد").first().waitFor();
      await dialog.waitFor({ state: "detached" });
      const after = await stored(sale.id);
      expect(after.paymentData).toHaveLength(2);
      expect(after.paymentData[1]).toMatchObject({ amount: 1000, date: getTodayDate("fa") });
      expect(after.isPaid).toBe(true);
      await expect.poll(() => page.getByTestId("history-row").count()).toBe(2);
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });

  it("lists payments by business date, latest first, and keeps a bounced cheque from being collected", async () => {
    const sale = await seedSale(customer, 3000, [
      cash(100, "۱۴۰۳/۰۲/۰۵"),
      { ...chequePay(500, false, "88"), date: "1403/11/01" },
      cash(200, "1403/01/20"),
    ]);
    const cheque = (await getCheques(1, 500)).data.find((c) => c.invoiceId === sale.id);
    expect(cheque).toBeDefined();
    await updateCheque(cheque!.id, { status: "bounced" });
    expect((await getInvoiceChequeStates(sale.id)).map((s) => s.status)).toEqual(["bounced"]);
    const { page, context, errors } = await openDetail(browser, host.host, sale.id);
    try {
      await expect.poll(() => page.getByTestId("history-date").allInnerTexts()).toEqual(["۱۴۰۳/۱۱/۰۱", "۱۴۰۳/۰۲/۰۵", "۱۴۰۳/۰۱/۲۰"]);
      const row = page.getByTestId("history-row").first();
      await expect.poll(() => row.innerText()).toContain("برگشتی");
      expect(await row.getByRole("button", { name: "ثبت وصول چک" }).isDisabled()).toBe(true);
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });

  it("refuses to delete a payment whose cheque was passed on meanwhile, says why, and keeps it", async () => {
    const sale = await seedSale(customer, 1000, [chequePay(600, false, "91")]);
    const cheque = (await getCheques(1, 500)).data.find((c) => c.invoiceId === sale.id);
    expect(cheque).toBeDefined();
    const { page, context, errors } = await openDetail(browser, host.host, sale.id);
    try {
      // The page still shows the pending cheque when the register passes it on.
      const remove = page.getByTestId("history-row").first().getByRole("button", { name: "حذف پرداخت" });
      await expect.poll(() => remove.isEnabled()).toBe(true);
      expect(await transferCheque(cheque!.id, { targetPartyType: "person", targetPartyName: "گیرنده چک" })).not.toHaveProperty("error");
      await remove.click();
      await page.getByTestId("confirm-delete-payment").click();
      await toast(page, "خطا در حذف پرداخت").waitFor();
      await expect.poll(() => toast(page, "خطا در حذف پرداخت").innerText()).toContain("ابتدا واگذاری را در دفتر چک‌ها برگردانید");
      expect(await page.getByTestId("delete-payment-dialog").isVisible()).toBe(true);
      expect((await stored(sale.id)).paymentData).toHaveLength(1);
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });

  it("editing a payment of 300 on 1,000 with 900 paid allows 400 and shows 100 of credit at 500", async () => {
    const sale = await seedSale(customer, 1000, [cash(600, "۱۴۰۳/۰۵/۰۱"), cash(300, "۱۴۰۳/۰۵/۰۳")]);
    const { page, context, errors } = await openDetail(browser, host.host, sale.id);
    try {
      await page.getByTestId("history-row").first().getByRole("button", { name: "ویرایش پرداخت" }).click();
      const dialog = page.getByTestId("edit-payment-dialog");
      await expect.poll(() => dialog.getByTestId("edit-payment-figures").innerText()).toContain("۴۰۰");
      await fillNumber(dialog.locator("#edit-payment-amount"), "500");
      await expect.poll(() => dialog.getByTestId("edit-payment-excess").innerText()).toContain("۱۰۰");
      await dialog.getByTestId("save-edited-payment").click();
      await toast(page, "پرداخت با موفقیت ویرایش شد").first().waitFor();
      expect((await stored(sale.id)).paymentData.map((p) => p.amount)).toEqual([600, 500]);
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });
});

describe("instalments on the detail page", () => {
  let browser: Browser;
  let host: InvoiceHost;
  let customer: { id: string; name: string };

  beforeAll(async () => {
    browser = await launchBrowser();
    host = await startInvoiceHost();
    customer = await seedCustomer({ name: "مریم احمدی", phone: "09123334455" });
  });
  afterAll(async () => {
    await browser?.close();
    await host?.stop();
  });

  it("paying 2.5 instalments previews what is then stored", async () => {
    const sale = await seedInstalmentSale(customer, 4, 1000);
    const twin = await seedInstalmentSale(customer, 4, 1000);
    const { page, context, errors } = await openDetail(browser, host.host, sale.id);
    try {
      await page.getByTestId("pay-installment-1").click();
      const dialog = page.getByTestId("installment-payment-dialog");
      await fillNumber(dialog.locator("#installment-amount"), "2500");
      await expect
        .poll(() => dialog.getByTestId("installment-distribution").innerText())
        .toMatch(/تسویه کامل قسط ۱[\s\S]*تسویه کامل قسط ۲[\s\S]*پرداخت جزئی قسط ۳ به مبلغ ۵۰۰/);
      await page.screenshot({ path: `${S20B_SHOTS}/installment-payment-light.png` });
      await dialog.getByTestId("confirm-installment-payment").click();
      await toast(page, "پرداخت با موفقیت ثبت شد").first().waitFor();
      const after = await stored(sale.id);
      // The same payment made straight through the data layer stores the same schedule.
      await payInstallment(twin.id, String((twin.installmentData!.installments![0] as { id: string }).id), {
        amount: 2500,
        date: getTodayDate("fa"),
      });
      const expected = await stored(twin.id);
      const shape = (invoice: Invoice) =>
        (invoice.installmentData!.installments as { isPaid: boolean; paidAmount: number }[]).map((i) => [i.isPaid, i.paidAmount]);
      expect(shape(after)).toEqual([
        [true, 1000],
        [true, 1000],
        [false, 500],
        [false, 0],
      ]);
      expect(shape(after)).toEqual(shape(expected));
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });

  it("a Gregorian sale's payment date starts Gregorian", async () => {
    const sale = await seedInstalmentSale(customer, 2, 500, { dateType: "en" });
    const { page, context } = await openDetail(browser, host.host, sale.id);
    try {
      await page.getByTestId("pay-installment-1").click();
      const dialog = page.getByTestId("installment-payment-dialog");
      await expect.poll(() => dialog.locator("#installment-date").innerText()).toBe(getTodayDate("en"));
      expect(getTodayDate("en")).not.toBe(getTodayDate("fa"));
    } finally {
      await context.close();
    }
  });

  it.each([
    ["a Jalali", "fa"],
    ["a Gregorian", "en"],
  ] as const)("the early-settlement date of %s sale starts as today in its calendar", async (_kind, dateType) => {
    const sale = await seedInstalmentSale(customer, 3, 500, { dateType });
    const { page, context } = await openDetail(browser, host.host, sale.id);
    try {
      await page.getByTestId("settle-installments").click();
      const settle = page.getByTestId("settle-dialog");
      await expect.poll(() => settle.locator("#settle-date").innerText()).toBe(getTodayDate(dateType));
    } finally {
      await context.close();
    }
  });

  it("instalment 3's cheque dialog proposes instalment 1's collected cheque's payer, bank and payee", async () => {
    const sale = await seedInstalmentSale(customer, 3, 1000, {
      installments: (k) =>
        k === 0
          ? {
              isCheque: true,
              isSubmitted: true,
              isPaid: true,
              paidAmount: 1000,
              paidDate: "۱۴۰۳/۰۵/۰۵",
              cheque: chequeOf("11", { payerName: "حسن نوری", bankName: "بانک ملی", payeeName: "ورنا" }),
            }
          : k === 1
            ? {
                isCheque: true,
                isSubmitted: false,
                cheque: chequeOf("12", { payerName: "کسی دیگر", bankName: "بانک سپه", payeeName: "دیگری" }),
              }
            : {},
    });
    const { page, context, errors } = await openDetail(browser, host.host, sale.id);
    try {
      await page.getByTestId("add-installment-cheque-3").click();
      const dialog = page.getByTestId("installment-cheque-dialog");
      await expect.poll(() => dialog.locator("#installment-cheque-payer").inputValue()).toBe("حسن نوری");
      expect(await dialog.locator("#installment-cheque-bank").inputValue()).toBe("بانک ملی");
      expect(await dialog.locator("#installment-cheque-payee").inputValue()).toBe("ورنا");
      expect(await dialog.locator("#installment-cheque-number").inputValue()).toBe("");
      await page.screenshot({ path: `${S20B_SHOTS}/installment-cheque-light.png` });
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });

  it("early settlement of 12 with interest 1,200 and 5 paid: S = 700, and the group cheque with one candidate takes it alone", async () => {
    const sale = await seedInstalmentSale(customer, 12, 1000, {
      totalInterest: 1200,
      installments: (k) =>
        k < 5 ? { isPaid: true, paidAmount: 1000, paidDate: "۱۴۰۳/۰۵/۰۵" } : k < 11 ? { isCheque: true, cheque: chequeOf(`c${k}`) } : {},
    });
    const { page, context, errors } = await openDetail(browser, host.host, sale.id, "dark");
    try {
      await page.getByTestId("group-cheque").click();
      const group = page.getByTestId("group-cheque-dialog");
      await group.waitFor();
      expect(await group.getByTestId("group-cheque-choices").count()).toBe(0);
      await expect.poll(() => group.getByTestId("group-cheque-sum").innerText()).toContain("۱٬۰۰۰");
      await page.keyboard.press("Escape");
      await group.waitFor({ state: "detached" });

      await page.getByTestId("settle-installments").click();
      const settle = page.getByTestId("settle-dialog");
      await expect.poll(() => settle.getByTestId("settle-interest").innerText()).toContain("۷۰۰");
      const debt = (await stored(sale.id)).calculations.debt as number;
      await settle.getByTestId("settle-without-interest").click();
      await expect.poll(() => settle.getByTestId("settle-summary").innerText()).toContain("سود اقساط باقی‌مانده");
      await page.screenshot({ path: `${S20B_SHOTS}/settle-dark.png` });
      expect(debt).toBeGreaterThan(700);
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });
});
