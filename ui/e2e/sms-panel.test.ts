// The text-message panel as a shop owner uses it, against the test flavour of the host with a
// loopback gateway: the debt text, the re-send guard, bulk runs with the 7-day skip, failures,
// the signature, the history and the covered account tab.
import { join } from "node:path";
import type { Browser, Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { addCustomer } from "../data/customers";
import { formatCurrency } from "../data/format";
import { adjustCustomerBalance } from "../data/ledger";
import { updateUserSettingsBatch } from "../data/settings";
import { addSmsHistory, getSmsHistory } from "../data/sms";
import { launchBrowser } from "../testing/browser";
import { PORT_WAIT_MS } from "../testing/loopbackServer";
import { seedSale } from "./support/invoiceDetail";
import { openPanel, preview, SMS_SHOTS, startSmsBench, toastWith, type PanelPage, type SmsBench } from "./support/smsPanel";

const DAY = 86_400_000;
const ago = (days: number) => new Date(Date.now() - days * DAY).toISOString();

async function customer(name: string, phones: Record<string, string>, debts: [number, string][] = []) {
  const party = await addCustomer({ id: crypto.randomUUID(), name, ...phones });
  for (const [amount, currency] of debts) await adjustCustomerBalance(party.id, amount, currency, "مانده", "۱۴۰۳/۰۱/۰۱");
  return party;
}

async function history(customerId: string, sentAt: string, fields: Record<string, unknown> = {}) {
  await addSmsHistory({
    customerId,
    templateId: "debt",
    templateTitle: "یادآوری بدهی مشتری",
    status: "sent",
    text: "قبلی",
    sentAt,
    ...fields,
  });
}

async function chooseCustomer(page: Page, search: string, name: string) {
  await page.getByRole("textbox", { name: "یک مشتری انتخاب کنید" }).fill(search);
  await page.getByRole("button", { name: new RegExp(`^${name}`) }).click();
  await page.getByTestId("sms-chosen-customer").waitFor();
}

async function template(page: Page, title: string) {
  await page.getByRole("button", { name: new RegExp(title) }).click();
}

async function sendSingle(page: Page) {
  await page.getByRole("button", { name: "ارسال پیامک", exact: true }).click();
}

const resendDialog = (page: Page) => page.getByRole("alertdialog").or(page.getByRole("dialog")).filter({ hasText: "ارسال دوباره پیامک" });

describe("the text-message panel", () => {
  let browser: Browser;
  let bench: SmsBench;
  let open: PanelPage;
  let page: Page;
  const ids: Record<string, string> = {};

  beforeAll(async () => {
    browser = await launchBrowser();
    bench = await startSmsBench(undefined, 150);
    ids.two = (
      await customer("رضا دو ارزی", { phone: "09121000001" }, [
        [5000, "IRT"],
        [12, "USD"],
      ])
    ).id;
    ids.none = (await customer("بی بدهی", { phone: "09121000002" })).id;
    ids.land = (await customer("ثابت فقط", { phone: "02188776655", localPhone: "02133445566" }, [[1000, "IRT"]])).id;
    ids.recent = (await customer("اخیر", { phone: "09121000004" }, [[2000, "IRT"]])).id;
    ids.old = (await customer("قدیمی", { phone: "09121000005" }, [[3000, "IRT"]])).id;
    ids.failed = (await customer("ناموفق قبلی", { phone: "09121000006" }, [[100, "IRT"]])).id;
    for (const n of [1, 2, 3, 4]) {
      ids[`bad${n}`] = (await customer(`خطادار ${n}`, { phone: `0912200000${n}` }, [[n * 10, "IRT"]])).id;
      bench.refuse.add(`98912200000${n}`);
    }
    await history(ids.recent!, ago(2));
    await history(ids.old!, ago(8));
    await history(ids.failed!, ago(1), { status: "failed", error: "قبلی ناموفق" });
    open = await openPanel(browser, bench.host);
    page = open.page;
  }, PORT_WAIT_MS + 300_000);
  afterAll(async () => {
    await open?.context.close();
    await browser?.close();
    await bench?.stop();
  });

  it("shows a two-currency debt joined by « و », signs with the company name, and guards a second reminder", async () => {
    expect(await page.getByText("اتصال پیامک تنظیم نشده است").count()).toBe(0);
    await chooseCustomer(page, "رضا", "رضا دو ارزی");
    const text = await preview(page).inputValue();
    expect(text).toContain(`مبلغ ${formatCurrency(5000, "IRT")} و ${formatCurrency(12, "USD")} می‌باشد.`);
    // No smsCompanyName in the settings: the company name signs.
    expect(text.endsWith("\nبا احترام فروشگاه ورنا")).toBe(true);
    await expect.poll(() => page.getByTestId("sms-counts").innerText()).toMatch(/^[۰-۹]+ کاراکتر — [۰-۹]+ پیامک$/);
    await page.screenshot({ path: join(SMS_SHOTS, "single-preview.png") });

    await sendSingle(page);
    await toastWith(page, "پیامک به رضا دو ارزی ارسال شد").waitFor();
    expect(bench.sent().at(-1)).toEqual({ to: "989121000001", text, username: "shop", password: "secret", from: "30001234" });

    // The same reminder again within 7 days asks first; cancelling sends nothing.
    const before = bench.sent().length;
    await sendSingle(page);
    await resendDialog(page).waitFor();
    expect(await resendDialog(page).innerText()).toContain("برای رضا دو ارزی امروز پیامک «یادآوری بدهی مشتری» ارسال شده است.");
    await resendDialog(page).getByRole("button", { name: "انصراف" }).click();
    await resendDialog(page).waitFor({ state: "hidden" });
    expect(bench.sent().length).toBe(before);
  });

  it("writes « - » for a customer owing nothing; an 8-day-old or a failed attempt does not ask", async () => {
    await page.getByRole("button", { name: "تغییر مشتری" }).click();
    await chooseCustomer(page, "بی بدهی", "بی بدهی");
    expect(await preview(page).inputValue()).toContain("مبلغ - می‌باشد.");

    for (const [search, name] of [
      ["قدیمی", "قدیمی"],
      ["ناموفق", "ناموفق قبلی"],
    ] as const) {
      await page.getByRole("button", { name: "تغییر مشتری" }).click();
      await chooseCustomer(page, search, name);
      const before = bench.sent().length;
      await sendSingle(page);
      await toastWith(page, `پیامک به ${name} ارسال شد`).waitFor();
      expect(bench.sent().length).toBe(before + 1);
      expect(await resendDialog(page).count()).toBe(0);
    }
  });

  it("holds back an invoice summary only for the invoice it was sent for", async () => {
    const a = await seedSale({ id: ids.none!, name: "بی بدهی" }, 1000, [], { invoiceNumber: "SMS-A", invoiceNumberOverride: "SMS-A" });
    const b = await seedSale({ id: ids.none!, name: "بی بدهی" }, 2000, [], { invoiceNumber: "SMS-B", invoiceNumberOverride: "SMS-B" });
    await history(ids.none!, ago(1), { templateId: "invoice", templateTitle: "خلاصه فاکتور", invoiceId: b.id });
    await template(page, "خلاصه فاکتور");
    const search = page.getByRole("textbox", { name: "یک فاکتور برای این قالب انتخاب کنید" });

    await search.fill("SMS-A");
    await page.getByRole("button", { name: /فاکتور SMS-A/ }).click();
    expect(await preview(page).inputValue()).toContain("فاکتور شماره SMS-A");
    let before = bench.sent().length;
    await sendSingle(page);
    await toastWith(page, "پیامک به بی بدهی ارسال شد").first().waitFor();
    await expect.poll(() => bench.sent().length).toBe(before + 1);
    expect(await resendDialog(page).count()).toBe(0);

    await page.getByRole("button", { name: "تغییر فاکتور" }).click();
    await search.fill("SMS-B");
    await page.getByRole("button", { name: /فاکتور SMS-B/ }).click();
    before = bench.sent().length;
    await sendSingle(page);
    await resendDialog(page).waitFor();
    await resendDialog(page).getByRole("button", { name: "ارسال دوباره" }).click();
    await expect.poll(() => bench.sent().length).toBe(before + 1);
    // The seeded row for B, and one sent row for each invoice.
    const invoiceRows = async () =>
      (await getSmsHistory(1, 200, "")).data
        .filter((r) => r.templateId === "invoice" && r.status === "sent")
        .map((r) => r.invoiceId)
        .sort();
    await expect.poll(invoiceRows).toEqual([a.id, b.id, b.id].sort());
  });

  it("thanks for a payment of an invoice chosen from the customer's list", async () => {
    await template(page, "تشکر از پرداخت");
    await chooseCustomer(page, "بی بدهی", "بی بدهی");
    await sendSingle(page);
    await toastWith(page, "یک فاکتور برای این قالب انتخاب کنید").waitFor();
    await page.getByRole("button", { name: /فاکتور SMS-A/ }).click();
    await page.getByTestId("sms-chosen-invoice").waitFor();
    expect(await preview(page).inputValue()).toContain(
      `پرداخت شما به مبلغ ${formatCurrency(0, "IRT")} بابت فاکتور شماره SMS-A دریافت گردید.`,
    );
    await page.getByRole("button", { name: "تغییر فاکتور" }).click();
    await page.getByRole("button", { name: /فاکتور SMS-B/ }).waitFor();
  });

  it("in bulk, leaves out recent debtors while the box is ticked, sends them again unticked, and skips landlines", async () => {
    await template(page, "یادآوری بدهی مشتری");
    await page.getByRole("radio", { name: "ارسال گروهی" }).click();
    for (const name of ["ثابت فقط", "اخیر", "قدیمی"]) await page.getByRole("checkbox", { name }).click();
    const bulkButton = page.getByRole("button", { name: /^ارسال گروهی \(/ });
    expect(await bulkButton.innerText()).toBe("ارسال گروهی (۲)");
    // "قدیمی" got a reminder in the single-mode test above, so both valid recipients are recent now.
    await bulkButton.click();
    const dialog = page.getByRole("dialog", { name: "ارسال پیامک گروهی" });
    await dialog.getByText("۲ نفر در ۷ روز گذشته پیامک دریافت کرده‌اند و از این ارسال کنار گذاشته می‌شوند.").waitFor();
    expect(await dialog.getByRole("checkbox").getAttribute("aria-checked")).toBe("true");
    expect(await dialog.innerText()).toContain("برای ۰ مشتری ارسال می‌شود و ۱ نفر بدون شماره معتبر ارسال نمی‌شوند");
    expect(await dialog.getByRole("button", { name: "ارسال", exact: true }).isDisabled()).toBe(true);
    await page.screenshot({ path: join(SMS_SHOTS, "bulk-confirm-ticked.png") });

    // Unticked, both recent debtors get it again; the landline never does.
    await dialog.getByRole("checkbox").click();
    await dialog.getByText("؛ در صورت ادامه دوباره پیامک می‌گیرند.", { exact: false }).waitFor();
    expect(await dialog.innerText()).toContain("برای ۲ مشتری ارسال می‌شود");
    await page.screenshot({ path: join(SMS_SHOTS, "bulk-confirm.png") });
    const before = bench.sent().length;
    const release = bench.holdAnswers();
    await dialog.getByRole("button", { name: "ارسال", exact: true }).click();
    await page.getByTestId("sms-progress").waitFor();
    await page.screenshot({ path: join(SMS_SHOTS, "bulk-progress.png") });
    release();
    await toastWith(page, "پیامک گروهی برای ۲ مشتری ارسال شد").waitFor();
    expect(
      bench
        .sent()
        .slice(before)
        .map((m) => m.to),
    ).toEqual(["989121000004", "989121000005"]);
    const rows = (await getSmsHistory(1, 200, "")).data;
    expect(rows.filter((r) => r.customerId === ids.land)).toEqual([]);
    const bulkRows = rows.filter((r) => r.customerId === ids.recent && r.text !== "قبلی");
    expect(bulkRows.map((r) => [r.templateId, r.templateTitle, r.status])).toEqual([["debt", "یادآوری بدهی مشتری", "sent"]]);
    expect(bulkRows[0]!.text).toContain(`مشتری گرامی اخیر،\nبدهی شما تا تاریخ`);

    // The skip box stays as left for the visit; ticked again, the next run leaves both out.
    await page.getByRole("checkbox", { name: "ثابت فقط" }).click();
    await bulkButton.click();
    await dialog.getByRole("checkbox").click();
    await dialog.getByText("۲ نفر در ۷ روز گذشته پیامک دریافت کرده‌اند و از این ارسال کنار گذاشته می‌شوند.").waitFor();
    await dialog.getByRole("button", { name: "انصراف" }).click();
  });

  it("summarises failures with the first three names, and records each failed attempt", async () => {
    await page.getByRole("button", { name: "لغو انتخاب" }).click();
    await page.getByRole("textbox", { name: /جست‌وجو در بدهکاران/ }).fill("خطادار");
    await page.getByRole("button", { name: /^انتخاب همه \(/ }).click();
    await page.getByRole("button", { name: "ارسال گروهی (۴)" }).click();
    const dialog = page.getByRole("dialog", { name: "ارسال پیامک گروهی" });
    await dialog.getByText("برای ۴ مشتری ارسال می‌شود", { exact: false }).waitFor();
    await dialog.getByRole("button", { name: "ارسال", exact: true }).click();
    await toastWith(page, "ارسال گروهی: ۰ موفق، ۴ ناموفق (خطادار 1، خطادار 2، خطادار 3، ...)").waitFor();
    const failed = (await getSmsHistory(1, 200, "خطادار")).data;
    expect(failed.map((r) => [r.status, r.templateId, r.error])).toEqual(
      Array.from({ length: 4 }, () => ["failed", "debt", "ارسال ناموفق: شماره در فهرست سیاه است"]),
    );
  });

  it("removes the signature line when the business name is cleared, and keeps it cleared", async () => {
    await page.getByRole("radio", { name: "ارسال تکی" }).click();
    await chooseCustomer(page, "رضا", "رضا دو ارزی");
    await page.getByRole("button", { name: "حذف", exact: true }).click();
    await expect.poll(() => preview(page).inputValue()).not.toContain("با احترام");
    await expect.poll(() => bench.settingsFile().smsCompanyName).toBe("");
    await page.locator("#sms-signature").fill("  بازرگانی نو ");
    await page.locator("#sms-name").focus();
    await expect.poll(() => bench.settingsFile().smsCompanyName).toBe("بازرگانی نو");
    expect((await preview(page).inputValue()).endsWith("\nبا احترام   بازرگانی نو ")).toBe(true);
  });

  it("lists, filters and clears the history; the account tab is covered", async () => {
    await page.getByRole("tab", { name: "تاریخچه" }).click();
    const rows = page.getByTestId("sms-history-row");
    await expect.poll(() => rows.count()).toBeGreaterThan(5);
    expect(await page.getByText("ناموفق", { exact: true }).count()).toBeGreaterThan(0);
    await page.screenshot({ path: join(SMS_SHOTS, "history.png") });
    await page.getByRole("textbox", { name: /جست‌وجو در تاریخچه/ }).fill("فهرست سیاه");
    await expect.poll(() => rows.count()).toBe(0);
    await page.getByRole("textbox", { name: /جست‌وجو در تاریخچه/ }).fill("خطادار 2");
    await expect.poll(() => rows.count()).toBe(1);
    await page.getByRole("textbox", { name: /جست‌وجو در تاریخچه/ }).fill("zzz");
    await page.getByText("موردی یافت نشد").waitFor();

    await page.getByRole("button", { name: "پاک کردن" }).click();
    const ask = page.getByRole("dialog").or(page.getByRole("alertdialog")).filter({ hasText: "پاک کردن تاریخچه پیامک" });
    await ask.getByRole("button", { name: "پاک کردن" }).click();
    await toastWith(page, "تاریخچه پیامک‌ها پاک شد").waitFor();
    await page.getByText("هنوز پیامکی ارسال نشده است").waitFor();
    expect((await getSmsHistory(1, 10, "")).totalCount).toBe(0);

    await page.getByRole("tab", { name: "تنظیمات" }).click();
    await page.getByTestId("sms-account-cover").waitFor();
    expect(await page.getByTestId("sms-account-cover").innerText()).toBe("به‌زودی");
    await page.screenshot({ path: join(SMS_SHOTS, "account-covered.png") });
    // The failed bulk messages are logged, as they should be; nothing else is.
    expect(open.errors.filter((e) => !e.startsWith("Bulk SMS error:"))).toEqual([]);
  });

  it("marks an account that is not set up, and sends nothing until it is", async () => {
    await updateUserSettingsBatch({ smsSender: "" });
    await page.reload();
    await page.getByText("اتصال پیامک تنظیم نشده است").waitFor();
    await chooseCustomer(page, "رضا", "رضا دو ارزی");
    const before = bench.sent().length;
    await sendSingle(page);
    await toastWith(page, "ابتدا تنظیمات اتصال پنل پیامک را ذخیره کنید").waitFor();
    await page.getByTestId("sms-account-cover").waitFor();
    expect(await page.getByRole("tab", { name: "تنظیمات" }).getAttribute("aria-selected")).toBe("true");
    expect(bench.sent().length).toBe(before);
  });
});
