// The invoice list as a user meets it: paging, sorting, searching, the debtors filter, the two
// empty states and the focus shortcuts, over books seeded through the data layer.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser } from "playwright-core";
import { addCustomer, payInstallment, type PaymentRecord } from "../data";
import { launchBrowser } from "../testing/browser";
import { startInvoiceHost, type InvoiceHost } from "./support/invoice";
import {
  eventually,
  openListPage,
  goToPage,
  pressOnPersianLayout,
  rowOf,
  rows,
  seedSale,
  seedSales,
  shownNumbers,
} from "./support/invoiceList";
import { installmentSale } from "../data/testing/chequeFixtures";

const cash = (amount: number): PaymentRecord => ({ date: "۱۴۰۳/۰۵/۰۲", amount, description: "" });

describe("the invoice list", () => {
  let browser: Browser;
  beforeAll(async () => {
    browser = await launchBrowser();
  });
  afterAll(async () => {
    await browser?.close();
  });

  it.each<[string, number, boolean, string | null]>([
    ["31 invoices: page 2 holds the last one", 31, true, "نمایش ۳۱ تا ۳۱ از ۳۱ فاکتور"],
    ["30 invoices: one page, no pager", 30, false, null],
  ])("%s", async (_name, count, paged, secondPage) => {
    const host: InvoiceHost = await startInvoiceHost();
    try {
      await seedSales(count);
      const { page, context, errors } = await openListPage(browser, host.host);
      await eventually(() => rows(page).count()).toBe(30);
      expect(await page.getByTestId("pagination").count()).toBe(paged ? 1 : 0);
      if (secondPage) {
        await goToPage(page, "۲");
        await eventually(() => rows(page).count()).toBe(1);
        expect(await page.getByTestId("pagination-range").innerText()).toBe(secondPage);
      }
      expect(errors).toEqual([]);
      await context.close();
    } finally {
      await host.stop();
    }
  });

  it("says that nothing was issued yet on an empty book, and that nothing matches with the debtors filter", async () => {
    const host = await startInvoiceHost();
    try {
      const { page, context } = await openListPage(browser, host.host);
      await page.getByText("هنوز فاکتوری صادر نشده است").waitFor();
      await page.getByRole("button", { name: "ایجاد فاکتور جدید" }).waitFor();
      await page.getByRole("radio", { name: "بدهکار" }).click();
      await page.getByText("فاکتوری با این مشخصات یافت نشد").waitFor();
      await context.close();
    } finally {
      await host.stop();
    }
  });

  describe("over a book of named customers", () => {
    let host: InvoiceHost;
    beforeAll(async () => {
      host = await startInvoiceHost();
      const saeed = await addCustomer({ id: crypto.randomUUID(), name: "سعید توکلی", phone: "09131112233" });
      const maryam = await addCustomer({ id: crypto.randomUUID(), name: "مریم احمدی", phone: "09351234567" });
      // Numbers of different lengths: the first view orders them as text, the highest text first.
      await seedSale({ number: "00009", total: 5000, customer: saeed, payments: [cash(5000)] });
      await seedSale({ number: "100000", total: 2000, customer: maryam, payments: [cash(2000)] });
      await seedSale({ number: "00120", total: 9000, customer: maryam, payments: [cash(9000)] });
      await seedSale({ number: "00077", total: 3000, customer: null, payments: [cash(3000)] });
    });
    afterAll(async () => {
      await host?.stop();
    });

    it("sorts by number as text first, by the total up on one click and down on the next", async () => {
      const { page, context } = await openListPage(browser, host.host);
      await eventually(() => shownNumbers(page)).toEqual(["۱۰۰۰۰۰", "۰۰۱۲۰", "۰۰۰۷۷", "۰۰۰۰۹"]);
      await page.getByRole("button", { name: "مبلغ" }).click();
      await eventually(() => shownNumbers(page)).toEqual(["۱۰۰۰۰۰", "۰۰۰۷۷", "۰۰۰۰۹", "۰۰۱۲۰"]);
      expect(await page.getByRole("columnheader", { name: "مبلغ" }).getAttribute("aria-sort")).toBe("ascending");
      await page.getByRole("button", { name: "مبلغ" }).click();
      await eventually(() => shownNumbers(page)).toEqual(["۰۰۱۲۰", "۰۰۰۰۹", "۰۰۰۷۷", "۱۰۰۰۰۰"]);
      expect(await page.getByRole("columnheader", { name: "مبلغ" }).getAttribute("aria-sort")).toBe("descending");
      await context.close();
    });

    it.each<[string, string, string[]]>([
      ["a number", "00077", ["۰۰۰۷۷"]],
      ["a name", "مریم", ["۱۰۰۰۰۰", "۰۰۱۲۰"]],
      ["a phone", "0913111", ["۰۰۰۰۹"]],
      ["nothing that exists", "zzz", []],
    ])("searches by %s", async (_name, text, numbers) => {
      const { page, context } = await openListPage(browser, host.host);
      await eventually(() => rows(page).count()).toBe(4);
      const box = page.getByRole("searchbox");
      await box.fill(text);
      await box.press("Enter");
      await eventually(() => shownNumbers(page)).toEqual(numbers);
      if (numbers.length === 0) await page.getByText("فاکتوری با این مشخصات یافت نشد").waitFor();
      // Escape empties the box and the query.
      await box.press("Escape");
      await eventually(() => rows(page).count()).toBe(4);
      expect(await box.inputValue()).toBe("");
      await context.close();
    });

    it("shows only debtors with the switch: none here", async () => {
      const { page, context } = await openListPage(browser, host.host);
      await eventually(() => rows(page).count()).toBe(4);
      await page.getByRole("radio", { name: "بدهکار" }).click();
      await page.getByText("فاکتوری با این مشخصات یافت نشد").waitFor();
      await page.getByRole("radio", { name: "همه" }).click();
      await eventually(() => rows(page).count()).toBe(4);
      await context.close();
    });

    it.each<[string, string, string]>([
      ["Ctrl+P", "ح", "KeyP"],
      ["Ctrl+K", "ن", "KeyK"],
    ])("focuses the search box with %s on a Persian layout", async (_name, key, code) => {
      const { page, context } = await openListPage(browser, host.host);
      await eventually(() => rows(page).count()).toBe(4);
      await page.getByRole("heading", { name: "فاکتورها" }).click();
      await pressOnPersianLayout(page, key, code);
      await eventually(() => page.evaluate(() => document.activeElement?.getAttribute("type"))).toBe("search");
      await context.close();
    });

    it("shows one badge per rule, in the rules' order", async () => {
      const saleA = await installmentSale(null, 2, 500);
      for (const instalment of saleA.installmentData!.installments as { id: string }[]) {
        await payInstallment(saleA.id, instalment.id, { amount: 500, date: "۱۴۰۳/۰۶/۰۱" });
      }
      const saleB = await installmentSale(null, 3, 500);
      await payInstallment(saleB.id, (saleB.installmentData!.installments as { id: string }[])[0]!.id, { amount: 500, date: "۱۴۰۳/۰۶/۰۱" });
      await seedSale({ number: "B-PART", total: 1000, payments: [cash(400)] });
      await seedSale({
        number: "B-CHQ",
        total: 1000,
        payments: [
          {
            ...cash(400),
            isCheque: true,
            isSubmitted: false,
            cheque: { payerName: "", payeeName: "", bankName: "", number: "5", dueDate: "۱۴۰۳/۰۸/۰۱", image: "" },
          },
        ],
      });
      await seedSale({ number: "B-NONE", total: 1000 });
      const { page, context } = await openListPage(browser, host.host);
      const badge = (number: string) => rowOf(page, number).getByTestId("invoice-badge").innerText();
      await eventually(() => badge(saleA.invoiceNumber!)).toBe("اقساط پرداخت شده");
      expect(await badge(saleB.invoiceNumber!)).toBe("اقساطی (۱ از ۳)");
      expect(await badge("۰۰۱۲۰")).toBe("پرداخت شده");
      expect(await badge("B-CHQ")).toBe("پرداخت چکی");
      expect(await badge("B-PART")).toBe("پرداخت جزئی");
      expect(await badge("B-NONE")).toBe("در انتظار پرداخت");
      expect(await rowOf(page, saleA.invoiceNumber!).getAttribute("data-edge")).toBe("instalment");
      expect(await rowOf(page, "B-CHQ").getAttribute("data-edge")).toBe("cheque");
      await context.close();
    });
  });
});
