// Shared set-up of the catalogue page's browser tests: items and categories seeded through the
// data layer from Node, and a browser page on "/dashboard/items".
import type { Browser, BrowserContext, Locator, Page } from "playwright-core";
import { expect } from "vitest";
import { addItem, addItemCategory, getItems, type Item, type ItemCategory } from "../../data";
import { hostContext, watchErrors } from "../../testing/browser";
import type { RunningHost } from "../../testing/host";
import { shotsDir } from "../../testing/shots";

export const SHOT_DIR = shotsDir("s24");

export async function seedItem(fields: Record<string, unknown>): Promise<Item> {
  const answer = await addItem(fields);
  if (answer.status !== "created") throw new Error(`item not created: ${answer.status}`);
  return answer.item;
}

export async function seedCategory(name: string): Promise<ItemCategory> {
  const category = await addItemCategory(name);
  if (!category) throw new Error("category not created");
  return category;
}

export async function storedItem(name: string): Promise<Item | undefined> {
  return (await getItems()).find((item) => item.name === name);
}

export interface CataloguePage {
  context: BrowserContext;
  page: Page;
  errors: string[];
}

export async function openCataloguePage(
  browser: Browser,
  host: RunningHost,
  init: { scanFirst?: boolean; viewport?: { width: number; height: number } } = {},
): Promise<CataloguePage> {
  const context = await hostContext(browser, host);
  if (init.scanFirst !== undefined) {
    await context.addInitScript((on) => window.localStorage.setItem("vorna_scan_first", on ? "1" : "0"), init.scanFirst);
  }
  const page = await context.newPage();
  if (init.viewport) await page.setViewportSize(init.viewport);
  const errors = watchErrors(page);
  await page.goto(`${host.url}/dashboard/items`);
  await page.getByRole("heading", { name: "مدیریت اقلام" }).waitFor();
  return { context, page, errors };
}

export const itemRows = (page: Page): Locator => page.getByTestId("item-row");
export const itemRow = (page: Page, name: string): Locator => itemRows(page).filter({ hasText: name });
export const addDialog = (page: Page): Locator => page.getByTestId("add-item-dialog");
export const editDialog = (page: Page): Locator => page.getByTestId("edit-item-dialog");
export const eventually = <T>(read: () => Promise<T> | T) => expect.poll(read, { timeout: 60000, interval: 100 });

export function toast(page: Page, title: string): Locator {
  return page.locator("[data-sonner-toast]").filter({ hasText: title });
}

/** The accessible name of the element that has the focus. */
export async function focusedField(page: Page): Promise<string> {
  return page.evaluate(() => {
    const el = document.activeElement as HTMLInputElement | null;
    if (!el) return "";
    if (el.dataset.testid) return el.dataset.testid;
    return el.labels?.[0]?.textContent?.trim() ?? el.getAttribute("aria-label") ?? el.tagName;
  });
}

export async function selectRow(page: Page, name: string): Promise<void> {
  await page.getByRole("checkbox", { name: `انتخاب ${name}`, exact: true }).click();
}

/** Keys as a barcode scanner sends them: every key press goes out at once, without waiting for
 * the page between keys, and with `enter` the scanner's closing Enter in the same burst (sent
 * apart, a loaded machine may take longer to deliver it than a scan lasts). */
export async function scanKeys(page: Page, text: string, { enter = false }: { enter?: boolean } = {}): Promise<void> {
  const cdp = await page.context().newCDPSession(page);
  try {
    const sent: Promise<unknown>[] = [];
    for (const ch of text) {
      const code = /\d/.test(ch) ? `Digit${ch}` : "";
      sent.push(cdp.send("Input.dispatchKeyEvent", { type: "keyDown", key: ch, code, text: ch, unmodifiedText: ch }));
      sent.push(cdp.send("Input.dispatchKeyEvent", { type: "keyUp", key: ch, code }));
    }
    if (enter) {
      const key = { key: "Enter", code: "Enter", windowsVirtualKeyCode: 13, nativeVirtualKeyCode: 13 };
      sent.push(cdp.send("Input.dispatchKeyEvent", { type: "keyDown", ...key, text: "\r", unmodifiedText: "\r" }));
      sent.push(cdp.send("Input.dispatchKeyEvent", { type: "keyUp", ...key }));
    }
    await Promise.all(sent);
  } finally {
    await cdp.detach();
  }
}
