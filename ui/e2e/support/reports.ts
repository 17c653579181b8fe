// Shared set-up of the report pages' browser tests: sales and purchases seeded through the data
// layer, a page on a report at a fixed Jalali day, and the page's reads as the host sees them.
import type { Browser, Page, Request, Route } from "playwright-core";
import { expect } from "vitest";
import { addInvoice, calculateInvoiceAmounts, toPersianDigits } from "../../data";
import { addPurchase } from "../../data/purchases/addPurchase";
import type { RunningHost } from "../../testing/host";
import { bridgeCommand, openShellPage, type ShellPage } from "./shell";
import { shotsDir } from "../../testing/shots";

export const SHOTS = shotsDir("rep27");
export const fa = (text: string) => toPersianDigits(text);
// 1403/05/20 in the Jalali calendar, at noon of the local day.
export const TODAY_CLOCK = new Date(2024, 7, 10, 12, 0, 0);
// 1403/01/15.
export const NEW_YEAR_CLOCK = new Date(2024, 3, 3, 12, 0, 0);

export const eventually = <T>(read: () => Promise<T> | T) => expect.poll(read, { timeout: 60000, interval: 100 });

let counter = 0;

function linesOf(names: readonly string[], unitPrice: number) {
  return names.map((description) => ({
    id: crypto.randomUUID(),
    description,
    extraDescriptions: [],
    quantity: 1,
    unit: "عدد",
    unitPrice,
    total: unitPrice,
    discountType: "fixed" as const,
    discountValue: 0,
    orgId: null,
  }));
}

/** A sales invoice of one line per name (one "خودکار" line by default) at `unitPrice` each. */
export async function seedSale(fields: {
  issueDate: string;
  unitPrice: number;
  names?: readonly string[];
  paid?: number;
  customer?: { id: string; name: string } | null;
}) {
  counter += 1;
  const doc = {
    items: linesOf(fields.names ?? ["خودکار"], fields.unitPrice),
    discountType: "fixed" as const,
    discountValue: 0,
    taxRate: 0,
  };
  const number = `R-${counter}`;
  return addInvoice({
    ...doc,
    id: crypto.randomUUID(),
    invoiceNumber: number,
    invoiceNumberOverride: number,
    customer: fields.customer ?? null,
    issueDate: fa(fields.issueDate),
    currency: "IRT",
    calculations: calculateInvoiceAmounts(doc),
    paymentData: fields.paid ? [{ date: fa(fields.issueDate), amount: fields.paid, description: "" }] : [],
  });
}

export async function seedPurchase(issueDate: string, total: number) {
  counter += 1;
  const items = linesOf(["کاغذ"], total);
  return addPurchase({ purchaseNumber: `P-${counter}`, issueDate: fa(issueDate), currency: "IRT", items, calculations: { total } });
}

/** A page on `path` in the theme, its clock fixed at `clock` (or running from it when `running`). */
export async function openReport(
  browser: Browser,
  host: RunningHost,
  path: string,
  options: { theme?: string; clock?: Date; running?: boolean } = {},
): Promise<ShellPage> {
  const shell = await openShellPage(browser, host, { width: 1200, height: 800 });
  await shell.context.addInitScript((t) => window.localStorage.setItem("theme", t), options.theme ?? "light");
  const clock = options.clock ?? TODAY_CLOCK;
  if (options.running) await shell.page.clock.install({ time: clock });
  else await shell.page.clock.setFixedTime(clock);
  await shell.page.goto(`${host.url}${path}`);
  return shell;
}

/** The page's database reads whose query holds `marker`, counted as they are sent. */
export function countReads(page: Page, marker: string): () => number {
  let count = 0;
  page.on("request", (request: Request) => {
    if (bridgeCommand(request) === "plugin:sql|select" && (request.postData() ?? "").includes(marker)) count += 1;
  });
  return () => count;
}

/** Holds back the answers of the reads whose query holds `marker` while `hold()` is on, until
 * `release()`: the host runs them at once, the page gets their answers only later. */
export async function delayAnswers(page: Page, marker: string) {
  let holding = false;
  let held = 0;
  let delivered = 0;
  let open: () => void = () => {};
  let gate = Promise.resolve();
  await page.route(
    (url) => url.pathname.startsWith("/ipc/"),
    async (route: Route) => {
      const request = route.request();
      if (!holding || bridgeCommand(request) !== "plugin:sql|select" || !(request.postData() ?? "").includes(marker)) {
        await route.continue();
        return;
      }
      held += 1;
      const waitFor = gate;
      const response = await route.fetch();
      await waitFor;
      await route.fulfill({ response });
      delivered += 1;
    },
  );
  return {
    hold() {
      holding = true;
      gate = new Promise<void>((resolve) => {
        open = resolve;
      });
    },
    release() {
      holding = false;
      open();
    },
    held: () => held,
    delivered: () => delivered,
  };
}

/** Two frames of the page, so an answer it was handed has been drawn. */
export const settle = (page: Page) =>
  page.evaluate(() => new Promise<void>((resolve) => requestAnimationFrame(() => requestAnimationFrame(() => resolve()))));

/** Picks an option of a Radix select. */
export async function choose(page: Page, trigger: string, option: string): Promise<void> {
  await page.getByTestId(trigger).click();
  await page.getByRole("option", { name: option, exact: true }).click();
}
