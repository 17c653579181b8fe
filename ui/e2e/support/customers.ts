// Shared set-up of the customer pages' browser tests: customers seeded through the data layer
// from Node, and a browser page on one of the customer routes.
import type { Browser, BrowserContext, Locator, Page } from "playwright-core";
import { addCustomer, type Party, type PartyInput, toPersianDigits } from "../../data";
import { hostContext, watchErrors } from "../../testing/browser";
import type { RunningHost } from "../../testing/host";

export interface OpenedPage {
  context: BrowserContext;
  page: Page;
  errors: string[];
}

export async function openCustomerPage(
  browser: Browser,
  host: RunningHost,
  path: string,
  options: { clipboard?: boolean } = {},
): Promise<OpenedPage> {
  const context = await hostContext(browser, host);
  if (options.clipboard) await context.grantPermissions(["clipboard-read", "clipboard-write"], { origin: host.url });
  const page = await context.newPage();
  const errors = watchErrors(page);
  await page.goto(`${host.url}${path}`);
  return { context, page, errors };
}

let counter = 0;

/** A customer with a unique first phone unless told otherwise. */
export async function seedCustomer(fields: PartyInput = {}): Promise<Party> {
  counter += 1;
  const stored = await addCustomer({
    id: crypto.randomUUID(),
    name: `مشتری ${toPersianDigits(String(counter).padStart(3, "0"))}`,
    phone: `0912${String(counter).padStart(7, "0")}`,
    ...fields,
  });
  return stored as Party;
}

export const directoryRows = (page: Page): Locator => page.getByTestId("data-list-row");

export const directoryRowOf = (page: Page, name: string): Locator =>
  directoryRows(page).filter({ has: page.getByRole("link", { name, exact: true }) });

export async function shownNames(page: Page): Promise<string[]> {
  return page.getByTestId("customer-name").allInnerTexts();
}
