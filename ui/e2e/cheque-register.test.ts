// The cheque register as a user sees it: the overdue switch and count, the actions a row offers
// and what they leave in the register, and a cheque transferred to a person and taken back.
import { copyFileSync, mkdirSync } from "node:fs";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, Page } from "playwright-core";
import {
  addCheque,
  addDaysToPersianDate,
  getCheques,
  getTodayDate,
  toPersianDigits,
  transferCheque,
  updateCheque,
  type Cheque,
} from "../data";
import { addPurchase } from "../data/purchases/addPurchase";
import { addPaymentToPurchase } from "../data/purchases/purchasePayments";
import { cashPayment, chequePayment, chequeRowsOf, line, newSupplier, purchaseDocument } from "../data/testing/chequeFixtures";
import { hostContext, launchBrowser, watchErrors } from "../testing/browser";
import { REPO_ROOT } from "../testing/host";
import { pickDate } from "./support/expenses";
import { fillNumber, SHOTS, startInvoiceHost, toast, type InvoiceHost } from "./support/invoice";
import { shotsDir } from "../testing/shots";

const today = getTodayDate("fa");
const yesterday = addDaysToPersianDate(today, -1);

async function seed(fields: Record<string, unknown>): Promise<Cheque> {
  const answer = await addCheque({ direction: "incoming", amount: 1_000_000, currency: "IRT", ...fields });
  if ("error" in answer) throw new Error(answer.error);
  return answer;
}

async function openRegister(browser: Browser, host: InvoiceHost) {
  const context = await hostContext(browser, host.host);
  const page = await context.newPage();
  await page.setViewportSize({ width: 1200, height: 800 });
  const errors = watchErrors(page);
  await page.goto(`${host.host.url}/dashboard/cheques`);
  await page.getByTestId("cheques-page").waitFor();
  return { context, page, errors };
}

async function purchaseOf(supplier: { id: string; name: string }, number: string, total: number) {
  return addPurchase({ purchaseNumber: number, supplier, currency: "IRT", items: [line(1, total)], calculations: { total } });
}

const SHOTS_OWN = shotsDir("inst22");

const rowOf = (page: Page, number: string) => page.getByTestId("cheque-row").filter({ hasText: number });

async function search(page: Page, number: string): Promise<void> {
  await page.getByTestId("cheque-search").fill(number);
  await expect.poll(() => page.getByTestId("cheque-row").count(), { timeout: 60_000 }).toBe(1);
}

describe("the cheque register", () => {
  let browser: Browser;
  let host: InvoiceHost;

  beforeAll(async () => {
    browser = await launchBrowser();
    host = await startInvoiceHost();
    await seed({ number: "1101", dueDate: yesterday, payerName: "مریم احمدی" });
    await seed({ number: "1102", dueDate: yesterday, status: "collected" });
    await seed({ number: "1103", dueDate: today });
    await seed({ number: "1104", dueDate: today, status: "bounced" });
  });
  afterAll(async () => {
    await browser?.close();
    await host?.stop();
  });

  it("lists only a pending cheque due yesterday under overdue, and counts it", async () => {
    const { page, errors, context } = await openRegister(browser, host);
    try {
      await expect.poll(() => page.getByTestId("summary-overdue").innerText()).toContain("۱");
      await expect.poll(() => page.getByTestId("cheque-row").count()).toBe(4);
      await page.screenshot({ path: `${SHOTS}/cheque-register.png`, fullPage: true });
      await page.getByLabel("فقط سررسید گذشته").click();
      await expect.poll(() => page.getByTestId("cheque-row").allInnerTexts()).toHaveLength(1);
      expect(await page.getByTestId("cheque-row").innerText()).toContain("۱۱۰۱");
      expect(await page.getByTestId("cheque-due").getAttribute("class")).toContain("text-destructive");
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });

  it("offers transfer and undo on a bounced cheque but no collect, and bounces a pending one", async () => {
    const { page, errors, context } = await openRegister(browser, host);
    try {
      await search(page, "1104");
      const bounced = rowOf(page, "۱۱۰۴");
      expect(await bounced.getByTestId("action-collect").count()).toBe(0);
      expect(await bounced.getByTestId("action-unbounce").isEnabled()).toBe(true);

      await search(page, "1103");
      await rowOf(page, "۱۱۰۳").getByTestId("action-bounce").click();
      await page.getByRole("dialog").getByRole("button", { name: "تأیید", exact: true }).click();
      await expect.poll(() => toast(page, "چک برگشتی ثبت شد").count(), { timeout: 60_000 }).toBe(1);
      const stored = (await getCheques(1, 10, { search: "1103" })).data;
      expect(stored.map((c) => c.status)).toEqual(["bounced"]);
      await expect.poll(() => rowOf(page, "۱۱۰۳").getByTestId("action-unbounce").count()).toBe(1);
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });

  it("shows a cheque transferred to a person as outgoing and transferred, and takes the transfer back", async () => {
    const incoming = await seed({ number: "1105", dueDate: today, payerName: "سعید توکلی" });
    const moved = await transferCheque(incoming.id, { targetPartyType: "person", targetPartyName: "رضا کریمی" });
    expect(moved && !("error" in moved)).toBe(true);
    const { page, errors, context } = await openRegister(browser, host);
    try {
      await search(page, "1105");
      const row = rowOf(page, "۱۱۰۵");
      const text = await row.innerText();
      expect(text).toContain("خروجی");
      expect(text).toContain("منتقل شده");
      expect(await row.getByTestId("cheque-holder").innerText()).toBe("رضا کریمی");
      expect(await row.getByTestId("action-revert").isEnabled()).toBe(true);
      await row.getByTestId("action-revert").click();
      await page.getByRole("dialog").getByRole("button", { name: "تأیید لغو" }).click();
      await expect.poll(() => toast(page, "انتقال چک لغو شد").count(), { timeout: 60_000 }).toBe(1);
      const [back] = (await getCheques(1, 10, { search: "1105" })).data;
      expect([back?.direction, back?.transferredAt ?? null]).toEqual(["incoming", null]);
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });

  it("adds a manual outgoing cheque through its dialog, marked as the business's own with its payee as holder", async () => {
    const { page, errors, context } = await openRegister(browser, host);
    try {
      await page.getByTestId("add-manual-cheque").click();
      const dialog = page.getByTestId("manual-cheque-dialog");
      await dialog.getByTestId("save-manual-cheque").click();
      await expect.poll(() => toast(page, "تاریخ سررسید چک را وارد کنید").count(), { timeout: 60_000 }).toBe(1);
      await dialog.getByRole("radio", { name: "خروجی (به کسی داده‌ام)" }).click();
      await expect.poll(() => dialog.innerText()).toContain("«چک من»");
      await dialog.locator("#manual-payeeName").fill("علی موسوی");
      await dialog.locator("#manual-number").fill("1106");
      await fillNumber(dialog.locator("#manual-cheque-amount"), "2500000");
      await page.screenshot({ path: `${SHOTS}/cheque-manual-dialog.png` });
      await pickDate(page, dialog.locator("#manual-due"), 0);
      await dialog.getByTestId("save-manual-cheque").click();
      await expect.poll(() => toast(page, "چک ثبت شد").count(), { timeout: 60_000 }).toBe(1);
      await search(page, "1106");
      const row = rowOf(page, "۱۱۰۶");
      expect(await row.innerText()).toContain("چک من");
      expect(await row.getByTestId("cheque-holder").innerText()).toBe("علی موسوی");
      const [stored] = (await getCheques(1, 10, { search: "1106" })).data;
      expect([stored?.direction, stored?.sourceType, stored?.amount, stored?.dueDate]).toEqual(["outgoing", "manual", 2_500_000, today]);
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });

  it("refuses to delete a collected cheque and deletes a manual one", async () => {
    const { page, errors, context } = await openRegister(browser, host);
    try {
      await search(page, "1102");
      expect(await rowOf(page, "۱۱۰۲").getByTestId("action-delete").isDisabled()).toBe(true);
      await search(page, "1101");
      await rowOf(page, "۱۱۰۱").getByTestId("action-delete").click();
      await page.getByRole("dialog").getByRole("button", { name: "حذف", exact: true }).click();
      await expect.poll(() => toast(page, "چک حذف شد").count(), { timeout: 60_000 }).toBe(1);
      expect((await getCheques(1, 10, { search: "1101" })).data).toEqual([]);
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });
  it("transfers through both steps to a purchase and to a supplier, and tells the refusals no_debt and currency_mismatch", async () => {
    const supplier = await newSupplier("پخش البرز");
    const emptied = await purchaseOf(supplier, "771", 3_000_000);
    const open = await purchaseOf(supplier, "772", 5_000_000);
    await seed({ number: "1201", dueDate: today, bankName: "ملت" });
    const second = await seed({ number: "1202", dueDate: today });
    await seed({ number: "1203", dueDate: today });
    const { page, errors, context } = await openRegister(browser, host);
    const dialog = page.getByTestId("cheque-transfer-dialog");
    const chooseSupplier = async () => {
      await dialog.getByLabel("جستجوی تامین‌کننده").fill(supplier.name);
      await expect.poll(() => dialog.getByRole("listbox").innerText(), { timeout: 60_000 }).toContain(supplier.name);
      await dialog.getByLabel("جستجوی تامین‌کننده").press("Enter");
      await expect.poll(() => dialog.getByTestId("transfer-chosen-supplier").innerText()).toContain(supplier.name);
    };
    const toPurchase = async (number: string, purchaseNumber: string) => {
      await search(page, number);
      await rowOf(page, toPersianDigits(number)).getByTestId("action-transfer").click();
      expect(await dialog.getByTestId("transfer-next").isDisabled()).toBe(true);
      expect(await dialog.getByTestId("transfer-missing").innerText()).toBe("یک تامین‌کننده انتخاب کنید");
      await dialog.getByTestId("transfer-target-purchase").click();
      expect(await dialog.getByTestId("transfer-missing").innerText()).toBe("ابتدا تامین‌کننده را انتخاب کنید");
      await chooseSupplier();
      await dialog
        .getByTestId("transfer-purchase")
        .filter({ hasText: toPersianDigits(purchaseNumber) })
        .click();
    };
    try {
      // Both purchases have a debt and are listed, the larger first.
      await toPurchase("1201", "771");
      expect(await dialog.getByTestId("transfer-purchase").allInnerTexts()).toEqual([
        expect.stringContaining("فاکتور ۷۷۲"),
        expect.stringContaining("فاکتور ۷۷۱"),
      ]);
      expect(await dialog.getByTestId("transfer-consequence").innerText()).toBe(
        "با تأیید انتقال، این چک دستی است و سند مبدأی تسویه نمی‌شود وصول ثبت می‌شود و مبلغ چک در فاکتور خرید شماره ۷۷۱ اِعمال و بدهی آن کاهش می‌یابد.",
      );
      await page.screenshot({ path: `${SHOTS_OWN}/transfer-step1.png` });
      await dialog.getByTestId("transfer-next").click();
      await expect.poll(() => dialog.getAttribute("data-step")).toBe("2");
      expect(await dialog.innerText()).toContain("چک شماره ۱۲۰۱ به مبلغ ۱٬۰۰۰٬۰۰۰ تومان منتقل می‌شود به " + supplier.name);
      await page.screenshot({ path: `${SHOTS_OWN}/transfer-step2.png` });
      // The purchase is settled elsewhere before the transfer is confirmed.
      await addPaymentToPurchase(emptied.id, cashPayment(3_000_000));
      await dialog.getByTestId("transfer-confirm").click();
      await expect.poll(() => toast(page, "فاکتور خرید انتخاب‌شده بدهی ندارد").count(), { timeout: 60_000 }).toBe(1);
      await page.keyboard.press("Escape");
      await dialog.waitFor({ state: "hidden" });

      // The cheque's currency changes before the transfer is confirmed.
      await toPurchase("1202", "772");
      await dialog.getByTestId("transfer-next").click();
      await updateCheque(second.id, { currency: "USD" });
      await dialog.getByTestId("transfer-confirm").click();
      await expect.poll(() => toast(page, "ارز چک با ارز فاکتور خرید یکسان نیست").count(), { timeout: 60_000 }).toBe(1);
      await page.keyboard.press("Escape");
      await dialog.waitFor({ state: "hidden" });
      expect((await getCheques(1, 10, { search: "1202" })).data.map((c) => c.transferredAt)).toEqual([null]);

      // To the supplier itself: the supplier is credited and the cheque goes out.
      await search(page, "1203");
      await rowOf(page, "۱۲۰۳").getByTestId("action-transfer").click();
      await chooseSupplier();
      expect(await dialog.getByTestId("transfer-consequence").innerText()).toContain(
        `بستانکاری تامین‌کننده «${supplier.name}» به مبلغ ۱٬۰۰۰٬۰۰۰ تومان افزایش می‌یابد`,
      );
      await dialog.getByTestId("transfer-next").click();
      await dialog.getByTestId("transfer-confirm").click();
      await expect.poll(() => toast(page, "چک منتقل شد").count(), { timeout: 60_000 }).toBe(1);
      const [moved] = (await getCheques(1, 10, { search: "1203" })).data;
      expect([moved?.direction, moved?.partyName, moved?.partyType]).toEqual(["outgoing", supplier.name, "supplier"]);
      await expect.poll(() => rowOf(page, "۱۲۰۳").getByTestId("action-transfer").isDisabled()).toBe(true);
      expect(await purchaseDocument(open.id).then((d) => d.paymentData)).toEqual([]);
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });

  it("deletes a purchase's cheque with its payment", async () => {
    const supplier = await newSupplier("بازرگانی نور");
    const purchase = await purchaseOf(supplier, "881", 900_000);
    await addPaymentToPurchase(purchase.id, chequePayment(900_000, false, "1301"));
    const [own] = await chequeRowsOf({ purchaseId: purchase.id });
    expect(own?.sourceType).toBe("purchase");
    const { page, errors, context } = await openRegister(browser, host);
    try {
      await search(page, "1301");
      await rowOf(page, "۱۳۰۱").getByTestId("action-delete").click();
      expect(await page.getByRole("dialog").innerText()).toContain("از سند مربوطه (فاکتور فروش/خرید) نیز پرداخت آن حذف خواهد شد");
      await page.getByRole("dialog").getByRole("button", { name: "حذف", exact: true }).click();
      await expect.poll(() => toast(page, "چک حذف شد").count(), { timeout: 60_000 }).toBe(1);
      expect((await purchaseDocument(purchase.id)).paymentData).toEqual([]);
      expect(await chequeRowsOf({ purchaseId: purchase.id })).toEqual([]);
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });
  it("shows a cheque's stored picture, and offers no picture action on a cheque without one", async () => {
    mkdirSync(join(host.host.appDir, "uploads"), { recursive: true });
    copyFileSync(join(REPO_ROOT, "ui", "public", "logo.png"), join(host.host.appDir, "uploads", "cheque-1401.png"));
    await seed({ number: "1401", dueDate: today, image: "uploads/cheque-1401.png" });
    const { page, errors, context } = await openRegister(browser, host);
    try {
      await search(page, "1103");
      expect(await rowOf(page, "۱۱۰۳").getByTestId("action-picture").count()).toBe(0);
      await search(page, "1401");
      await rowOf(page, "۱۴۰۱").getByTestId("action-picture").click();
      const picture = page.getByTestId("cheque-picture");
      await expect.poll(() => picture.evaluate((img: HTMLImageElement) => img.complete && img.naturalWidth > 0)).toBe(true);
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });
});
