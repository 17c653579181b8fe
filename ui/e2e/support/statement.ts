// The customer statement's browser steps: dates of the current month, the date fields, and the
// lines the printed pages show.
import type { Locator, Page } from "playwright-core";
import { getTodayDate, toPersianDigits } from "../../data";

const pad = (n: number) => String(n).padStart(2, "0");

/** Jalali dates around the current month: its days, a day of the month before, one after. */
export function monthDates() {
  const [year, month] = getTodayDate("fa")
    .replace(/[۰-۹]/g, (d) => String("۰۱۲۳۴۵۶۷۸۹".indexOf(d)))
    .split("/")
    .map(Number) as [number, number, number];
  const date = (y: number, m: number, d: number) => toPersianDigits(`${y}/${pad(m)}/${pad(d)}`);
  const before = month === 1 ? date(year - 1, 12, 15) : date(year, month - 1, 15);
  const after = month === 12 ? date(year + 1, 1, 15) : date(year, month + 1, 15);
  return { day: (d: number) => date(year, month, d), before, after, from: date(year, month, 1), to: date(year, month, 29) };
}

function dayCell(page: Page, day: string): Locator {
  return page.locator(".rmdp-day:not(.rmdp-deactive):not(.rmdp-day-hidden) span").getByText(day, { exact: true });
}

/** The statement's period: the 1st to the 29th of the current month. */
export async function pickMonth(page: Page): Promise<void> {
  for (const [label, day] of [
    ["از تاریخ", "۱"],
    ["تا تاریخ", "۲۹"],
  ] as const) {
    await page.getByRole("button", { name: label, exact: true }).click();
    await page.locator(".rmdp-wrapper").waitFor();
    await dayCell(page, day).click();
    await page.locator(".rmdp-wrapper").waitFor({ state: "detached" });
  }
}

/** Produces the statement and waits for its pages to settle. */
export async function produceStatement(page: Page): Promise<void> {
  await page.getByRole("button", { name: "صدور صورت‌حساب" }).click();
  await page.locator('[data-testid="statement-pages"][data-measuring="false"]').waitFor({ timeout: 60000 });
}

export async function footerTexts(page: Page): Promise<string[]> {
  return page.getByTestId("statement-footer-line").evaluateAll((lines) =>
    lines.map((line) =>
      [...line.children]
        .map((part) => (part.textContent ?? "").trim())
        .join(" ")
        .replace(/\s+/g, " "),
    ),
  );
}

/** The printed rows, each as its cells' texts joined by " | ", as they read: without the
 * invisible marks that keep a code such as "J-1" left to right (`codeIsolated` checks those). */
export async function rowTexts(page: Page): Promise<string[]> {
  return page.locator("[data-page-index] tbody tr").evaluateAll((rows) =>
    rows.map((row) =>
      [...row.querySelectorAll("td")]
        .map((cell) =>
          (cell.textContent ?? "")
            .replace(/[\u2066-\u2069]/g, "")
            .replace(/\s+/g, " ")
            .trim(),
        )
        .join(" | "),
    ),
  );
}

/** Whether some printed cell holds the code isolated left to right, exactly. */
export async function codeIsolated(page: Page, code: string): Promise<boolean> {
  return page
    .locator("[data-page-index] tbody td")
    .evaluateAll((cells, wanted) => cells.some((cell) => (cell.textContent ?? "").includes(`\u2066${wanted}\u2069`)), code);
}
