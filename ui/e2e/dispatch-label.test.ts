// The dispatch label and note as a shop owner makes them, over a headless host with a business
// in its settings (no logo), twelve customers and a supplier: the label saved as a landscape
// A5 PDF and printed, the note's rows running on to a second page, the parcel's dash, the
// layouts and warnings and their capacity, a page too full to print, the sender kept for next
// time, and the receiver picked from either list with only the newest text's hits shown.
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import type { Browser, BrowserContext, Locator, Page, Request, Route } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { isWholePdf, pdfSheets } from "../../host/tests/desktop/documentFiles";
import { addCustomer, addSupplier, closeDb, connectBridge, disconnectBridge, getDb } from "../data";
import { PRINT_TEXTS } from "../documents/print/texts";
import { LABEL_TEXTS as T } from "../sheets/dispatch/texts";
import { hostContext, launchBrowser, watchErrors } from "../testing/browser";
import { type RunningHost, startHost } from "../testing/host";
import { shotsDir } from "../testing/shots";

const SHOTS = shotsDir("dispatch30");
const BUSINESS = Object.freeze({
  companyName: "فروشگاه ورنا",
  id: "business-1",
  showMascot: false,
  currency: "IRT",
  locale: "fa",
  phone: "02188776655",
  address: "تهران، خیابان آزادی، پلاک ۱۲",
  nationalCode: "1234567890",
  website: "vorna.example",
});

const eventually = <T>(read: () => Promise<T> | T) => expect.poll(read, { timeout: 60000, interval: 100 });
const toast = (page: Page, text: string): Locator => page.locator("[data-sonner-toast]").filter({ hasText: text });

/** Closes every toast on screen, so the next one is told apart from the last. */
async function dismissToasts(page: Page): Promise<void> {
  const shown = page.locator("[data-sonner-toast]");
  for (const close of await shown.locator("[data-close-button]").all()) await close.click({ timeout: 2000 }).catch(() => {});
  await eventually(() => shown.count()).toBe(0);
}

describe("the dispatch label page", () => {
  let browser: Browser;
  let dir = "";
  let host: RunningHost;
  let context: BrowserContext;
  let page: Page;
  let errors: string[] = [];
  const pdfPath = () => join(dir, "label.pdf");

  beforeAll(async () => {
    browser = await launchBrowser();
    mkdirSync(SHOTS, { recursive: true });
    dir = mkdtempSync(join(tmpdir(), "vorna-dispatch-label-"));
    writeFileSync(join(dir, "user-settings.json"), JSON.stringify(BUSINESS, null, 2));
    host = await startHost({ appDir: dir, keepAppDir: true, args: ["--dialog-answer", pdfPath()] });
    connectBridge({ url: host.url, key: host.key });
    await getDb();
    for (let n = 1; n <= 12; n++) {
      await addCustomer({
        id: crypto.randomUUID(),
        name: `مشتری نمونه ${n}`,
        phone: `0912000${String(n).padStart(4, "0")}`,
        address: `شیراز، کوچه ${n}`,
      });
    }
    await addCustomer({
      id: crypto.randomUUID(),
      name: "زهرا کریمی",
      phone: "09121112233",
      secondPhone: "09357778899",
      nationalCode: "0011223344",
      address: "اصفهان، خیابان چهارباغ",
    });
    await addSupplier({ id: crypto.randomUUID(), name: "پخش البرز", phone: "02144556677", address: "کرج، جاده مخصوص" });
    context = await hostContext(browser, host);
    await context.addInitScript(() => window.localStorage.setItem("theme", "light"));
    page = await context.newPage();
    await page.setViewportSize({ width: 1200, height: 800 });
    errors = watchErrors(page);
    await page.goto(`${host.url}/dashboard/dispatch-label`);
    await page.getByTestId("dispatch-label-page").waitFor();
  });
  afterAll(async () => {
    await context?.close();
    await closeDb();
    disconnectBridge();
    await host?.stop();
    await browser?.close();
    rmSync(dir, { recursive: true, force: true });
  });

  const boxes = () => page.getByTestId("sheet-pages").locator("[data-page-index]");
  const status = (id: string) => page.getByTestId(`label-status-${id}`);
  const savedOptions = (): Record<string, unknown> | null =>
    JSON.parse(readFileSync(join(dir, "user-settings.json"), "utf8")).dispatchLabelOptions ?? null;
  const senderField = (label: string) => page.getByTestId("sender-box").getByLabel(`${label} ${T.sender}`, { exact: true });

  async function openPanel(): Promise<Locator> {
    await page.getByTestId("label-options").click();
    const panel = page.getByTestId("label-options-panel");
    await panel.waitFor();
    return panel;
  }
  async function closePanel(): Promise<void> {
    await page.keyboard.press("Escape");
    await page.getByTestId("label-options-panel").waitFor({ state: "detached" });
  }
  async function choose(group: string, label: string): Promise<void> {
    await page.getByRole("radiogroup", { name: group }).getByRole("radio", { name: label }).click();
  }

  it("saves the landscape label as an A5 landscape PDF, prints it, and fills the sender from the settings", async () => {
    await eventually(() => senderField(T.fieldName).inputValue()).toBe(BUSINESS.companyName);
    expect(await senderField(T.fieldAddress).inputValue()).toBe(BUSINESS.address);
    expect(await page.getByTestId("sender-hint").innerText()).toBe(T.senderSettingsHint);
    expect(await status("paper").innerText()).toBe(T.paperLine(T.paperA5L));
    expect(await status("pages").innerText()).toBe(T.pageCountLine(1));
    await status("landscape").waitFor();
    expect(await status("capacity").count()).toBe(0);
    expect(await boxes().count()).toBe(1);

    // A value of 0 prints the dash.
    await page.getByTestId("parcel-box").getByLabel(T.parcelValue).fill("0");
    await eventually(() => page.getByTestId("label-parcel-value").innerText()).toBe("—");
    await page.getByTestId("parcel-box").getByLabel(T.parcelValue).fill("2500000");
    await eventually(() => page.getByTestId("label-parcel-value").innerText()).toBe("۲٬۵۰۰٬۰۰۰ تومان");
    await page.evaluate(() => window.scrollTo(0, 0));
    await page.screenshot({ path: `${SHOTS}/label-page.png` });
    await boxes()
      .first()
      .screenshot({ path: `${SHOTS}/label-a5l.png` });

    await page.getByTestId("label-pdf").click();
    await toast(page, PRINT_TEXTS.pdfSaved).waitFor({ timeout: 60000 });
    await expect.poll(() => host.stderr()).toContain('"defaultPath":"dispatch-label-A5L.pdf"');
    const pdf = readFileSync(pdfPath());
    expect(isWholePdf(pdf)).toBe(true);
    expect(pdfSheets(pdf).map((s) => [Math.round(s.widthMm), Math.round(s.heightMm)])).toEqual([[210, 148]]);

    await page.getByTestId("label-print").click();
    await eventually(() => host.stderr()).toContain("print: page A5 landscape 210x148 mm\n");
  });

  it("keeps the boxes side by side on A5 landscape and works the capacity of each layout and warning out", async () => {
    let panel = await openPanel();
    const layout = panel.getByRole("radiogroup", { name: T.layout });
    await eventually(() => layout.getByRole("radio", { name: T.layoutStacked }).isDisabled()).toBe(true);
    await panel.getByText(T.layoutLocked).waitFor();
    // Without a logo, its switches are off limits.
    expect(await panel.getByRole("switch", { name: T.showLogo }).isDisabled()).toBe(true);
    await page.screenshot({ path: `${SHOTS}/options-panel.png` });
    await closePanel();

    await choose(T.mode, T.modeNote);
    await eventually(() => status("capacity").innerText()).toBe(T.capacityLine(1, 10));
    await choose(T.paper, T.paperA5P);
    await eventually(() => status("capacity").innerText()).toBe(T.capacityLine(10, 20));
    expect(await status("landscape").count()).toBe(0);

    panel = await openPanel();
    await panel.getByRole("radiogroup", { name: T.layout }).getByRole("radio", { name: T.layoutStacked }).click();
    await closePanel();
    await eventually(() => status("capacity").innerText()).toBe(T.capacityLine(3, 20));

    // A custom warning left empty prints nothing and takes no room.
    panel = await openPanel();
    await panel.getByRole("radiogroup", { name: T.layout }).getByRole("radio", { name: T.layoutSplit }).click();
    await panel.getByRole("combobox", { name: T.handlingPreset }).click();
    await page.getByRole("option", { name: "متن دلخواه…" }).click();
    await panel.getByText(T.handlingCustomEmpty).waitFor();
    await closePanel();
    await eventually(() => status("capacity").innerText()).toBe(T.capacityLine(13, 20));
    expect(await page.getByTestId("label-warning").count()).toBe(0);
    panel = await openPanel();
    await panel.getByLabel(T.handlingCustom).fill("با دست حمل شود");
    await closePanel();
    await eventually(() => status("capacity").innerText()).toBe(T.capacityLine(10, 20));
    expect(await page.getByTestId("label-warning").innerText()).toBe("با دست حمل شود");
  });

  it("runs 25 filled rows on to a second page, skipping blank rows, and a label stays one page", async () => {
    const rowsBox = page.getByTestId("item-rows-box");
    for (let i = 0; i < 24; i++) await rowsBox.getByRole("button", { name: T.addRow }).click();
    const entries = rowsBox.getByTestId("item-row");
    await eventually(() => entries.count()).toBe(26);
    for (let i = 0; i < 26; i++) {
      if (i === 4) continue;
      const row = entries.nth(i);
      await row.getByLabel(T.rowName).fill(`کالای شماره ${i + 1}`);
      await row.getByLabel(T.rowQuantity).fill(String(i + 1));
    }
    await eventually(() => boxes().count()).toBe(2);
    expect(await status("pages").innerText()).toBe(T.pageCountLine(2));
    const first = boxes().nth(0);
    const second = boxes().nth(1);
    expect(await first.getByTestId("label-item-row").count()).toBe(10);
    expect(await second.getByTestId("label-item-row").count()).toBe(15);
    expect(await first.getByTestId("label-page-line").count()).toBe(0);
    expect(await second.getByTestId("label-page-line").innerText()).toContain("صفحه ۲ از ۲");
    // The blank fifth row takes no number: the numbers run 1 to 25 without a gap.
    const numbers = await page.getByTestId("label-item-row").evaluateAll((rows) => rows.map((r) => r.querySelector("td")?.textContent));
    expect(numbers).toEqual(Array.from({ length: 25 }, (_, i) => (i + 1).toLocaleString("fa-IR", { useGrouping: false })));
    expect(await second.getByTestId("label-item-row").first().innerText()).toContain("کالای شماره ۱۲");
    expect(await boxes().evaluateAll((all) => all.map((b) => b.dataset.overflowing ?? ""))).toEqual(["", ""]);
    await page.screenshot({ path: `${SHOTS}/note-two-pages.png`, fullPage: true });

    await choose(T.mode, T.modeLabel);
    await eventually(() => boxes().count()).toBe(1);
    expect(await page.getByTestId("label-item-row").count()).toBe(0);
    await choose(T.mode, T.modeNote);
    await eventually(() => boxes().count()).toBe(2);
  });

  it("outlines a page whose long rows do not fit and refuses to print or export it", async () => {
    const long = "شرح بسیار بلند کالا که در چند سطر می‌شکند و جای بیشتری از آنچه ظرفیت برگه حساب کرده است می‌گیرد ".repeat(3);
    await page.getByTestId("item-rows-box").getByTestId("item-row").first().getByLabel(T.rowName).fill(long);
    await eventually(() => boxes().first().getAttribute("data-overflowing")).toBe("true");
    expect(await status("overflow").innerText()).toBe(PRINT_TEXTS.overflow(1));
    const logged = host.stderr();
    await dismissToasts(page);
    await page.getByTestId("label-pdf").click();
    await toast(page, PRINT_TEXTS.overflow(1)).waitFor();
    await dismissToasts(page);
    await page.getByTestId("label-print").click();
    await toast(page, PRINT_TEXTS.overflow(1)).waitFor();
    expect(host.stderr().slice(logged.length)).not.toMatch(/dialog: save|print: page/);
    await page.getByTestId("item-rows-box").getByTestId("item-row").first().getByLabel(T.rowName).fill("کالای شماره ۱");
    await eventually(() => status("overflow").count()).toBe(0);
    expect(await boxes().first().getAttribute("data-overflowing")).toBeNull();

    // A label's boxes fill the page; an address too long for it is refused the same way.
    await choose(T.mode, T.modeLabel);
    await eventually(() => boxes().count()).toBe(1);
    const parties = boxes().first().getByTestId("label-parties");
    expect((await parties.boundingBox())!.height).toBeGreaterThan(300);
    const address = page.getByTestId("receiver-box").getByLabel(`${T.fieldAddress} ${T.receiver}`, { exact: true });
    await address.fill(long.repeat(4));
    await eventually(() => boxes().first().getAttribute("data-overflowing")).toBe("true");
    await dismissToasts(page);
    await page.getByTestId("label-png").click();
    await toast(page, PRINT_TEXTS.overflow(1)).waitFor();
    expect(host.stderr().slice(logged.length)).not.toMatch(/dialog: save|print: page/);
    await address.fill("");
    await eventually(() => boxes().first().getAttribute("data-overflowing")).toBeNull();
    await choose(T.mode, T.modeNote);
    await eventually(() => boxes().count()).toBe(2);
  });

  it("stores the sender for next time and changes the hint; the settings fill it again on request", async () => {
    await senderField(T.fieldAddress).fill("تهران، انبار مرکزی، جاده قدیم");
    await page.getByTestId("sender-box").getByRole("button", { name: T.saveForLater }).click();
    await toast(page, T.saved).waitFor();
    await eventually(() => (savedOptions()?.sender as Record<string, string> | undefined)?.address).toBe("تهران، انبار مرکزی، جاده قدیم");
    expect(savedOptions()).toMatchObject({ mode: "note", paperMode: "A5P", sender: { name: BUSINESS.companyName } });
    await eventually(() => page.getByTestId("sender-hint").innerText()).toBe(T.senderSavedHint);
    await page.getByTestId("sender-box").getByRole("button", { name: T.fromSettings }).click();
    await eventually(() => senderField(T.fieldAddress).inputValue()).toBe(BUSINESS.address);

    // A fresh page takes the stored sender, not the settings'.
    const again = await context.newPage();
    try {
      await again.goto(`${host.url}/dashboard/dispatch-label`);
      await again.getByTestId("dispatch-label-page").waitFor();
      const field = again.getByTestId("sender-box").getByLabel(`${T.fieldAddress} ${T.sender}`, { exact: true });
      await eventually(() => field.inputValue()).toBe("تهران، انبار مرکزی، جاده قدیم");
      expect(await again.getByTestId("sender-hint").innerText()).toBe(T.senderSavedHint);
    } finally {
      await again.close();
    }
  });

  it("picks the receiver from customers or suppliers, ten at a time, showing only the newest text's hits", async () => {
    const receiver = page.getByTestId("receiver-box");
    await receiver.getByTestId("party-picker").click();
    const picker = page.getByTestId("party-picker-panel");
    const hits = picker.getByTestId("picker-hit");
    const search = picker.getByPlaceholder(T.searchPlaceholder);
    await eventually(() => hits.count()).toBe(10);
    expect(await picker.getByTestId("picker-note").innerText()).toBe(T.firstTen);

    await search.fill("مشتری نمونه");
    await eventually(() => picker.getByTestId("picker-hits").getAttribute("data-hits-for")).toBe("مشتری نمونه");
    expect(await hits.count()).toBe(10);
    expect(await picker.getByTestId("picker-note").innerText()).toBe(T.searchCloser);

    // The second phone that matches the digits is the one shown.
    await search.fill("0935777");
    await eventually(() => hits.count()).toBe(1);
    expect(await hits.first().getByTestId("picker-hit-details").innerText()).toBe("۰۹۳۵۷۷۷۸۸۹۹ · ۰۰۱۱۲۲۳۳۴۴");

    // An answer to an older text that arrives late is dropped.
    const hold: { release: () => void; request: Request | null } = { release: () => {}, request: null };
    let heldSeen: () => void = () => {};
    const seen = new Promise<void>((resolve) => {
      heldSeen = resolve;
    });
    let armed = true;
    const holdRoute = async (route: Route) => {
      if (armed && (route.request().postData() ?? "").includes("SELECT")) {
        armed = false;
        hold.request = route.request();
        const released = new Promise<void>((resolve) => {
          hold.release = resolve;
        });
        heldSeen();
        await released;
      }
      await route.continue();
    };
    await page.route("**/ipc/**", holdRoute);
    await search.fill("مشتری نمونه");
    await seen;
    await search.fill("زهرا");
    await eventually(() => picker.getByTestId("picker-hits").getAttribute("data-hits-for")).toBe("زهرا");
    // Every bridge call on its way counted, so the test knows when the late read has ended.
    let inFlight = 0;
    const started = (r: Request) => {
      if (r.url().includes("/ipc/")) inFlight += 1;
    };
    const ended = (r: Request) => {
      if (r.url().includes("/ipc/")) inFlight -= 1;
    };
    const late = page.waitForEvent("requestfinished", { predicate: (r) => r === hold.request, timeout: 60000 });
    page.on("request", started);
    page.on("requestfinished", ended);
    page.on("requestfailed", ended);
    inFlight += 1;
    hold.release();
    await late;
    await eventually(() => inFlight).toBeLessThanOrEqual(0);
    page.off("request", started);
    page.off("requestfinished", ended);
    page.off("requestfailed", ended);
    // Two frames for the late answer to reach the page's state.
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    await page.unroute("**/ipc/**", holdRoute);
    expect(await hits.allInnerTexts()).toHaveLength(1);
    expect(await hits.first().innerText()).toContain("زهرا کریمی");

    // The suppliers' tab, then a search that finds nothing.
    await picker.getByRole("tab", { name: T.suppliers }).click();
    await search.fill("");
    await eventually(() => hits.allInnerTexts()).toEqual([expect.stringContaining("پخش البرز")]);
    await search.fill("ناموجود");
    await eventually(() => picker.getByTestId("picker-note").innerText()).toBe(T.noMatch);
    await picker.getByRole("tab", { name: T.customers }).click();
    await search.fill("زهرا");
    await eventually(() => hits.count()).toBe(1);
    await hits.first().click();
    await picker.waitFor({ state: "detached" });
    expect(await receiver.getByLabel(`${T.fieldName} ${T.receiver}`, { exact: true }).inputValue()).toBe("زهرا کریمی");
    expect(await receiver.getByLabel(`${T.fieldPhone} ${T.receiver}`, { exact: true }).inputValue()).toBe("09121112233");
    expect(await page.getByTestId("receiver-hint").innerText()).toBe(T.pickedHint(T.customers));
    expect(await receiver.getByTestId("party-picker").innerText()).toBe("زهرا کریمی (۰۹۱۲۱۱۱۲۲۳۳)");
    await eventually(() => boxes().first().getByTestId("label-party-name").allInnerTexts()).toEqual([BUSINESS.companyName, "زهرا کریمی"]);
    expect(await boxes().nth(1).getByTestId("label-page-line").innerText()).toContain("گیرنده: زهرا کریمی");
    expect(errors).toEqual([]);
    expect(existsSync(pdfPath())).toBe(true);
  });
});
