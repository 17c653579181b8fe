// The sheet frame in a real browser: the sheet check page on a test host whose settings hold
// the business with both phones, an uploaded logo and some social handles left blank, drawn in
// every design on both papers, and once more with every handle blank and the border on.
import { copyFileSync, mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import type { Browser, BrowserContext, Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { hostContext, launchBrowser, watchErrors } from "../testing/browser";
import { REPO_ROOT, type RunningHost, startHost } from "../testing/host";

const TESTHOST = process.env.VORNA_TESTHOST_BINARY ?? join(REPO_ROOT, "build", "host", "vorna-invoice-testhost");
const SHOTS = process.env.VORNA_SHOTS ?? join(REPO_ROOT, "test-results", "sheet-frame");

const BUSINESS = {
  id: "business-1",
  companyName: "بازرگانی ورنا",
  address: "تهران، خیابان آزادی، پلاک ۱۲",
  phone: "09121234567",
  secondphone: "09359876543",
  localPhone: "02144556677",
  email: "info@vorna.example",
  website: "vorna.example",
  postalCode: "1458889999",
  whatsapp: "09120000000",
  instagram: "vorna.shop",
  telegram: "   ",
  bale: "",
  rubika: "vorna_r",
  eita: "",
  logoPath: "uploads/logo.png",
  showMascot: false,
};

// Stored before the later footer fields and the signature line existed: the defaults fill them.
const STORED_LETTERHEAD = { styleId: "classic", footer: { showSecondPhone: true, showPostalCode: true }, blocks: { showDateNumber: true } };

const PX_PER_MM = 96 / 25.4;

interface SheetHost {
  host: RunningHost;
  context: BrowserContext;
  dir: string;
  stop(): Promise<void>;
}

let browser: Browser;
beforeAll(async () => {
  browser = await launchBrowser();
  mkdirSync(SHOTS, { recursive: true });
});
afterAll(async () => {
  await browser?.close();
});

async function startSheetHost(settings: Record<string, unknown>): Promise<SheetHost> {
  const dir = mkdtempSync(join(tmpdir(), "vorna-sheet-"));
  mkdirSync(join(dir, "uploads"));
  copyFileSync(join(REPO_ROOT, "ui/public/logo.png"), join(dir, "uploads/logo.png"));
  writeFileSync(join(dir, "user-settings.json"), JSON.stringify(settings, null, 2));
  const host = await startHost({ binary: TESTHOST, appDir: dir });
  const context = await hostContext(browser, host);
  // A dark screen theme must not reach the paper.
  await context.addInitScript(() => window.localStorage.setItem("theme", "dark"));
  return {
    host,
    context,
    dir,
    stop: async () => {
      await context.close();
      await host.stop();
      rmSync(dir, { recursive: true, force: true });
    },
  };
}

async function openSheet(sheet: SheetHost, design: string, paper: string): Promise<{ page: Page; errors: string[] }> {
  const page = await sheet.context.newPage();
  await page.setViewportSize({ width: 1200, height: 800 });
  const errors = watchErrors(page);
  await page.goto(`${sheet.host.url}/checks/index.html?page=sheet&design=${design}&paper=${paper}`);
  await expect.poll(() => page.getByTestId("check-status").textContent(), { timeout: 60000 }).toBe("ready");
  return { page, errors };
}

interface PageFacts {
  paper: string | null;
  widthMm: number;
  heightMm: number;
  footerInside: boolean;
  headerInside: boolean;
  secondPhone: string | null;
  footerKeys: string[];
  socialKeys: string[];
  socialRows: number;
  brokenImages: string[];
  nameColor: string | null;
  date: string;
  credit: string | null;
  frame: boolean;
  border: boolean;
  watermark: boolean;
  font: string;
  bodyColor: string;
}

function readFacts(page: Page): Promise<PageFacts> {
  return page.evaluate((pxPerMm) => {
    const box = document.querySelector<HTMLElement>("[data-page-index]")!;
    const rect = box.getBoundingClientRect();
    const inside = (el: Element | null) => {
      if (!el) return true;
      const r = el.getBoundingClientRect();
      return r.top >= rect.top - 0.5 && r.bottom <= rect.bottom + 0.5 && r.left >= rect.left - 0.5 && r.right <= rect.right + 0.5;
    };
    const name = document.querySelector("[data-testid=sheet-company-name]");
    return {
      paper: box.getAttribute("data-paper"),
      widthMm: rect.width / pxPerMm,
      heightMm: rect.height / pxPerMm,
      footerInside: inside(document.querySelector("[data-testid=sheet-footer]")),
      headerInside: inside(document.querySelector("[data-design-header]")),
      secondPhone: document.querySelector("[data-footer-item=showSecondPhone]")?.textContent ?? null,
      footerKeys: [...document.querySelectorAll("[data-footer-item]")].map((e) => e.getAttribute("data-footer-item") ?? ""),
      socialKeys: [...document.querySelectorAll("[data-social]")].map((e) => e.getAttribute("data-social") ?? ""),
      socialRows: document.querySelectorAll("[data-testid=social-row]").length,
      brokenImages: [...box.querySelectorAll("img")].filter((i) => !i.complete || i.naturalWidth === 0).map((i) => i.src),
      nameColor: name ? getComputedStyle(name).color : null,
      date: document.querySelector("[data-testid=sheet-date-number], [data-design-header]")?.textContent ?? "",
      credit: document.querySelector("[data-testid=sheet-credit]")?.textContent ?? null,
      frame: document.querySelector("[data-design-frame]") !== null,
      border: document.querySelector("[data-testid=sheet-border]") !== null,
      watermark: document.querySelector("[data-testid=print-watermark] img") !== null,
      font: getComputedStyle(document.querySelector("[data-testid=sheet-page]")!).fontFamily,
      bodyColor: getComputedStyle(document.querySelector("[data-testid=sheet-body] p")!).color,
    };
  }, PX_PER_MM);
}

const WHITE = "rgb(255, 255, 255)";
const DARK = "rgb(17, 24, 39)";

describe("a sheet page in each design", () => {
  let sheet: SheetHost;
  beforeAll(async () => {
    sheet = await startSheetHost({ ...BUSINESS, letterheadOptions: STORED_LETTERHEAD });
  });
  afterAll(async () => {
    await sheet?.stop();
  });

  // design, paper, header text on a coloured band, a frame over the page
  it.each([
    ["classic", "A5", WHITE, false],
    ["rectangular", "A4", WHITE, false],
    ["minimal", "A5", DARK, false],
    ["rail", "A4", DARK, true],
    ["arch", "A5", WHITE, false],
    ["diagonal", "A4", WHITE, false],
    ["classic", "A4", WHITE, false],
    ["arch", "unknown", WHITE, false],
  ])("%s on %s: both phones, the networks with handles, inside the paper", async (design, paper, nameColor, frame) => {
    const { page, errors } = await openSheet(sheet, design, paper);
    const facts = await readFacts(page);
    const expected = paper === "A4" ? { paper: "A4", w: 210, h: 297 } : { paper: "A5", w: 148, h: 210 };
    expect(facts.paper).toBe(expected.paper);
    expect(facts.widthMm).toBeCloseTo(expected.w, 0);
    expect(facts.heightMm).toBeCloseTo(expected.h, 0);
    expect(facts.headerInside).toBe(true);
    expect(facts.footerInside).toBe(true);
    expect(facts.secondPhone).toBe("۰۹۳۵۹۸۷۶۵۴۳");
    expect(facts.footerKeys).toEqual([
      "showAddress",
      "showPhone",
      "showSecondPhone",
      "showLocalPhone",
      "showEmail",
      "showWebsite",
      "showPostalCode",
    ]);
    expect(facts.socialKeys).toEqual(["whatsapp", "instagram", "rubika"]);
    expect(facts.socialRows).toBe(1);
    expect(facts.brokenImages).toEqual([]);
    expect(facts.nameColor).toBe(nameColor);
    expect(facts.date).toContain("۱۴۰۳/۰۵/۱۲");
    expect(facts.date).toContain("۱۲۴");
    expect(facts.credit).toBe("این سربرگ با نرم‌افزار ورنا فاکتور (https://vorna.tomri.ir) ساخته شده است");
    expect(facts.frame).toBe(frame);
    expect(facts.border).toBe(false);
    expect(facts.watermark).toBe(true);
    expect(facts.font).toContain("Vazirmatn");
    expect(facts.bodyColor).toBe(DARK);
    const credit = await page.getByTestId("sheet-credit").evaluate((e) => getComputedStyle(e).color);
    expect(credit).toBe(design === "rectangular" ? "rgba(255, 255, 255, 0.75)" : "rgba(55, 65, 81, 0.7)");
    expect(await page.getByTestId("sheet-print-style").textContent()).toContain('--font-vazir: "Vazirmatn Variable";');
    expect(await page.locator("[data-social=whatsapp]").textContent()).toBe("۰۹۱۲۰۰۰۰۰۰۰");
    await page.locator("[data-page-index]").screenshot({ path: join(SHOTS, `${design}-${paper}.png`) });
    expect(errors).toEqual([]);
    await page.close();
  });

  it("a body too long for the paper pushes the footer out of the box, where the overflow check sees it", async () => {
    const page = await sheet.context.newPage();
    await page.goto(`${sheet.host.url}/checks/index.html?page=sheet&design=classic&paper=A5&repeat=12`);
    await expect.poll(() => page.getByTestId("check-status").textContent(), { timeout: 60000 }).toBe("ready");
    const facts = await readFacts(page);
    expect(facts.footerInside).toBe(false);
    const sizes = await page.locator("[data-page-index]").evaluate((box) => ({ scroll: box.scrollHeight, client: box.clientHeight }));
    expect(sizes.scroll).toBeGreaterThan(sizes.client + 1);
    await page.close();
  });

  it("the labels' plain design prints only the date line and the credit line", async () => {
    const { page, errors } = await openSheet(sheet, "none", "A5");
    const facts = await readFacts(page);
    expect(facts.footerKeys).toEqual([]);
    expect(facts.socialRows).toBe(0);
    expect(facts.date).toContain("تاریخ:");
    expect(facts.date).toContain("۱۴۰۳/۰۵/۱۲");
    expect(facts.credit).toBe("این برگه با نرم‌افزار ورنا فاکتور (https://vorna.tomri.ir) ساخته شده است");
    expect(facts.footerInside).toBe(true);
    await page.locator("[data-page-index]").screenshot({ path: join(SHOTS, "none-A5.png") });
    expect(errors).toEqual([]);
    await page.close();
  });
});

describe("a business without social handles", () => {
  let sheet: SheetHost;
  beforeAll(async () => {
    const blank = { whatsapp: "", instagram: " ", telegram: "", bale: "\t", rubika: "", eita: "" };
    sheet = await startSheetHost({
      ...BUSINESS,
      ...blank,
      letterheadOptions: {
        showBorder: true,
        brandColor: "rgb(30, 58, 138)",
        footerTextColor: "rgb(55, 65, 81)",
        footer: { showSocial: true },
      },
    });
  });
  afterAll(async () => {
    await sheet?.stop();
  });

  it.each(["classic", "rectangular", "minimal", "rail", "arch", "diagonal"])(
    "%s draws no social row, the second phone switched off",
    async (design) => {
      const { page, errors } = await openSheet(sheet, design, "A5");
      const facts = await readFacts(page);
      expect(facts.socialRows).toBe(0);
      expect(facts.socialKeys).toEqual([]);
      expect(facts.secondPhone).toBeNull();
      expect(facts.footerKeys).toEqual(["showAddress", "showPhone", "showLocalPhone", "showEmail", "showWebsite"]);
      expect(facts.border).toBe(true);
      expect(facts.footerInside).toBe(true);
      // A colour in another notation is used as it is: the credit line gets no alpha appended.
      const credit = await page.getByTestId("sheet-credit").evaluate((e) => getComputedStyle(e).color);
      expect(credit).toBe(design === "rectangular" ? "rgba(255, 255, 255, 0.75)" : "rgb(55, 65, 81)");
      const border = await page.getByTestId("sheet-border").evaluate((e) => getComputedStyle(e).borderTopColor);
      expect(border).toBe("rgb(30, 58, 138)");
      await page.locator("[data-page-index]").screenshot({ path: join(SHOTS, `no-social-${design}.png`) });
      expect(errors).toEqual([]);
      await page.close();
    },
  );
});
