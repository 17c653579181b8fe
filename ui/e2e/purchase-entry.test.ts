// Recording and editing purchases as a user does, and what the database holds afterwards.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, Page } from "playwright-core";
import {
  getPurchaseById,
  getPurchasesPaginated,
  getSupplierBalances,
  getSupplierLedger,
  updatePaymentFromPurchase,
  type Purchase,
} from "../data";
import { launchBrowser } from "../testing/browser";
import { fillNumber, line, shoot, startInvoiceHost, toast, typeDescription, type InvoiceHost } from "./support/invoice";
import {
  chequePay,
  createSupplierFromPicker,
  openPurchaseScreen,
  pickSupplier,
  seedPurchase,
  seedSupplier,
  type SeededSupplier,
} from "./support/purchase";

const PROBLEMS_TITLE = "لطفاً موارد زیر را بررسی کنید:";

async function stored(id: string): Promise<Purchase> {
  const purchase = await getPurchaseById(id);
  if (!purchase) throw new Error(`no purchase ${id}`);
  return purchase;
}

/** One line of the given description, quantity 1 and unit price. */
async function fillLine(page: Page, description: string, price: string): Promise<void> {
  await typeDescription(page, 0, description);
  await fillNumber(line(page, 0).getByLabel(/^قیمت واحد ردیف/), price);
}

async function landedId(page: Page): Promise<string> {
  await page.waitForURL((url) => url.pathname === "/dashboard/purchases/preview");
  const id = new URL(page.url()).searchParams.get("id");
  if (!id) throw new Error("no id in the preview address");
  return id;
}

const openNew = (browser: Browser, host: InvoiceHost, query = "") =>
  openPurchaseScreen(browser, host.host, `/dashboard/purchases/new${query}`, "new-purchase");
const openEdit = (browser: Browser, host: InvoiceHost, id: string) =>
  openPurchaseScreen(browser, host.host, `/dashboard/purchases/edit?id=${encodeURIComponent(id)}`, "save-purchase");

describe("recording a purchase", () => {
  let browser: Browser;
  let host: InvoiceHost;
  let plain: SeededSupplier;
  let creditor: SeededSupplier;
  let banked: SeededSupplier;

  beforeAll(async () => {
    browser = await launchBrowser();
    host = await startInvoiceHost({ purchaseNumbering: 6 });
    plain = await seedSupplier({ name: "پخش البرز", phone: "09121110000" });
    // Below 0: the supplier holds 500 in the business's favour.
    creditor = await seedSupplier({ name: "بازرگانی کوثر", phone: "09122220000" }, -500);
    banked = await seedSupplier({
      name: "صنایع آرین",
      phone: "09123330000",
      holderName: "رضا آرین",
      bankName: "بانک ملی",
      card: "6037991234567893",
      iban: "IR050170000000123456789012",
      account: "",
    });
  });
  afterAll(async () => {
    await browser?.close();
    await host?.stop();
  });

  it("collects every problem into one warning in order and saves nothing", async () => {
    const { page, context } = await openNew(browser, host);
    try {
      expect(await page.getByTestId("header-number").innerText()).toBe("(شماره: ۷)");
      await typeDescription(page, 0, "پیچ");
      await page.getByRole("button", { name: "پاک کردن تاریخ" }).click();
      await fillNumber(line(page, 0).getByLabel(/^تعداد ردیف/), "0");
      await page.getByTestId("save-purchase").click();
      const warning = toast(page, PROBLEMS_TITLE);
      await warning.waitFor();
      expect(await warning.getByTestId("form-problems").locator("span").allInnerTexts()).toEqual([
        "• انتخاب تامین‌کننده الزامی است",
        "• تاریخ صدور الزامیست",
        "• تعداد آیتم ۱ باید بیشتر از صفر باشد",
        "• قیمت واحد آیتم ۱ باید بیشتر از صفر باشد",
      ]);
      expect(new URL(page.url()).pathname).toBe("/dashboard/purchases/new");
    } finally {
      await context.close();
    }
  });

  it("settles at issue: one payment of 1,200 and the ledger's +1,200 and -1,200", async () => {
    const { page, context, errors } = await openNew(browser, host);
    try {
      await pickSupplier(page, "البرز", plain.name);
      await fillLine(page, "لوله", "1200");
      const paid = page.locator("#paid-at-issue");
      // The switch is offered once the total is above 0.
      await expect.poll(() => paid.isDisabled()).toBe(false);
      await paid.click();
      await expect.poll(() => paid.getAttribute("aria-checked")).toBe("true");
      await page.getByTestId("save-purchase").click();
      const purchase = await stored(await landedId(page));
      expect(purchase.isPaid).toBe(true);
      expect(purchase.paymentData).toHaveLength(1);
      expect(purchase.paymentData[0]).toMatchObject({ description: "تسویه هنگام صدور", amount: 1200, date: purchase.issueDate });
      expect(purchase.paidDate).toBe(purchase.issueDate);
      const ledger = await getSupplierLedger(plain.id);
      expect(
        ledger
          .filter((row) => row.reference_id === purchase.id)
          .map((row) => row.amount)
          .sort(),
      ).toEqual([-1200, 1200]);
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });

  it("previews a supplier credit of 500 and storage applies it", async () => {
    const { page, context } = await openNew(browser, host);
    try {
      await pickSupplier(page, "کوثر", creditor.name);
      await expect.poll(() => page.getByTestId("supplier-balance").innerText()).toContain("اعتبار شما:");
      await fillLine(page, "سیمان", "1000");
      await expect.poll(() => page.getByTestId("totals-credit").isVisible()).toBe(true);
      await expect.poll(() => page.getByTestId("totals-payable").innerText()).toContain("۵۰۰");
      await page.getByTestId("save-purchase").click();
      const purchase = await stored(await landedId(page));
      expect(purchase.calculations).toMatchObject({ total: 1000, debt: 500 });
      expect(await getSupplierBalances(creditor.id)).toEqual({ IRT: 500 });
    } finally {
      await context.close();
    }
  });

  it("shows no balance for a settled supplier and empties the dates when the calendar changes", async () => {
    const { page, context } = await openNew(browser, host);
    try {
      await pickSupplier(page, "آرین", banked.name);
      await expect.poll(() => page.getByTestId("supplier-selector-value").innerText()).toContain(banked.name);
      expect(await page.getByTestId("supplier-balance").count()).toBe(0);
      const issueDate = page.locator("#issue-date");
      expect(await issueDate.innerText()).toMatch(/^۱۴[۰-۹]{2}\/[۰-۹]{2}\/[۰-۹]{2}$/u);
      await page.getByLabel("فرمت تاریخ").click();
      await page.getByRole("option", { name: /میلادی/ }).click();
      await expect.poll(() => issueDate.innerText()).not.toMatch(/[۰-۹]/u);
      await fillLine(page, "آهن", "300");
      await page.keyboard.press("Control+s");
      const warning = toast(page, PROBLEMS_TITLE);
      await warning.waitFor();
      expect(await warning.getByTestId("form-problems").locator("span").allInnerTexts()).toEqual(["• تاریخ صدور الزامیست"]);
    } finally {
      await context.close();
    }
  });

  it("fills the bank block from the profile, empties it for a supplier without bank fields, and saves it", async () => {
    const { page, context } = await openNew(browser, host);
    try {
      const block = page.getByTestId("supplier-bank-details");
      await pickSupplier(page, "آرین", banked.name);
      await expect.poll(() => block.getByLabel("صاحب حساب").inputValue()).toBe("رضا آرین");
      await block.getByTestId("bank-from-profile").waitFor();
      await pickSupplier(page, "البرز", plain.name);
      await expect.poll(() => block.getByLabel("صاحب حساب").count()).toBe(0);
      await block.getByRole("button", { name: "ورود دستی اطلاعات بانکی" }).waitFor();
      await pickSupplier(page, "آرین", banked.name);
      await expect.poll(() => block.getByLabel("شماره کارت").inputValue()).toBe("6037991234567893");
      await fillLine(page, "آجر", "800");
      await page.mouse.move(0, 0);
      await shoot(page, "purchase-form.png");
      await page.getByTestId("save-purchase").click();
      const purchase = await stored(await landedId(page));
      expect(purchase.bankDetails).toEqual({
        holderName: "رضا آرین",
        bankName: "بانک ملی",
        card: "6037991234567893",
        iban: "IR050170000000123456789012",
        account: "",
      });
    } finally {
      await context.close();
    }
  });

  it("saves once when Ctrl+S is pressed twice", async () => {
    const solo = await seedSupplier({ name: "تک‌فروش ساوه", phone: "09124440000" });
    const { page, context } = await openNew(browser, host, `?supplierId=${encodeURIComponent(solo.id)}`);
    try {
      await expect.poll(() => page.getByTestId("supplier-selector-value").innerText()).toContain(solo.name);
      await fillLine(page, "گچ", "100");
      await page.keyboard.press("Control+s");
      await page.keyboard.press("Control+s");
      await landedId(page);
      await expect.poll(async () => (await getPurchasesPaginated(1, 30, solo.name)).totalCount).toBe(1);
    } finally {
      await context.close();
    }
  });
});

describe("editing a purchase", () => {
  let browser: Browser;
  let host: InvoiceHost;
  let supplier: SeededSupplier;

  beforeAll(async () => {
    browser = await launchBrowser();
    host = await startInvoiceHost();
    supplier = await seedSupplier({
      name: "توزیع پارس",
      phone: "09125550000",
      holderName: "پروفایل پارس",
      bankName: "بانک سپه",
      card: "",
      iban: "",
      account: "111",
    });
  });
  afterAll(async () => {
    await browser?.close();
    await host?.stop();
  });

  const save = async (page: Page, id: string) => {
    await page.getByTestId("save-purchase").click();
    await toast(page, "فاکتور خرید با موفقیت ویرایش و ذخیره شد").first().waitFor();
    await page.waitForURL((url) => url.pathname === "/dashboard/purchases/preview" && url.searchParams.get("id") === id);
  };

  it("leaves a purchase paid only by a pending cheque unpaid until the cheque is collected", async () => {
    const cheque = chequePay(1000, false, "5501");
    const purchase = await seedPurchase(supplier, 1000, [cheque]);
    let opened = await openEdit(browser, host, purchase.id);
    try {
      await save(opened.page, purchase.id);
      const after = await stored(purchase.id);
      expect(after).toMatchObject({ isPaid: false, paidDate: null });
      expect(after.calculations).toMatchObject({ total: 1000, actualPaid: 0, debt: 1000 });
    } finally {
      await opened.context.close();
    }
    await updatePaymentFromPurchase(purchase.id, cheque.id, { isSubmitted: true });
    opened = await openEdit(browser, host, purchase.id);
    try {
      await save(opened.page, purchase.id);
      const after = await stored(purchase.id);
      expect(after).toMatchObject({ isPaid: true, paidDate: cheque.date });
      expect(after.calculations).toMatchObject({ actualPaid: 1000, debt: 0 });
    } finally {
      await opened.context.close();
    }
  });

  it("keeps the purchase's own bank details, and a supplier made from the picker keeps the edits", async () => {
    const own = { holderName: "صاحب فاکتور", bankName: "بانک ملت", card: "", iban: "", account: "222" };
    const purchase = await seedPurchase(supplier, 400, [], { bankDetails: own });
    const { page, context, errors } = await openEdit(browser, host, purchase.id);
    try {
      const block = page.getByTestId("supplier-bank-details");
      await expect.poll(() => block.getByLabel("صاحب حساب").inputValue()).toBe("صاحب فاکتور");
      const tax = page.getByLabel("نرخ مالیات");
      await fillNumber(tax, "9");
      // Adding the supplier announces a change; the form must not be read again over the edits.
      await createSupplierFromPicker(page, "کارگاه نوین", "09126660000");
      await expect.poll(() => page.getByTestId("supplier-selector-value").innerText()).toContain("کارگاه نوین");
      expect(await tax.inputValue()).toBe("۹");
      await save(page, purchase.id);
      const after = await stored(purchase.id);
      expect(after.taxRate).toBe(9);
      expect((after.supplier as { name?: string }).name).toBe("کارگاه نوین");
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });

  it("keeps stored bank details when saved unchanged", async () => {
    const own = { holderName: "صاحب فاکتور", bankName: "بانک ملت", card: "", iban: "", account: "222" };
    const purchase = await seedPurchase(supplier, 400, [], { bankDetails: own });
    const { page, context } = await openEdit(browser, host, purchase.id);
    try {
      await page.getByTestId("supplier-bank-details").getByLabel("صاحب حساب").waitFor();
      await save(page, purchase.id);
      expect((await stored(purchase.id)).bankDetails).toEqual(own);
    } finally {
      await context.close();
    }
  });
});
