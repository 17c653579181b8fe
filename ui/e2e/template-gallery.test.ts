// The template gallery on a real host: every template drawn on the sample in registry order,
// and the choice of the template new invoices start with.
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import type { Browser } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { getInvoiceById, getUserSettings } from "../data";
import { hostContext, launchBrowser, watchErrors } from "../testing/browser";
import {
  fillNumber,
  line,
  seedCustomer,
  startInvoiceHost,
  toast,
  typeDescription,
  pickCustomer,
  type InvoiceHost,
} from "./support/invoice";
import { lineOf, seedPrintSale } from "./support/invoicePrint";
import { shotsDir } from "../testing/shots";

const SHOTS = shotsDir("s19b");
const NAMES = ["پیش فرض", "ورنا", "بامداد", "نوستالژیک", "مینیمال", "مدرن", "حساب دار"]; // spelling-allow: the name reads with a space
const IDS = ["default", "vorna", "nova", "retro", "minimal", "modern", "ledger"];

describe("template gallery", () => {
  let browser: Browser;
  let host: InvoiceHost;

  beforeAll(async () => {
    mkdirSync(SHOTS, { recursive: true });
    browser = await launchBrowser();
    host = await startInvoiceHost({ phone: "09120000000", address: "تهران، خیابان نمونه" });
    await seedCustomer({ name: "سعید توکلی", phone: "09131112233" });
  });
  afterAll(async () => {
    await browser?.close();
    await host?.stop();
  });

  it("draws the seven templates on the sample without images, with the bank box, and stores the chosen one", async () => {
    const existing = await seedPrintSale([lineOf(1)], { templateId: "default" });
    const context = await hostContext(browser, host.host);
    const page = await context.newPage();
    await page.setViewportSize({ width: 1200, height: 800 });
    const errors = watchErrors(page);
    try {
      await page.goto(`${host.host.url}/dashboard/templates`);
      await page.getByTestId("template-gallery").waitFor();
      const cards = page.locator("[data-testid^=template-card-]");
      await expect.poll(() => cards.count()).toBe(7);
      expect(await cards.evaluateAll((els) => els.map((el) => el.getAttribute("data-testid")))).toEqual(
        IDS.map((id) => `template-card-${id}`),
      );
      for (const [i, id] of IDS.entries()) {
        const card = page.getByTestId(`template-card-${id}`);
        expect(await card.innerText()).toContain(NAMES[i]!);
        const preview = page.getByTestId(`template-preview-${id}`);
        // The sample has no images, though the business has a logo: no logo, watermark, stamp or signature.
        expect(await preview.locator("img").count()).toBe(0);
        expect(await preview.getByTestId("bank-box").innerText()).toContain("بانک نمونه");
        expect(await preview.innerText()).toContain("فروشگاه نمونه آرمان");
        expect(await preview.locator("tr[data-row-number]").count()).toBe(3);
      }
      // The sample's sums as given.
      const sample = await page.getByTestId("template-preview-default").innerText();
      for (const figure of ["۷٬۹۰۰٬۰۰۰", "۶۳۹٬۹۰۰", "۴٬۷۴۹٬۹۰۰", "مالیات (۹%):"])
        expect(sample.replace(/,/g, "٬")).toContain(figure.replace(/,/g, "٬"));
      expect(await page.getByTestId("template-current-default").innerText()).toContain("قالب پیش‌فرض");
      expect(await page.getByTestId("template-card-default").getAttribute("data-current")).toBe("true");
      await page.screenshot({ path: join(SHOTS, "gallery.png") });

      await page.getByTestId("template-choose-modern").click();
      await toast(page, 'قالب "مدرن" به عنوان پیش‌فرض تنظیم شد').waitFor();
      await expect.poll(() => page.getByTestId("template-card-modern").getAttribute("data-current")).toBe("true");
      expect(await page.getByTestId("template-card-default").getAttribute("data-current")).toBe("false");
      expect(await page.getByTestId("template-choose-default").isEnabled()).toBe(true);
      expect((await getUserSettings())?.templateId).toBe("modern");
      expect((await getInvoiceById(existing.id))?.templateId).toBe("default");

      // A new invoice issued afterwards starts with the chosen template.
      await page.goto(`${host.host.url}/dashboard/invoice`);
      await page.getByTestId("new-invoice").waitFor();
      await pickCustomer(page, "سعید", "سعید توکلی");
      await typeDescription(page, 0, "مشاوره");
      await fillNumber(line(page, 0).getByLabel(/^قیمت واحد ردیف/), "300");
      await page.getByRole("button", { name: "ثبت فاکتور" }).click();
      await page.waitForURL((url) => url.pathname === "/dashboard/invoices/preview");
      const id = new URL(page.url()).searchParams.get("id")!;
      expect((await getInvoiceById(id))?.templateId).toBe("modern");
      expect((await getInvoiceById(existing.id))?.templateId).toBe("default");
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });
});
