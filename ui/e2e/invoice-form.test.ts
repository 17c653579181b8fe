// The new invoice form as the user fills it: live totals, the number fields, the collected
// warning, the draft, the calendar, the line editor's rules and the keys.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, Page, Request } from "playwright-core";
import { getInvoicesTotal } from "../data";
import { animationsEnded, framesDrawn, launchBrowser } from "../testing/browser";
import {
  closeSheet,
  fillNumber,
  line,
  lineRows,
  openCatalogue,
  openInvoicePage,
  pickCustomer,
  seedCatalogue,
  seedCustomer,
  shoot,
  startInvoiceHost,
  toast,
  typeDescription,
  type InvoiceHost,
} from "./support/invoice";

const PROBLEMS_TITLE = "لطفاً موارد زیر را بررسی کنید:";

async function draftOf(
  page: Page,
): Promise<{ items?: { description: string; quantity: unknown; orgId?: string | null }[]; notes?: string } | null> {
  return JSON.parse((await page.evaluate(() => window.localStorage.getItem("invoiceData"))) ?? "null");
}

async function descriptions(page: Page): Promise<string[]> {
  return page.getByTestId("line-description").allInnerTexts();
}

/** Two lines with a line discount each, a document discount of 10 % and tax of 9 %. */
async function fillSample(page: Page): Promise<void> {
  await pickCustomer(page, "مریم", "مریم احمدی");
  await typeDescription(page, 0, "کالای سفارشی");
  const first = line(page, 0);
  await fillNumber(first.getByLabel(/^تعداد ردیف/), "۲");
  // Persian digits and "k" for thousands.
  await fillNumber(first.getByLabel(/^قیمت واحد ردیف/), "۱۵k");
  await first.getByRole("radio", { name: "تخفیف درصدی" }).click();
  await fillNumber(first.getByLabel(/^تخفیف ردیف/), "10");

  const sheet = await openCatalogue(page);
  await sheet.getByRole("button", { name: /خودکار آبی/ }).click();
  await closeSheet(page);
  await fillNumber(line(page, 1).getByLabel(/^تخفیف ردیف/), "2k");

  const totals = page.getByTestId("totals-card");
  await totals.getByRole("radio", { name: "تخفیف درصدی" }).click();
  await fillNumber(totals.getByRole("textbox", { name: "تخفیف فاکتور" }), "10");
  await fillNumber(totals.getByLabel("نرخ مالیات"), "9");
}

describe("the new invoice form", () => {
  let browser: Browser;
  let host: InvoiceHost;
  let morteza: { id: string; name: string };

  beforeAll(async () => {
    browser = await launchBrowser();
    host = await startInvoiceHost();
    await seedCatalogue();
    await seedCustomer({ name: "مریم احمدی", phone: "09121234567" }, 100);
    morteza = await seedCustomer({ name: "مرتضی رضایی", phone: "09127654321" });
  });
  afterAll(async () => {
    await browser?.close();
    await host?.stop();
  });

  it("shows live totals with line discounts, a document discount and 9 % tax", async () => {
    const { page, errors, context } = await openInvoicePage(browser, host.host, { theme: "dark" });
    try {
      await fillSample(page);
      const first = line(page, 0);
      expect(await first.getByLabel(/^تعداد ردیف/).inputValue()).toBe("۲");
      expect(await first.getByLabel(/^قیمت واحد ردیف/).inputValue()).toBe("۱۵٬۰۰۰");
      expect((await first.getByTestId("line-total").innerText()).split("\n")).toEqual(["۳۰٬۰۰۰ تومان", "۲۷٬۰۰۰ تومان"]);
      expect(await first.getByTestId("line-discount").innerText()).toBe("-۳٬۰۰۰ تومان");
      expect(
        await line(page, 1)
          .getByLabel(/^تخفیف ردیف/)
          .inputValue(),
      ).toBe("۲٬۰۰۰");

      // 30,000 + 15,000; lines' discounts 3,000 + 2,000; 10 % of 40,000; 9 % of 36,000.
      const text = (id: string) => page.getByTestId(id).innerText();
      expect(await text("totals-subtotal")).toContain("۴۵٬۰۰۰ تومان");
      expect(await text("totals-item-discounts")).toContain("-۵٬۰۰۰ تومان");
      expect(await text("totals-discount")).toContain("(۴٬۰۰۰ تومان)");
      expect(await text("totals-tax")).toContain("(۳٬۲۴۰ تومان)");
      // The customer's credit of 100 is used by the invoice.
      expect(await text("totals-credit-used")).toContain("-۱۰۰ تومان");
      expect(await text("totals-payable")).toContain("۳۹٬۱۴۰ تومان");
      await page.mouse.move(0, 0);
      await shoot(page, "invoice-form-dark.png");

      // A percentage is kept at 100 at most; an amount at 0 at least (no minus sign).
      await fillNumber(first.getByLabel(/^تخفیف ردیف/), "150");
      await expect.poll(() => first.getByLabel(/^تخفیف ردیف/).inputValue()).toBe("۱۰۰");
      expect((await first.getByTestId("line-total").innerText()).split("\n")).toEqual(["۳۰٬۰۰۰ تومان", "۰ تومان"]);
      await fillNumber(line(page, 1).getByLabel(/^تخفیف ردیف/), "-5");
      expect(
        await line(page, 1)
          .getByLabel(/^تخفیف ردیف/)
          .inputValue(),
      ).toBe("۵");

      // The paid-at-issue switch hides the credit and shows the whole total as paid.
      await page.getByRole("switch", { name: "تسویه شده؟" }).click();
      expect(await page.getByTestId("totals-credit-used").count()).toBe(0);
      expect(await text("totals-paid")).toContain("تومان");
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });

  it("looks right in a light theme", async () => {
    const { page, errors, context } = await openInvoicePage(browser, host.host, { theme: "light" });
    try {
      expect(await page.evaluate(() => document.documentElement.className)).toContain("light");
      await fillSample(page);
      await page.mouse.move(0, 0);
      await shoot(page, "invoice-form-light.png");
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });

  it("collects every problem into one warning and saves nothing", async () => {
    const before = await getInvoicesTotal();
    const { page, context } = await openInvoicePage(browser, host.host, { theme: "light" });
    try {
      await page.getByRole("button", { name: "پاک کردن تاریخ" }).click();
      await line(page, 0).getByRole("button", { name: "کاهش" }).click();
      expect(
        await line(page, 0)
          .getByLabel(/^تعداد ردیف/)
          .inputValue(),
      ).toBe("۰");
      await expect.poll(() => line(page, 0).getByRole("button", { name: "کاهش" }).isDisabled()).toBe(true);
      await page.getByRole("button", { name: "ثبت فاکتور" }).click();
      const warning = toast(page, PROBLEMS_TITLE);
      await warning.waitFor();
      expect(await warning.getByTestId("form-problems").locator("span").allInnerTexts()).toEqual([
        "• انتخاب مشتری الزامی است",
        "• تاریخ صدور الزامیست",
        "• شرح آیتم ۱ الزامی است",
        "• تعداد آیتم ۱ باید بیشتر از صفر باشد",
      ]);
      await page.getByTestId("header-number").waitFor();
      await page.mouse.move(0, 0);
      await animationsEnded(page.locator("body")); // the toast's entrance
      await shoot(page, "invoice-warning.png");
      expect(new URL(page.url()).pathname).toBe("/dashboard/invoice");
      expect(await getInvoicesTotal()).toBe(before);
    } finally {
      await context.close();
    }
  });

  it("keeps a draft across a reload, ignores one whose first line has no description, and resets", async () => {
    const { page, errors, context } = await openInvoicePage(browser, host.host);
    try {
      await typeDescription(page, 0, "پیش‌نویس");
      await page.getByLabel("یادداشت فاکتور").fill("گارانتی یک ساله");
      await page.reload();
      await page.getByTestId("new-invoice").waitFor();
      await toast(page, "پیش‌نویس فاکتور قبلی بازیابی شد").waitFor();
      expect(await descriptions(page)).toEqual(["پیش‌نویس"]);
      expect(await page.getByLabel("یادداشت فاکتور").inputValue()).toBe("گارانتی یک ساله");

      await page.evaluate(() => {
        const draft = JSON.parse(window.localStorage.getItem("invoiceData")!);
        draft.items = [
          { ...draft.items[0], description: "" },
          { ...draft.items[0], id: "second", description: "دوم" },
        ];
        window.localStorage.setItem("invoiceData", JSON.stringify(draft));
      });
      await page.reload();
      await page.getByTestId("new-invoice").waitFor();
      expect(await descriptions(page)).toEqual(["جستجو و انتخاب کالا..."]);
      expect(await page.getByLabel("یادداشت فاکتور").inputValue()).toBe("");

      await typeDescription(page, 0, "برای بازنشانی");
      await page.getByRole("button", { name: "بازنشانی", exact: true }).click();
      await toast(page, "بازنشانی فاکتور").getByRole("button", { name: "بازنشانی کن" }).click();
      await toast(page, "فاکتور به حالت پیش‌فرض بازنشانی شد").waitFor();
      expect(await descriptions(page)).toEqual(["جستجو و انتخاب کالا..."]);
      expect(await draftOf(page)).toBeNull();
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });

  it("empties the dates when the calendar changes, so the issue date must be picked again", async () => {
    const { page, context } = await openInvoicePage(browser, host.host);
    try {
      const issueDate = page.locator("#issue-date");
      expect(await issueDate.innerText()).toMatch(/^۱۴[۰-۹]{2}\/[۰-۹]{2}\/[۰-۹]{2}$/u);
      await page.getByLabel("فرمت تاریخ").click();
      await page.getByRole("option", { name: /میلادی/ }).click();
      await expect.poll(() => issueDate.innerText()).toBe("تاریخ صدور");
      await pickCustomer(page, "مریم", "مریم احمدی");
      await typeDescription(page, 0, "کالا");
      await page.keyboard.press("Control+s");
      const warning = toast(page, PROBLEMS_TITLE);
      await warning.waitFor();
      expect(await warning.getByTestId("form-problems").locator("span").allInnerTexts()).toEqual(["• تاریخ صدور الزامیست"]);
    } finally {
      await context.close();
    }
  });

  it("merges catalogue picks, duplicates, reorders by dragging and never removes the last line", async () => {
    const { page, errors, context } = await openInvoicePage(browser, host.host);
    try {
      expect(await line(page, 0).getByRole("button", { name: "حذف ردیف" }).isDisabled()).toBe(true);
      // A typed line named like a catalogue item takes the pick, and stays unlinked. The search
      // offers no typed text that names an item exactly, so the line comes from a draft.
      await page.evaluate(() =>
        window.localStorage.setItem(
          "invoiceData",
          JSON.stringify({ items: [{ id: "typed", description: "خودکار آبی", quantity: 1, unitPrice: 0, unit: "عدد" }] }),
        ),
      );
      await page.reload();
      await page.getByTestId("new-invoice").waitFor();
      expect(await descriptions(page)).toEqual(["خودکار آبی"]);
      const sheet = await openCatalogue(page);
      await sheet.getByRole("button", { name: /خودکار آبی/ }).click();
      await sheet.getByRole("button", { name: /دفتر صد برگ/ }).click();
      await closeSheet(page);
      expect(await descriptions(page)).toEqual(["خودکار آبی", "دفتر صد برگ"]);
      expect(
        await line(page, 0)
          .getByLabel(/^تعداد ردیف/)
          .inputValue(),
      ).toBe("۲");
      const draft = await draftOf(page);
      expect(draft?.items?.[0]?.orgId ?? null).toBeNull();
      expect(draft?.items?.[1]?.orgId).toEqual(expect.any(String));

      // Ctrl+Q adds a line under a Persian layout too, where the Q key types "ض".
      await page.evaluate(() =>
        window.dispatchEvent(new KeyboardEvent("keydown", { key: "ض", code: "KeyQ", ctrlKey: true, bubbles: true })),
      );
      await expect.poll(() => lineRows(page).count()).toBe(3);
      await typeDescription(page, 2, "سوم");
      await line(page, 1).getByRole("button", { name: "کپی ردیف" }).click();
      expect(await descriptions(page)).toEqual(["خودکار آبی", "دفتر صد برگ", "دفتر صد برگ", "سوم"]);
      expect(await page.getByTestId("line-number").allInnerTexts()).toEqual(["۱", "۲", "۳", "۴"]);

      // Extra texts under a line.
      await line(page, 3).getByRole("button", { name: "توضیحات تکمیلی" }).click();
      await page.getByRole("button", { name: "افزودن توضیحات جدید" }).click();
      await page.getByPlaceholder("توضیحات ۱").fill("رنگ مشکی");
      await page.keyboard.press("Escape");
      expect(await line(page, 3).getByTestId("extra-count").innerText()).toBe("۱");

      // Drag the first line below the last.
      const handle = line(page, 0).getByRole("button", { name: "برای جابجایی بکشید" });
      const target = await line(page, 3).boundingBox();
      const start = await handle.boundingBox();
      await page.mouse.move(start!.x + start!.width / 2, start!.y + start!.height / 2);
      await page.mouse.down();
      for (let step = 1; step <= 12; step += 1) {
        await page.mouse.move(start!.x + start!.width / 2, start!.y + ((target!.y + target!.height * 0.8 - start!.y) * step) / 12);
      }
      await page.mouse.up();
      await expect.poll(() => descriptions(page)).toEqual(["دفتر صد برگ", "دفتر صد برگ", "سوم", "خودکار آبی"]);

      await line(page, 1).getByRole("button", { name: "حذف ردیف" }).click();
      expect(await descriptions(page)).toEqual(["دفتر صد برگ", "سوم", "خودکار آبی"]);
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });

  it("drops a customer search answer that a newer text overtook", async () => {
    const { page, context } = await openInvoicePage(browser, host.host);
    try {
      // The answer for "مر" is held back until after the answer for "مری" has arrived.
      const isOvertaken = (request: Request) => (request.postData() ?? "").includes('"%مر%"');
      let held = 0;
      let answered = 0;
      let release!: () => void;
      const released = new Promise<void>((r) => (release = r));
      page.on("requestfinished", (request) => {
        if (isOvertaken(request)) answered++;
      });
      await page.route("**/ipc/**", async (route) => {
        if (isOvertaken(route.request())) {
          held++;
          await released;
        }
        await route.continue();
      });
      await page.getByTestId("customer-selector").click();
      const box = page.getByPlaceholder("جستجو بر اساس نام، هر شماره یا کد ملی...");
      await box.fill("مر");
      await expect.poll(() => held).toBeGreaterThan(0);
      await box.fill("مری");
      const names = () => page.getByRole("option").allInnerTexts();
      await expect.poll(names).toEqual(['ایجاد مشتری جدید: "مری"', expect.stringContaining("مریم احمدی")]);
      release();
      await expect.poll(() => answered).toBe(held);
      await framesDrawn(page);
      expect(await names()).toEqual(['ایجاد مشتری جدید: "مری"', expect.stringContaining("مریم احمدی")]);
      // A phone search shows the phone that matched.
      await box.fill("۷۶۵۴");
      await expect.poll(names).toEqual(['ایجاد مشتری جدید: "۷۶۵۴"', expect.stringMatching(/مرتضی رضایی\s*۰۹۱۲۷۶۵۴۳۲۱/)]);
      await box.fill("ناشناس");
      await expect.poll(() => page.getByText("مشتری با این مشخصات یافت نشد").count()).toBe(1);
    } finally {
      await context.close();
    }
  });

  it("refuses a new customer without a name or with another customer's phone, keeping the dialog open", async () => {
    const { page, context } = await openInvoicePage(browser, host.host);
    try {
      await page.getByTestId("customer-selector").click();
      await page.getByRole("option", { name: "ایجاد مشتری جدید" }).click();
      const dialog = page.getByTestId("add-customer-dialog");
      await dialog.getByRole("button", { name: "افزودن مشتری" }).click();
      await toast(page, "نام مشتری الزامی است").waitFor();
      await dialog.getByLabel("نام مشتری").fill("مریم دوم");
      await dialog.getByLabel("تلفن", { exact: true }).fill("۰۹۱۲ ۱۲۳ ۴۵۶۷");
      await dialog.getByRole("button", { name: "افزودن مشتری" }).click();
      await toast(page, "این مشتری با این شماره وجود دارد").waitFor();
      expect(await dialog.isVisible()).toBe(true);
      expect(await page.getByTestId("customer-selector-value").innerText()).toBe("برای جستجو و انتخاب مشتری کلیک کنید...");
    } finally {
      await context.close();
    }
  });

  it("starts with the customer of the address, and opens the instalment sale for them with Ctrl+X", async () => {
    const { page, context } = await openInvoicePage(browser, host.host, { query: `?customerId=${morteza.id}` });
    try {
      await expect.poll(() => page.getByTestId("customer-selector-value").innerText()).toBe("مرتضی رضایی (۰۹۱۲۷۶۵۴۳۲۱)");
      // A customer who owes nothing and is owed nothing shows no balance. What is checked is that
      // none comes once the balance is read: only time shows that.
      await page.waitForTimeout(500);
      expect(await page.getByTestId("customer-balance").count()).toBe(0);
      // With selected text in a field, the key cuts the text and the page stays.
      const notes = page.getByLabel("یادداشت فاکتور");
      await notes.fill("متن برای بریدن");
      await notes.selectText();
      await page.keyboard.press("Control+x");
      expect(await notes.inputValue()).toBe("");
      expect(new URL(page.url()).pathname).toBe("/dashboard/invoice");
      await page.mouse.click(5, 300);
      await page.keyboard.press("Control+x");
      await page.waitForURL((url) => url.pathname === "/dashboard/installment-sales");
      expect(new URL(page.url()).searchParams.get("customerId")).toBe(morteza.id);
    } finally {
      await context.close();
    }
  });
});
