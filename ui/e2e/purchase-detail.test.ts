// The purchase detail page as a user works it: the figures, payments with their surplus and
// bank line, a bounced cheque, the exact-number delete, and closing.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, Page } from "playwright-core";
import { addPurchase, getCheques, getPurchaseById, getSupplierBalances } from "../data";
import { updateCheque } from "../data/cheques";
import { launchBrowser } from "../testing/browser";
import { fillNumber, shoot, startInvoiceHost, toast, type InvoiceHost } from "./support/invoice";
import { cashPay, chequePay, openPurchaseScreen, seedPurchase, seedSupplier, type SeededSupplier } from "./support/purchase";

describe("the purchase detail page", () => {
  let browser: Browser;
  let host: InvoiceHost;
  let supplier: SeededSupplier;

  beforeAll(async () => {
    browser = await launchBrowser();
    host = await startInvoiceHost();
    supplier = await seedSupplier({ name: "پخش مهرگان", phone: "09121231234", secondPhone: "09351231234" });
  });
  afterAll(async () => {
    await browser?.close();
    await host?.stop();
  });

  const open = (id: string) =>
    openPurchaseScreen(browser, host.host, `/dashboard/purchases/preview?id=${encodeURIComponent(id)}`, "payment-history");

  const openPaymentDialog = async (page: Page) => {
    await page.getByTestId("payment-history").getByTestId("add-payment").click();
    const dialog = page.getByTestId("payment-dialog");
    await dialog.waitFor();
    return dialog;
  };

  it("1,000 with 400 counted and a pending cheque of 600: settled for payments, partial, debt 600", async () => {
    const purchase = await seedPurchase(supplier, 1000, [cashPay(400), chequePay(600, false, "7001")]);
    const { page, context, errors } = await open(purchase.id);
    try {
      await expect.poll(() => page.getByTestId("purchase-status").innerText()).toBe("پرداخت جزئی");
      const add = page.getByTestId("payment-history").getByTestId("add-payment");
      expect(await add.innerText()).toContain("پرداخت شده");
      expect(await add.isDisabled()).toBe(true);
      expect(await page.getByTestId("detail-debt").innerText()).toContain("۶۰۰");
      expect(await page.getByTestId("history-pending").innerText()).toContain("۶۰۰");
      expect(await page.getByTestId("history-sum").innerText()).toContain("۴۰۰");
      await page.mouse.move(0, 0);
      await shoot(page, "purchase-detail.png");
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });

  it("shows the surplus of 1,200 on 1,000, and storage keeps no debt and a credit of 200", async () => {
    const own = await seedSupplier({ name: "انبار تهران", phone: "09122342345" });
    const purchase = await seedPurchase(own, 1000);
    const { page, context } = await open(purchase.id);
    try {
      const dialog = await openPaymentDialog(page);
      await fillNumber(dialog.locator("#payment-amount"), "1200");
      await expect.poll(() => dialog.getByTestId("payment-surplus").innerText()).toContain("۲۰۰");
      await dialog.getByRole("button", { name: "امروز" }).click();
      await dialog.getByTestId("save-payment").click();
      await toast(page, "پرداخت با موفقیت ثبت شد").waitFor();
      const after = await getPurchaseById(purchase.id);
      expect(after?.calculations).toMatchObject({ debt: 0 });
      expect(after?.isPaid).toBe(true);
      expect(await getSupplierBalances(own.id)).toEqual({ IRT: -200 });
    } finally {
      await context.close();
    }
  });

  it("puts the bank line before a typed description and takes it away again", async () => {
    const bank = { holderName: "سارا مهرگان", bankName: "بانک ملت", card: "6037991234567893", iban: "", account: "" };
    const purchase = await seedPurchase(supplier, 800, [], { bankDetails: bank });
    const { page, context } = await open(purchase.id);
    try {
      const dialog = await openPaymentDialog(page);
      const description = dialog.locator("#payment-description");
      await description.fill("پیش پرداخت");
      await dialog.locator("#payment-bank-line").click();
      await expect.poll(() => description.inputValue()).toBe("اطلاعات بانکی:  سارا مهرگان -  بانک ملت - کارت 6037991234567893\nپیش پرداخت");
      await dialog.locator("#payment-bank-line").click();
      await expect.poll(() => description.inputValue()).toBe("پیش پرداخت");
    } finally {
      await context.close();
    }
  });

  it("edits a payment's amount, and the debt follows", async () => {
    const purchase = await seedPurchase(supplier, 300, [cashPay(300)]);
    const { page, context } = await open(purchase.id);
    try {
      await page.getByTestId("payment-row").getByRole("button", { name: "ویرایش پرداخت" }).click();
      const dialog = page.getByTestId("edit-payment-dialog");
      await fillNumber(dialog.locator("#edit-payment-amount"), "250");
      await dialog.getByTestId("save-edited-payment").click();
      await toast(page, "پرداخت با موفقیت ویرایش شد").waitFor();
      const after = await getPurchaseById(purchase.id);
      expect(after?.calculations).toMatchObject({ debt: 50 });
      expect(after?.isPaid).toBe(false);
    } finally {
      await context.close();
    }
  });

  it("reads a cheque the register holds as bounced «برگشتی» and offers no collection", async () => {
    const purchase = await seedPurchase(supplier, 900, [chequePay(900, false, "7002")]);
    const cheque = (await getCheques(1, 500)).data.find((c) => c.purchaseId === purchase.id);
    expect(cheque).toBeDefined();
    await updateCheque(cheque!.id, { status: "bounced" });
    const { page, context } = await open(purchase.id);
    try {
      const row = page.getByTestId("payment-row").first();
      await expect.poll(() => row.getByTestId("payment-kind").innerText()).toContain("برگشتی");
      expect(await row.getByRole("button", { name: "ثبت وصول چک" }).isDisabled()).toBe(true);
    } finally {
      await context.close();
    }
  });

  it("keeps delete disabled for «12» when the number is «012», and deletes with «012»", async () => {
    const stored = await addPurchase({
      purchaseNumber: "012",
      supplier: { id: supplier.id, name: supplier.name },
      supplierId: supplier.id,
      issueDate: "۱۴۰۳/۰۳/۰۱",
      currency: "IRT",
      items: [],
      calculations: { subtotal: 0, total: 0 },
    });
    const { page, context } = await open(stored.id);
    try {
      await page.getByRole("button", { name: "حذف فاکتور" }).click();
      const dialog = page.getByRole("dialog", { name: "حذف فاکتور خرید" });
      const confirm = dialog.getByRole("button", { name: "حذف", exact: true });
      await dialog.getByRole("textbox").fill("12");
      expect(await confirm.isDisabled()).toBe(true);
      await dialog.getByRole("textbox").fill("012");
      await confirm.click();
      await page.waitForURL((url) => url.pathname === "/dashboard/purchases");
      expect(await getPurchaseById(stored.id)).toBeNull();
    } finally {
      await context.close();
    }
  });

  it("after closing, every payment action is disabled and the close button reads «فاکتور بسته شده»", async () => {
    const purchase = await seedPurchase(supplier, 300, [cashPay(300)]);
    const { page, context, errors } = await open(purchase.id);
    try {
      expect(await page.getByRole("button", { name: "ویرایش", exact: true }).isDisabled()).toBe(true);
      await page.getByRole("button", { name: "بستن فاکتور", exact: true }).click();
      await page.getByRole("dialog", { name: "بستن فاکتور خرید" }).getByRole("button", { name: "بستن فاکتور خرید" }).click();
      await toast(page, "فاکتور خرید بسته شد").waitFor();
      await page.getByRole("button", { name: "فاکتور بسته شده" }).waitFor();
      const rows = page.getByTestId("payment-row");
      await expect.poll(() => rows.getByRole("button", { name: "حذف پرداخت" }).isDisabled()).toBe(true);
      expect(await rows.getByRole("button", { name: "ویرایش پرداخت" }).isDisabled()).toBe(true);
      expect((await getPurchaseById(purchase.id))?.isClose).toBe(true);
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });
});
