// The shared document widgets in a real browser: the invoice quick search against the real
// host, the unit picker, the pager, the paper, template and export choices.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { extname, join, normalize } from "node:path";
import { build } from "vite";
import type { Browser, BrowserContext, Page } from "playwright-core";
import { addCustomer, addInvoice, calculateInvoiceAmounts } from "../data";
import { framesDrawn, hostContext, launchBrowser, watchErrors } from "../testing/browser";
import { REPO_ROOT } from "../testing/host";
import { shoot, startInvoiceHost, type InvoiceHost } from "./support/invoice";

const TYPES: Record<string, string> = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".css": "text/css",
  ".woff2": "font/woff2",
  ".png": "image/png",
  ".svg": "image/svg+xml",
};

const PNG_1X1 = Buffer.from("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAQAAAC1HAwCAAAAC0lEQVR42mNkYAAAAAYAAjCB0C8AAAAASUVORK5CYII=", "base64");

async function buildFixture(): Promise<string> {
  const out = mkdtempSync(join(tmpdir(), "vorna-doc-widgets-"));
  await build({
    configFile: join(REPO_ROOT, "ui/vite.config.ts"),
    logLevel: "error",
    build: { outDir: out, emptyOutDir: true, rollupOptions: { input: join(REPO_ROOT, "ui/e2e/support/fixtures/invoice-widgets.html") } },
  });
  return out;
}

async function invoiceFor(name: string, number: string): Promise<void> {
  const customer = await addCustomer({ id: crypto.randomUUID(), name });
  const doc = {
    items: [
      {
        id: crypto.randomUUID(),
        description: "کالا",
        extraDescriptions: [],
        quantity: 1,
        unit: "عدد",
        unitPrice: 1000,
        total: 1000,
        discountType: "fixed" as const,
        discountValue: 0,
      },
    ],
    discountType: "fixed",
    discountValue: 0,
    taxRate: 0,
  };
  await addInvoice({
    ...doc,
    id: crypto.randomUUID(),
    invoiceNumber: number,
    invoiceNumberOverride: number,
    customer,
    issueDate: "۱۴۰۳/۰۵/۰۱",
    currency: "IRT",
    calculations: calculateInvoiceAmounts(doc),
    paymentData: [],
  });
}

describe("the shared document widgets", () => {
  let browser: Browser;
  let host: InvoiceHost;
  let out: string;
  let context: BrowserContext;
  let page: Page;
  let errors: string[];
  let picked: string;

  beforeAll(async () => {
    out = await buildFixture();
    browser = await launchBrowser();
    picked = mkdtempSync(join(tmpdir(), "vorna-pick-"));
    writeFileSync(join(picked, "receipt.png"), PNG_1X1);
    // The open dialog is cancelled first, then answers the image.
    host = await startInvoiceHost({}, ["--dialog-answer", "cancel", "--dialog-answer", join(picked, "receipt.png")]);
    await invoiceFor("کاوه رستمی", "K-101");
    await invoiceFor("کامران نیک", "K-202");
    await invoiceFor("سارا نادری", "S-303");
    context = await hostContext(browser, host.host);
    // The fixture is served on the host's own origin, so its bridge calls are same-origin.
    await context.route(`${host.host.url}/**`, async (route) => {
      const path = normalize(decodeURIComponent(new URL(route.request().url()).pathname));
      const file = join(out, path);
      if (route.request().method() !== "GET" || !file.startsWith(out) || !existsSync(file) || path === "/") return route.continue();
      await route.fulfill({
        status: 200,
        headers: { "Content-Type": TYPES[extname(file)] ?? "application/octet-stream" },
        body: readFileSync(file),
      });
    });
    page = await context.newPage();
    errors = watchErrors(page);
    await page.goto(`${host.host.url}/e2e/support/fixtures/invoice-widgets.html`);
    await page.getByTestId("pager-31").waitFor();
  });
  afterAll(async () => {
    await context?.close();
    await browser?.close();
    await host?.stop();
    if (out) rmSync(out, { recursive: true, force: true });
    if (picked) rmSync(picked, { recursive: true, force: true });
  });

  it("finds invoices by number or customer, takes the focus from Ctrl+K under a Persian layout, and hands the chosen one on", async () => {
    const box = page.getByRole("searchbox", { name: "جستجوی فاکتور" });
    await page.getByLabel("جای دیگر").focus();
    // A Persian layout types "ن" on the K key; the physical key is what counts.
    await page.keyboard.down("Control");
    await page.evaluate(() => window.dispatchEvent(new KeyboardEvent("keydown", { key: "ن", code: "KeyK", ctrlKey: true, bubbles: true })));
    await page.keyboard.up("Control");
    await expect.poll(() => box.evaluate((el) => el === document.activeElement)).toBe(true);

    await box.fill("کا");
    const rows = page.getByRole("option");
    await rows.nth(1).waitFor();
    await expect
      .poll(() => rows.allInnerTexts())
      .toEqual([expect.stringMatching(/فاکتور #K-۲۰۲\s+کامران نیک/), expect.stringMatching(/فاکتور #K-۱۰۱\s+کاوه رستمی/)]);
    await box.press("Enter");
    expect(await page.getByTestId("chosen").innerText()).toBe("K-202");
    expect(await box.inputValue()).toBe("");

    await box.fill("S-303");
    await rows.first().waitFor();
    await rows.first().click();
    expect(await page.getByTestId("chosen").innerText()).toBe("S-303");

    await box.fill("هیچ");
    await expect.poll(() => page.getByRole("listbox").innerText()).toBe("فاکتوری یافت نشد");
    await box.press("Escape");
    expect(await page.getByRole("listbox").count()).toBe(0);
  });

  it("offers a typed unit that is not in the list, and stores its trimmed text", async () => {
    await page.getByRole("button", { name: "واحد" }).click();
    const search = page.getByPlaceholder("جستجو یا وارد کردن واحد...");
    await search.fill("کارتن");
    expect(await page.getByRole("option").allInnerTexts()).toEqual(["کارتن"]);
    expect(await page.getByText("افزودن واحد جدید").count()).toBe(0);
    await search.fill("  بشکه  ");
    expect(await page.getByText("واحدی یافت نشد").count()).toBe(1);
    await page.getByRole("option", { name: 'افزودن "بشکه"' }).click();
    expect(await page.getByTestId("unit").innerText()).toBe("بشکه");
  });

  it("pages a list: no pager for one page, the range of the last page, and gaps around the current page", async () => {
    expect(await page.getByTestId("pager-30").innerHTML()).toBe("");
    const pager31 = page.getByTestId("pager-31");
    await pager31.getByRole("button", { name: "صحفه بعدی" }).click();
    expect(await pager31.getByTestId("pagination-range").innerText()).toBe("نمایش ۳۱ تا ۳۱ از ۳۱ فاکتور");
    expect(await pager31.getByRole("button", { name: "صحفه بعدی" }).isDisabled()).toBe(true);
    const pager300 = page.getByTestId("pager-300");
    const buttons = (await pager300.locator("button, span[aria-hidden]").allInnerTexts()).map((t) => t.trim());
    expect(buttons).toEqual(["قبلی", "۱", "…", "۴", "۵", "۶", "…", "۱۰", "بعدی"]);
    expect(await pager300.locator("[aria-current=page]").innerText()).toBe("۵");
  });

  it("copies a chosen image into the uploads folder, previews it, and removes only the stored path", async () => {
    const field = page.getByRole("button", { name: "انتخاب تصویر" });
    // The first dialog is cancelled: once its answer is in, nothing is stored.
    const cancelled = page.waitForEvent("requestfinished", (request) =>
      decodeURIComponent(request.url()).includes("/ipc/plugin:dialog|open"),
    );
    await field.click();
    await cancelled;
    await framesDrawn(page);
    expect(await page.getByTestId("image").innerText()).toBe("");
    await field.click();
    await expect
      .poll(() => page.getByTestId("image").innerText(), { timeout: 60000 })
      .toMatch(/^uploads\/receipt_\d{13}_[0-9a-z]{6}\.png$/);
    const stored = await page.getByTestId("image").innerText();
    await page.getByRole("img", { name: "تصویر رسید" }).waitFor();
    expect(await page.getByText(stored.slice("uploads/".length), { exact: true }).count()).toBe(1);
    expect(existsSync(join(host.host.appDir, stored))).toBe(true);
    await page.getByRole("button", { name: "حذف تصویر" }).click();
    expect(await page.getByTestId("image").innerText()).toBe("");
    expect(await page.getByRole("button", { name: "انتخاب تصویر" }).count()).toBe(1);
    expect(existsSync(join(host.host.appDir, stored))).toBe(true);
  });

  it("chooses the paper, the template and an export", async () => {
    await page.getByRole("combobox", { name: "اندازه کاغذ" }).click();
    expect(await page.getByRole("option").allInnerTexts()).toEqual([
      "کاغذ معمولی - A4",
      "کاغذ معمولی - A5",
      "پرینتر حرارتی - 80mm",
      "پرینتر حرارتی - 58mm",
    ]);
    await page.getByRole("option", { name: "پرینتر حرارتی - 80mm" }).click();
    expect(await page.getByTestId("paper").innerText()).toBe("80mm");

    await page.getByRole("button", { name: "قالب پیش‌فرض" }).click();
    expect(await page.getByRole("menuitem").allInnerTexts()).toEqual(["قالب پیش‌فرض", "قالب مدرن"]);
    await page.getByRole("menuitem", { name: "قالب مدرن" }).click();
    expect(await page.getByRole("button", { name: "قالب مدرن" }).count()).toBe(1);

    await page.getByRole("button", { name: "خروجی" }).click();
    expect(await page.getByRole("menuitem").allInnerTexts()).toEqual(["PDF", "PNG", "اکسل"]);
    await page.getByRole("menuitem", { name: "اکسل" }).click();
    expect(await page.getByTestId("exports").innerText()).toBe("xlsx");
    await shoot(page, "invoice-widgets.png");
    expect(errors).toEqual([]);
  });
});
