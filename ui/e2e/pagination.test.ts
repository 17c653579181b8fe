// The measured pagination in a real browser: the pagination check page on a test host, thirty
// generated documents on A4 and A5 (some rows taller than a page) and a 2,000-row report. Every
// printed number appears once and in order, and a page's content spills out of its box only
// where the layout reported it.
import { mkdirSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import type { Browser, BrowserContext, Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { hostContext, launchBrowser, watchErrors } from "../testing/browser";
import { REPO_ROOT, type RunningHost, startHost } from "../testing/host";

const TESTHOST = process.env.VORNA_TESTHOST_BINARY ?? join(REPO_ROOT, "build", "host", "vorna-invoice-testhost");
const SHOTS = process.env.VORNA_SHOTS ?? join(REPO_ROOT, "test-results", "pagination");

interface LaidOutPage {
  rows: number[];
  reported: boolean;
  /** How far anything inside the box reaches past its bottom edge, in CSS px. */
  spill: number;
  /** Room left under the content, and the first row's height (for the next page's pull-up). */
  spare: number;
  firstRow: number;
  hasFooter: boolean;
}

interface LaidOutDocument {
  id: string;
  measured: string;
  rowBase: number;
  rowCount: number;
  tallRows: number[];
  pages: LaidOutPage[];
}

/** Reads the laid-out boxes: their rows' numbers, what they report and what really spills. */
async function readLayout(page: Page, selector: string, boxSelector: string): Promise<LaidOutDocument[]> {
  return page.evaluate(
    ({ selector, boxSelector }) =>
      Array.from(document.querySelectorAll<HTMLElement>(selector)).map((doc) => {
        const pages = Array.from(doc.querySelectorAll<HTMLElement>(boxSelector)).map((box) => {
          const boxRect = box.getBoundingClientRect();
          const style = getComputedStyle(box);
          const innerBottom = boxRect.bottom - Number.parseFloat(style.paddingBottom);
          let deepest = boxRect.top;
          for (const el of Array.from(box.querySelectorAll("*"))) deepest = Math.max(deepest, el.getBoundingClientRect().bottom);
          const rows = Array.from(box.querySelectorAll<HTMLElement>("tr[data-row-number]"));
          const content = box.querySelector('[data-layout="container"]')!;
          return {
            rows: rows.map((row) => Number(row.dataset.rowNumber)),
            reported:
              (box.closest("[data-reported-overflow]") ?? box.querySelector("[data-reported-overflow]"))?.getAttribute(
                "data-reported-overflow",
              ) === "true",
            spill: deepest - boxRect.bottom,
            spare: innerBottom - content.getBoundingClientRect().bottom,
            firstRow: rows[0]?.getBoundingClientRect().height ?? 0,
            hasFooter: box.querySelector('[data-layout="footer"]') !== null,
          };
        });
        const reportedPages = (doc.dataset.overflowingPages ?? "").split(",").filter(Boolean).map(Number);
        for (const [i, p] of pages.entries()) p.reported ||= reportedPages.includes(i);
        const tallRows = Array.from(doc.querySelectorAll<HTMLElement>("tr[data-row-number]"))
          .filter((row) => row.style.height !== "")
          .map((row) => Number(row.dataset.rowNumber));
        return {
          id: doc.dataset.docId ?? "report",
          measured: doc.dataset.measured ?? "",
          rowBase: Number(doc.dataset.rowBase),
          rowCount: Number(doc.dataset.rowCount),
          tallRows,
          pages,
        };
      }),
    { selector, boxSelector },
  );
}

const DOCUMENTS = '[data-testid="paged-document"]';
const REPORT = '[data-testid="paged-report"]';

/** Every printed number once and in order, no empty page, the footer on the last page only, and
 * a page spilling out of its box exactly when it was reported, only with a lone over-tall row. */
function expectSoundDocuments(docs: readonly LaidOutDocument[]): void {
  for (const doc of docs) {
    const printed = doc.pages.flatMap((p) => p.rows);
    expect(printed, doc.id).toEqual(Array.from({ length: doc.rowCount }, (_, i) => i + 1));
    expect(
      doc.pages.every((p) => p.rows.length > 0),
      `${doc.id} has an empty page`,
    ).toBe(true);
    expect(doc.pages.map((p) => p.hasFooter).lastIndexOf(true), `${doc.id} footer`).toBe(doc.pages.length - 1);
    expect(doc.pages.filter((p) => p.hasFooter).length, `${doc.id} footer`).toBe(1);
    for (const [i, p] of doc.pages.entries()) {
      const spills = p.spill > 1;
      expect({ doc: doc.id, page: i, spills }).toEqual({ doc: doc.id, page: i, spills: p.reported });
      if (spills) expect(p.rows.length === 1 && doc.tallRows.includes(p.rows[0]!), `${doc.id} page ${i}`).toBe(true);
    }
  }
}

/** A report's rows once and in order, nothing spilling, and no page but the last two leaving
 * room for the next page's first row (the loop pulled it up). */
function expectFullReport(report: LaidOutDocument): void {
  expect(report.pages.flatMap((p) => p.rows)).toEqual(Array.from({ length: report.rowCount }, (_, i) => i + 1));
  expect(report.pages.filter((p) => p.spill > 1 || p.reported)).toEqual([]);
  for (const [i, p] of report.pages.slice(0, -2).entries()) {
    const next = report.pages[i + 1]!;
    expect(p.spare <= 8 || p.spare < next.firstRow + 6, `page ${i} spare ${p.spare}, next row ${next.firstRow}`).toBe(true);
  }
}

let browser: Browser;
beforeAll(async () => {
  mkdirSync(SHOTS, { recursive: true });
  browser = await launchBrowser();
});
afterAll(async () => {
  await browser?.close();
});

async function openCheck(host: RunningHost, query: string): Promise<{ context: BrowserContext; page: Page; errors: string[] }> {
  const context = await hostContext(browser, host);
  const page = await context.newPage();
  await page.setViewportSize({ width: 1200, height: 800 });
  const errors = watchErrors(page);
  await page.goto(`${host.url}/checks/index.html?page=pagination&${query}`);
  await page.getByTestId("check-status").filter({ hasText: "ready" }).waitFor({ timeout: 90000 });
  return { context, page, errors };
}

describe("the measured pagination", () => {
  let host: RunningHost;
  let context: BrowserContext;
  let page: Page;
  let errors: string[];
  let saved: string;

  beforeAll(async () => {
    saved = mkdtempSync(join(tmpdir(), "vorna-pagination-"));
    host = await startHost({ binary: TESTHOST, args: ["--dialog-answer", join(saved, "fits.pdf")] });
    ({ context, page, errors } = await openCheck(host, "docs=30&seed=7&report=2000"));
  });
  afterAll(async () => {
    await context?.close();
    await host?.stop();
    if (saved) rmSync(saved, { recursive: true, force: true });
  });

  it("prints every row of thirty documents once and in order, spilling only where it said so", async () => {
    const docs = await readLayout(page, DOCUMENTS, "[data-main-page]");
    expect(docs).toHaveLength(30);
    expect(docs.every((doc) => doc.measured === "measured")).toBe(true);
    // The seed gives rows taller than a page in several documents, and long documents.
    expect(docs.filter((doc) => doc.tallRows.length > 0).length).toBeGreaterThanOrEqual(3);
    expect(docs.some((doc) => doc.pages.length >= 4)).toBe(true);
    expectSoundDocuments(docs);
    expect(docs.some((doc) => doc.pages.some((p) => p.reported))).toBe(true);
    const long = docs.find((doc) => doc.pages.length >= 3 && doc.pages.some((p) => p.reported))!;
    await page.locator(`[data-doc-id="${long.id}"]`).screenshot({ path: join(SHOTS, "document.png") });
  });

  it("lays a 2,000-row report onto full pages with nothing clipped", async () => {
    const [report] = await readLayout(page, REPORT, '[data-layout="page"]');
    expect(report!.rowCount).toBe(2000);
    expect(report!.measured).toBe("measured");
    expectFullReport(report!);
    expect(await page.getByTestId("measuring-overlay").count()).toBe(0);
    await page
      .locator(`${REPORT} [data-layout="page"]`)
      .first()
      .screenshot({ path: join(SHOTS, "report-page.png") });
    expect(errors).toEqual([]);
  });

  it("refuses to export a document with a page that spills, and exports one that fits", async () => {
    const docs = await readLayout(page, DOCUMENTS, "[data-main-page]");
    const spilling = docs.find((doc) => doc.pages.some((p) => p.reported))!;
    const fitting = docs.find((doc) => doc.pages.length > 1 && doc.pages.every((p) => !p.reported))!;
    const first = spilling.pages.findIndex((p) => p.reported) + 1;
    await page.getByTestId(`pdf-${spilling.id}`).click();
    const refusal = `محتوای صفحهٔ ${first.toLocaleString("fa-IR")} در کاغذ جا نمی‌شود`;
    await page.locator("[data-sonner-toast]", { hasText: refusal }).waitFor();
    expect(await page.locator(`[data-doc-id="${spilling.id}"] [data-overflowing="true"]`).count()).toBe(
      spilling.pages.filter((p) => p.reported).length,
    );

    await page.getByTestId(`pdf-${fitting.id}`).click();
    await page.locator("[data-sonner-toast]", { hasText: "PDF با موفقیت ذخیره شد" }).waitFor({ timeout: 60000 });
    const pdf = readFileSync(join(saved, "fits.pdf")).toString("latin1");
    expect(pdf.startsWith("%PDF")).toBe(true);
    expect(pdf.match(/\/Type \/Page\b/g)?.length).toBe(fitting.pages.length);
  });
});

describe("the measured pagination when measuring cannot be done", () => {
  let host: RunningHost;
  beforeAll(async () => {
    host = await startHost({ binary: TESTHOST });
  });
  afterAll(async () => {
    await host?.stop();
  });

  it.each([
    { mode: "fail", measured: "fallback", why: "no page to measure: dimensions from the paper" },
    { mode: "nosamples", measured: "measured", why: "no sample rows: the kinds' default heights" },
  ])("still breaks the pages and corrects them ($why)", async ({ mode, measured }) => {
    const { context, page, errors } = await openCheck(host, `docs=12&seed=11&report=600&measure=${mode}`);
    try {
      const docs = await readLayout(page, DOCUMENTS, "[data-main-page]");
      expect(docs.map((doc) => doc.measured)).toEqual(docs.map(() => measured));
      // The default row height stands in for the missing sample.
      if (mode === "nosamples") expect(docs.map((doc) => doc.rowBase)).toEqual(docs.map(() => 24));
      expect(docs.some((doc) => doc.pages.length >= 3)).toBe(true);
      expectSoundDocuments(docs);
      const [report] = await readLayout(page, REPORT, '[data-layout="page"]');
      expect(report!.measured).toBe(measured);
      expect(report!.pages.length).toBeGreaterThan(5);
      expectFullReport(report!);
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });
});
