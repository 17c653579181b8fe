// The seven invoice templates on stored invoices, drawn by the templates check page with fixed
// page cuts on a test host whose business has a logo, a stamp and a signature: the title, the
// discount column and payment rows, what the later pages start with, what only the last main
// page carries, the paid mark and the discount label.
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import type { Browser, Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { addPaymentToInvoice, calculateInvoiceAmounts, type LineItem } from "../data";
import { hostContext, launchBrowser, watchErrors } from "../testing/browser";
import { seedCustomer } from "./support/invoice";
import { lineOf, seedPrintSale, startPrintHost, type PrintHost } from "./support/invoicePrint";
import { shotsDir } from "../testing/shots";

const SHOTS = shotsDir("s19b");
const IDS = ["default", "vorna", "nova", "retro", "minimal", "modern", "ledger"] as const;
const ACCOUNT = "1700000000000";

let browser: Browser;
let host: PrintHost;
const seeded: Record<string, string> = {};

const withDiscount = (n: number): LineItem => ({ ...lineOf(n), discountValue: 100, discountAmount: 100 });

async function seedAll() {
  const cash = { date: "۱۴۰۳/۰۵/۰۲", amount: 500, description: "نقدی" };
  seeded.proforma = (await seedPrintSale([lineOf(1), lineOf(2)])).id;
  seeded.withPayment = (await seedPrintSale([lineOf(1), lineOf(2)], {}, [cash])).id;
  const discounted = [withDiscount(1), lineOf(2)];
  const buyer = await seedCustomer({ name: "مشتری نمونه چاپ", phone: "09351112233" });
  seeded.lineDiscount = (
    await seedPrintSale(
      discounted,
      {
        customer: buyer,
        customerId: buyer.id,
        dueDate: "۱۴۰۳/۰۶/۰۱",
        calculations: calculateInvoiceAmounts({ items: discounted, discountType: "fixed", discountValue: 0, taxRate: 0 }),
      },
      [cash],
    )
  ).id;
  const five = [1, 2, 3, 4, 5].map((n) => lineOf(n));
  seeded.fivePages = (
    await seedPrintSale(five, { notes: "یادداشت فاکتور", showPaymentInfo: true, selectedBankAccount: [ACCOUNT], dueDate: "۱۴۰۳/۰۶/۰۱" })
  ).id;
  const percent = { items: [lineOf(10)], discountType: "percentage", discountValue: 10, taxRate: 0 };
  seeded.percent = (
    await seedPrintSale(percent.items, { discountType: "percentage", discountValue: 10, calculations: calculateInvoiceAmounts(percent) })
  ).id;
  const paid = await seedPrintSale([lineOf(3)]);
  await addPaymentToInvoice(paid.id, { date: "۱۴۰۳/۰۵/۰۹", amount: 3000, description: "" });
  seeded.paid = paid.id;
  const installments = [1, 2, 3].map((k) => ({
    id: crypto.randomUUID(),
    number: k,
    dueDate: `۱۴۰۳/۰${k + 5}/۰۱`,
    amount: 5000,
    paidAmount: k === 1 ? 5000 : 0,
    isPaid: k === 1,
    paidDate: k === 1 ? "۱۴۰۳/۰۶/۰۱" : null,
    ...(k === 2
      ? {
          isCheque: true,
          cheque: { number: "۹۸۷۶", bankName: "ملت", payerName: "مشتری چاپ", payeeName: "فروشگاه ورنا", dueDate: "۱۴۰۳/۰۷/۰۱", image: "" },
        }
      : {}),
  }));
  seeded.instalment = (
    await seedPrintSale(five, {
      isInstallment: true,
      notes: "یادداشت اقساط",
      showPaymentInfo: true,
      selectedBankAccount: [ACCOUNT],
      installmentData: { cashPrice: 15000, finalTotal: 15000, installments },
    })
  ).id;
}

beforeAll(async () => {
  mkdirSync(SHOTS, { recursive: true });
  browser = await launchBrowser();
  host = await startPrintHost({ website: "vorna.example", email: "shop@example.com", showCompanyEmail: true });
  await seedAll();
});
afterAll(async () => {
  await browser?.close();
  await host?.stop();
});

interface Drawn {
  page: Page;
  errors: string[];
  close(): Promise<void>;
}

async function draw(query: Record<string, string | number | object>): Promise<Drawn> {
  const context = await hostContext(browser, host.host);
  const page = await context.newPage();
  await page.setViewportSize({ width: 1200, height: 800 });
  const errors = watchErrors(page);
  const params = new URLSearchParams({ page: "templates" });
  for (const [key, value] of Object.entries(query)) params.set(key, typeof value === "object" ? JSON.stringify(value) : String(value));
  await page.goto(`${host.host.url}/checks/index.html?${params}`);
  await expect.poll(() => page.getByTestId("check-status").innerText(), { timeout: 60000 }).toBe("ready");
  return { page, errors, close: () => context.close() };
}

/** Per main page, then per instalment page: which of the given test ids it shows. */
async function blocksByPage(page: Page, ids: string[]): Promise<string[][]> {
  return page.evaluate(
    (testIds) =>
      Array.from(document.querySelectorAll("[data-main-page], [data-inst-page]")).map((box) =>
        testIds.filter((id) => box.querySelector(`[data-testid="${id}"]`) !== null),
      ),
    ids,
  );
}

describe.each(IDS)("template %s", (template) => {
  it("titles a sale without payments, one with a payment and an instalment sale", async () => {
    for (const [id, title] of [
      [seeded.proforma, "پیش فاکتور"],
      [seeded.withPayment, "فاکتور فروش"],
      [seeded.instalment, "فاکتور فروش اقساطی"],
    ] as const) {
      const drawn = await draw({ id: id!, template });
      try {
        const text = await drawn.page.getByTestId("invoice-title").first().innerText();
        expect(text.startsWith(title), `${text} for ${title}`).toBe(true);
        if (title === "فاکتور فروش") expect(text.includes("اقساطی")).toBe(false);
        expect(drawn.errors).toEqual([]);
      } finally {
        await drawn.close();
      }
    }
  });

  it("has a discount column only with line discounts; payment rows span one column less without it", async () => {
    for (const [id, discounted] of [
      [seeded.withPayment, false],
      [seeded.lineDiscount, true],
    ] as const) {
      const drawn = await draw({ id: id!, template, opts: { showCustomerPayments: true } });
      try {
        const page = drawn.page;
        expect(await page.getByTestId("discount-column").count()).toBe(discounted ? 1 : 0);
        expect(await page.getByTestId("payment-cell").getAttribute("colspan")).toBe(discounted ? "4" : "3");
        const header = await page.locator('[data-layout="table-header"] th').count();
        expect(header).toBe(discounted ? 6 : 5);
      } finally {
        await drawn.close();
      }
    }
  });

  it("starts a later page with the customer block, or the table, when the header is on the first page only", async () => {
    for (const [firstPageOnly, expected] of [
      [false, "customer-info"],
      [true, "table"],
    ] as const) {
      const drawn = await draw({
        id: seeded.fivePages!,
        template,
        per: 2,
        opts: { showHeaderAllPages: false, showCustomerNameFirstPage: firstPageOnly },
      });
      try {
        const starts = await drawn.page.evaluate(() =>
          Array.from(document.querySelectorAll("[data-main-page]")).map(
            (box) =>
              box
                .querySelector('[data-layout="header"], [data-layout="customer-info"], [data-layout="table"]')
                ?.getAttribute("data-layout") ?? "",
          ),
        );
        expect(starts).toEqual(["header", expected, expected]);
        expect(await drawn.page.locator("[data-main-page] [data-layout=container]").count()).toBe(3);
      } finally {
        await drawn.close();
      }
    }
  });

  it("prints totals, bank box, note and signature only on the last main page, never on an instalment page", async () => {
    const drawn = await draw({ id: seeded.instalment!, template, per: 2, instPer: 2, paper: "A5" });
    try {
      const footer = ["invoice-footer", "bank-box", "note-box", "signature-area", "totals-box"];
      const expectedLast = template === "vorna" ? ["invoice-footer", "bank-box", "note-box", "signature-area"] : footer;
      expect(await blocksByPage(drawn.page, footer)).toEqual([[], [], expectedLast, [], []]);
      if (template === "vorna") expect(await blocksByPage(drawn.page, ["table-totals"])).toEqual([[], [], ["table-totals"], [], []]);
      const inst = drawn.page.locator("[data-inst-page]");
      expect(await inst.count()).toBe(2);
      expect(await inst.first().getByTestId("installment-page-count").innerText()).toBe("صفحه ۱ از ۲");
      expect(await drawn.page.locator('[data-layout="inst-row"]').count()).toBe(3);
      expect(await drawn.page.locator('[data-layout="inst-cheque-row"] td').innerText()).toContain("شماره: ۹۸۷۶");
      expect(await drawn.page.locator('[data-layout="inst-row"]').first().getAttribute("data-state")).toBe("paid");
      // The logo, stamp and signature are uploaded: the last page draws all three.
      const last = drawn.page.locator("[data-main-page]").nth(2);
      expect(await last.getByTestId("template-signature").count()).toBe(1);
      expect(await last.getByTestId("template-stamp").count()).toBe(1);
      if (template === "default") {
        await drawn.page.locator("[data-page-index='installment-0']").screenshot({ path: join(SHOTS, "installment-page.png") });
      }
      expect(drawn.errors).toEqual([]);
    } finally {
      await drawn.close();
    }
  });

  it("marks a paid invoice only with the payment stamp on; vorna prints the settled date instead", async () => {
    for (const stamp of [true, false]) {
      const drawn = await draw({ id: seeded.paid!, template, opts: { showPaymentStamp: stamp } });
      try {
        const marks = await drawn.page.getByTestId("paid-mark").count();
        const footer = await drawn.page.locator("[data-main-page]").innerText();
        if (template === "vorna") {
          expect(marks).toBe(0);
          expect(footer.includes("تسویه شده در تاریخ ۱۴۰۳/۰۵/۰۹")).toBe(stamp);
        } else {
          expect(marks).toBe(stamp ? 1 : 0);
          if (stamp) expect(await drawn.page.getByTestId("paid-mark").innerText()).toContain("پرداخت شد");
          expect(footer.includes("تسویه شده")).toBe(false);
        }
      } finally {
        await drawn.close();
      }
    }
  });

  it("labels a 10 % document discount with its percentage", async () => {
    const drawn = await draw({ id: seeded.percent!, template });
    try {
      const text = await drawn.page.locator("[data-main-page]").innerText();
      const colon = ["default", "vorna", "nova", "retro"].includes(template);
      expect(text).toContain(colon ? "تخفیف ۱۰%:" : "تخفیف ۱۰%");
    } finally {
      await drawn.close();
    }
  });

  it("draws page 1 on A5 and A4 within the box (screenshots)", async () => {
    for (const paper of ["A5", "A4"]) {
      const drawn = await draw({
        id: seeded.lineDiscount!,
        template,
        paper,
        opts: { showCustomerPayments: true, showCompanyEmail: true, showSocial: false },
      });
      try {
        const box = drawn.page.locator("[data-page-index='0']");
        const overflow = await box.evaluate((el) => {
          const frame = el.querySelector("[data-layout=container]")!;
          return frame.getBoundingClientRect().bottom - el.getBoundingClientRect().bottom;
        });
        expect(overflow).toBeLessThanOrEqual(0);
        await box.screenshot({ path: join(SHOTS, `${template}-${paper}.png`) });
      } finally {
        await drawn.close();
      }
    }
  });
});

describe("measuring", () => {
  it.each(IDS)("%s draws one sample line and one sample payment, with their markers", async (template) => {
    const drawn = await draw({ id: seeded.withPayment!, template, measure: 1, opts: { showCustomerPayments: true } });
    try {
      const page = drawn.page;
      expect(await page.locator('tbody tr[data-layout="row"]').count()).toBe(1);
      expect(await page.locator('tr[data-layout="payment-sample"] [data-measure-cell]').count()).toBe(1);
      expect(await page.locator('tr[data-layout="row"] [data-measure-cell]').innerText()).toBe("نمونه شرح کالا");
      for (const marker of ["container", "header", "customer-info", "table", "table-header", "footer"]) {
        expect(await page.locator(`[data-layout="${marker}"]`).count(), marker).toBe(1);
      }
    } finally {
      await drawn.close();
    }
  });
});
