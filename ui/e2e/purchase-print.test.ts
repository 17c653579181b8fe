// The purchase print page as a user meets it: its A5 pages planned and fixed up on the drawn
// boxes, the last page's footer, the roll as one box, and the PDFs of both.
import { existsSync, mkdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import type { Browser, Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { addSupplier, issuePurchase, type LineItem, type PaymentRecord } from "../data";
import { hostContext, launchBrowser, watchErrors } from "../testing/browser";
import { isWholePdf, pdfSheets } from "../../host/tests/desktop/documentFiles";
import { choosePaper, settled, startPrintHost, type PrintHost } from "./support/invoicePrint";
import { shotsDir } from "../testing/shots";

const SHOTS = shotsDir("purch23");
// 95 characters: four lines of 30 on A5.
const LONG = "شرح بلند کالای خریداری‌شده برای آزمون صفحه‌بندی فاکتور خرید که در چند سطر می‌شکند و ادامه دارد".slice(0, 95);

let browser: Browser;
let host: PrintHost;
let supplier: { id: string; name: string };

beforeAll(async () => {
  browser = await launchBrowser();
  host = await startPrintHost({}, ["purchase-a5.pdf", "purchase-roll.pdf"]);
  mkdirSync(SHOTS, { recursive: true });
  const party = await addSupplier({
    id: crypto.randomUUID(),
    name: "تامین‌کننده چاپ",
    phone: "09121234567",
    address: "شیراز، خیابان آزمون",
  });
  supplier = { id: party.id, name: "تامین‌کننده چاپ" };
});
afterAll(async () => {
  await host?.stop();
  await browser?.close();
});

const lineOf = (n: number, description = `کالای ${n}`): LineItem => ({
  id: crypto.randomUUID(),
  description,
  extraDescriptions: [],
  quantity: 2,
  unit: "",
  unitPrice: 500 * n,
  total: 1000 * n,
  discountType: "fixed",
  discountValue: 0,
});

async function seed(items: LineItem[], extra: Record<string, unknown> = {}, payments: PaymentRecord[] = []) {
  const subtotal = items.reduce((sum, item) => sum + item.total, 0);
  const issued = await issuePurchase(
    {
      supplier,
      issueDate: "۱۴۰۳/۰۴/۰۱",
      currency: "IRT",
      dateType: "fa",
      items,
      discountType: "fixed",
      discountValue: 0,
      taxRate: 0,
      calculations: { subtotal, discountAmount: 0, amountAfterDiscount: subtotal, taxAmount: 0, total: subtotal },
      paymentData: payments,
      ...extra,
    },
    {},
  );
  return issued.purchase;
}

async function openPrint(id: string) {
  const context = await hostContext(browser, host.host);
  await context.addInitScript(() => {
    const w = window as unknown as { __prints: number };
    w.__prints = 0;
    window.print = () => {
      w.__prints += 1;
      window.dispatchEvent(new Event("afterprint"));
    };
  });
  const page = await context.newPage();
  await page.setViewportSize({ width: 1200, height: 800 });
  const errors = watchErrors(page);
  await page.goto(`${host.host.url}/dashboard/purchases/print?id=${encodeURIComponent(id)}`);
  await settled(page);
  return { context, page, errors };
}

interface DrawnPage {
  lines: number[];
  footer: boolean;
  overflows: boolean;
  pageLine: string | null;
  /** Whether the header block's contents show (its room is kept on every page). */
  headerShown: boolean;
}

function drawnPages(page: Page): Promise<DrawnPage[]> {
  return page.evaluate(() =>
    Array.from(document.querySelectorAll<HTMLElement>('[data-testid="print-pages"] [data-layout="page"]')).map((box) => ({
      lines: Array.from(box.querySelectorAll("tr[data-line-index]")).map((tr) => Number(tr.getAttribute("data-line-index"))),
      footer: box.querySelector('[data-layout="footer"]') !== null,
      overflows: box.scrollHeight > box.clientHeight + 2,
      pageLine: box.querySelector('[data-testid="purchase-page-line"]')?.textContent ?? null,
      headerShown: getComputedStyle(box.querySelector('[data-layout="header"]')!).visibility !== "hidden",
    })),
  );
}

async function exportPdf(page: Page, file: string): Promise<Buffer> {
  await page.getByRole("button", { name: "خروجی" }).click();
  await page.getByRole("menuitem", { name: "PDF", exact: true }).click();
  const path = join(host.dir, file);
  const toasts = page.locator("[data-sonner-toast]");
  await expect
    .poll(
      async () => {
        if (existsSync(path) && isWholePdf(readFileSync(path))) return "saved";
        const said = await toasts.allInnerTexts();
        return said.find((t) => t.startsWith("خطا")) ?? `waiting: ${said.join(" / ")}`;
      },
      { timeout: 90000 },
    )
    .toBe("saved");
  return readFileSync(path);
}

describe("the purchase print page", () => {
  it.each<[string, () => LineItem[], (pages: DrawnPage[]) => void]>([
    [
      "three short lines print on one A5 page with header, lines and footer",
      () => [lineOf(1), lineOf(2), lineOf(3)],
      (pages) => {
        expect(pages.map((p) => [p.lines, p.footer, p.pageLine])).toEqual([[[0, 1, 2], true, null]]);
      },
    ],
    [
      "long lines fill several pages in order, each fits its box and only the last has the footer",
      () => Array.from({ length: 30 }, (_, i) => lineOf(i + 1, `${i + 1} ${LONG}`)),
      (pages) => {
        expect(pages.length).toBeGreaterThan(2);
        expect(pages.flatMap((p) => p.lines)).toEqual(Array.from({ length: 30 }, (_, i) => i));
        expect(pages.map((p) => p.footer)).toEqual(pages.map((_, i) => i === pages.length - 1));
        expect(pages.some((p) => p.overflows)).toBe(false);
        expect(pages.every((p) => p.lines.length > 0)).toBe(true);
        expect(pages[0]!.pageLine).toBe(`صفحه ۱ از ${pages.length.toLocaleString("fa-IR")}`);
        expect(pages.map((p) => p.headerShown)).toEqual(pages.map((_, i) => i === 0));
      },
    ],
  ])("%s", async (_name, lines, check) => {
    const purchase = await seed(lines());
    const opened = await openPrint(purchase.id);
    try {
      const pages = await drawnPages(opened.page);
      check(pages);
      const rounds = Number(await opened.page.getByTestId("print-pages").getAttribute("data-rounds"));
      expect(rounds).toBeLessThanOrEqual(15);
      expect(opened.errors).toEqual([]);
    } finally {
      await opened.context.close();
    }
  });

  it("prints its figures, saves an A5 PDF, shows the roll as one box with its PDF and goes back to A5", async () => {
    const purchase = await seed(
      [lineOf(1, "پیچ و مهره"), lineOf(2, "ورق فلزی")],
      {
        discountType: "percentage",
        discountValue: 10,
        notes: "تحویل در انبار",
        bankDetails: { holderName: "علی رضایی", bankName: "ملی", card: "6037991234567890", iban: "", account: "" },
        calculations: { subtotal: 3000, discountAmount: 300, amountAfterDiscount: 2700, taxAmount: 0, total: 2700 },
      },
      [{ id: crypto.randomUUID(), method: "cash", amount: 1000, date: "۱۴۰۳/۰۴/۰۲", description: "پیش پرداخت" } as PaymentRecord],
    );
    const opened = await openPrint(purchase.id);
    try {
      const { page } = opened;
      const totals = await page.getByTestId("purchase-print-totals").innerText();
      expect(totals).toContain("تخفیف (۱۰٪):");
      expect(totals).toContain("مبلغ کل:");
      expect(await page.getByTestId("purchase-print-payments").innerText()).toContain("نقدی");
      expect(await page.getByTestId("purchase-print-bank").innerText()).toContain("۶۰۳۷-۹۹۱۲-۳۴۵۶-۷۸۹۰");
      const a5 = await drawnPages(page);
      await page.locator('[data-page-index="0"]').screenshot({ path: join(SHOTS, "purchase-a5.png") });
      await page.getByTestId("print-button").click();
      await expect.poll(() => page.evaluate(() => (window as unknown as { __prints: number }).__prints), { timeout: 60000 }).toBe(1);
      const pdf = await exportPdf(page, "purchase-a5.pdf");
      expect(pdfSheets(pdf).map((s) => [Math.round(s.widthMm), Math.round(s.heightMm)])).toEqual([[148, 210]]);

      await choosePaper(page, "80mm");
      await page.getByTestId("purchase-receipt").waitFor();
      await settled(page);
      expect(await page.locator('[data-testid="print-pages"] .page-box').count()).toBe(1);
      expect(await page.locator('[data-testid="print-pages"] [data-layout="page"]').count()).toBe(0);
      await page.locator('[data-page-index="0"]').screenshot({ path: join(SHOTS, "purchase-roll.png") });
      const roll = pdfSheets(await exportPdf(page, "purchase-roll.pdf"));
      expect(roll).toHaveLength(1);
      expect(roll[0]!.widthMm).toBeCloseTo(72, 0);
      const tall = await page.locator('[data-page-index="0"]').evaluate((el) => (el.getBoundingClientRect().height * 25.4) / 96);
      expect(Math.abs(roll[0]!.heightMm - tall)).toBeLessThan(2);

      await choosePaper(page, "A5");
      await settled(page);
      expect(await drawnPages(page)).toEqual(a5);
      expect(opened.errors).toEqual([]);
    } finally {
      await opened.context.close();
    }
  });
});
