// The home page as the owner meets it: the welcome card of an empty book, the figure cards,
// the follow-ups and the cheques falling due, in a browser whose clock reads 1403/05/20.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, Page } from "playwright-core";
import { addCheque, addInvoice, calculateInvoiceAmounts, toPersianDigits, updateUserSettings } from "../data";
import { launchBrowser } from "../testing/browser";
import { openShellPage } from "./support/shell";
import { seedCustomer, startInvoiceHost, type InvoiceHost } from "./support/invoice";
import { shotsDir } from "../testing/shots";

const SHOTS = shotsDir("h27");
// 1403/05/20 in the Jalali calendar, at noon of the local day.
const TODAY_CLOCK = new Date(2024, 7, 10, 12, 0, 0);
const fa = (text: string) => toPersianDigits(text);

let counter = 0;
async function sale(fields: {
  issueDate: string;
  dueDate?: string;
  total?: number;
  paid?: boolean;
  currency?: string;
  customer?: { id: string; name: string } | null;
}) {
  counter += 1;
  const total = fields.total ?? 1000;
  const items = [
    {
      id: crypto.randomUUID(),
      description: "خودکار",
      extraDescriptions: [],
      quantity: 1,
      unit: "عدد",
      unitPrice: total,
      total,
      discountType: "fixed" as const,
      discountValue: 0,
      orgId: null,
    },
  ];
  const doc = { items, discountType: "fixed" as const, discountValue: 0, taxRate: 0 };
  const number = `H-${counter}`;
  return addInvoice({
    ...doc,
    id: crypto.randomUUID(),
    invoiceNumber: number,
    invoiceNumberOverride: number,
    customer: fields.customer ?? null,
    issueDate: fa(fields.issueDate),
    ...(fields.dueDate ? { dueDate: fa(fields.dueDate) } : {}),
    currency: fields.currency ?? "IRT",
    calculations: calculateInvoiceAmounts(doc),
    paymentData: fields.paid ? [{ date: fa(fields.issueDate), amount: total, description: "" }] : [],
  });
}

describe("the home page", () => {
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

  async function openHome(theme = "light", clock = TODAY_CLOCK) {
    const shell = await openShellPage(browser, host.host, { width: 1200, height: 800 });
    await shell.context.addInitScript((t) => window.localStorage.setItem("theme", t), theme);
    await shell.page.clock.setFixedTime(clock);
    await shell.page.goto(`${host.host.url}/dashboard`);
    await shell.page.getByTestId("home-page").waitFor();
    return shell;
  }

  const figure = (page: Page, card: string) => page.getByTestId(`card-${card}-value`).innerText();

  it("greets an empty book with the welcome card, and shows the figures once a customer exists", async () => {
    for (const theme of ["light", "dark"]) {
      const { page, context, errors } = await openHome(theme);
      try {
        const welcome = page.getByTestId("welcome-card");
        await welcome.waitFor();
        expect(await welcome.innerText()).toContain("به ورنا فاکتور خوش آمدید");
        expect(await page.getByTestId("card-customers").count()).toBe(0);
        expect(await page.locator("header h1").last().innerText()).toBe("داشبورد");
        expect(await page.getByText(`خلاصه وضعیت کسب‌وکار شما · ${fa("1403/05/20")}`).count()).toBe(1);
        await page.screenshot({ path: `${SHOTS}/home-welcome-${theme}.png`, fullPage: true });
        expect(errors).toEqual([]);
      } finally {
        await context.close();
      }
    }

    await seedCustomer({ name: "مریم احمدی" });
    const { page, context, errors } = await openHome();
    try {
      await expect.poll(() => figure(page, "customers")).toBe("۱");
      expect(await page.getByTestId("welcome-card").count()).toBe(0);
      // Each card reads its own figures: one drawn says nothing of the others.
      await expect.poll(() => page.getByTestId("card-customers-line").innerText()).toBe("۰ فاکتور صادر شده");
      await expect.poll(() => page.getByTestId("card-receivables-line").innerText()).toBe("همه فاکتورها تسویه شده‌اند");
      await expect.poll(() => page.getByTestId("recent-invoices").innerText()).toContain("هنوز فاکتوری صادر نشده است");
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });

  it.each([
    ["AED", 1_250_000_000, "۱٫۳ میلیارد درهم"],
    ["USD", 999, "۹۹۹ دلار"],
    ["EUR", 999_950, "۱ میلیون یورو"],
  ])("shows a receivable in %s of %d as %s", async (currency, total, shown) => {
    await sale({ issueDate: "1403/05/18", total, currency });
    await updateUserSettings("currency", currency);
    const { page, context, errors } = await openHome();
    try {
      await expect.poll(() => figure(page, "receivables")).toBe(shown);
      expect(await page.getByTestId("card-receivables-line").innerText()).toBe("۱ فاکتور با مانده");
      expect(errors).toEqual([]);
    } finally {
      await context.close();
      await updateUserSettings("currency", "IRT");
    }
  });

  it("lists the documents due within a week or undated for more than one, and the cheques falling due", async () => {
    const customer = await seedCustomer({ name: "رضا کریمی" });
    const dueIn7 = await sale({ issueDate: "1403/05/01", dueDate: "1403/05/27", customer });
    await sale({ issueDate: "1403/05/01", dueDate: "1403/05/28" });
    await sale({ issueDate: "1403/05/13" });
    const undated8 = await sale({ issueDate: "1403/05/12" });
    await sale({ issueDate: "1403/01/01", dueDate: "1403/02/01", paid: true });
    const cheque = { direction: "incoming", amount: 2_500_000, currency: "IRT", payerName: "رضا کریمی", bankName: "بانک ملت" };
    await addCheque({ ...cheque, number: "123456", dueDate: fa("1403/05/21"), status: "pending" });
    await addCheque({ ...cheque, number: "777", dueDate: fa("1403/05/28"), status: "pending" });

    for (const theme of ["light", "dark"]) {
      const { page, context, errors } = await openHome(theme);
      try {
        const rows = page.getByTestId("follow-up-row");
        await page.getByTestId("follow-ups").waitFor();
        const numbers = await rows.evaluateAll((els) => els.map((el) => el.getAttribute("data-number")));
        // The receivables seeded by the case above stay unpaid and undated for under a week.
        expect(numbers).toEqual([undated8.invoiceNumber, dueIn7.invoiceNumber]);
        const overdue = rows.nth(0);
        expect(await overdue.innerText()).toContain("سررسید گذشته");
        expect(await overdue.innerText()).toContain("تاریخ صدور");
        const soon = rows.nth(1);
        expect(await soon.innerText()).toContain("سررسید نزدیک");
        expect(await soon.getByTestId("due-label").innerText()).toBe("در ۷ روز");
        expect(await soon.getByRole("link", { name: "رضا کریمی" }).getAttribute("href")).toBe(
          `/dashboard/customers/customer?id=${customer.id}`,
        );
        expect(await figure(page, "overdue")).toBe("۱");
        expect(await page.getByTestId("card-overdue-line").innerText()).toBe("۱ مورد نیازمند پیگیری");

        const cheques = page.getByTestId("cheque-row");
        await expect.poll(() => cheques.count()).toBe(1);
        expect(await cheques.first().innerText()).toContain("۱۲۳۴۵۶");
        expect(await cheques.first().getByTestId("due-label").innerText()).toBe("فردا");
        expect(await cheques.first().innerText()).toContain("ورودی");
        expect(await figure(page, "cheques")).toBe("۱");

        await page.getByTestId("trend-chart").locator("svg").first().waitFor();
        await page.screenshot({ path: `${SHOTS}/home-data-${theme}.png`, fullPage: true });
        expect(errors).toEqual([]);
      } finally {
        await context.close();
      }
    }
  });

  it("takes today in a Gregorian shop's own calendar", async () => {
    const gregorian = await sale({ issueDate: "2024/07/20" });
    await updateUserSettings("locale", "en");
    const { page, context, errors } = await openHome();
    try {
      await page.getByTestId("follow-ups").waitFor();
      const numbers = await page.getByTestId("follow-up-row").evaluateAll((els) => els.map((el) => el.getAttribute("data-number")));
      expect(numbers).toContain(gregorian.invoiceNumber);
      expect(await page.getByText(`خلاصه وضعیت کسب‌وکار شما · ${fa("2024/08/10")}`).count()).toBe(1);
      expect(errors).toEqual([]);
    } finally {
      await context.close();
      await updateUserSettings("locale", "fa");
    }
  });
});
