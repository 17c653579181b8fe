// The instalment sale form's browser tests: the page, its plan controls and what a save left.
import type { Browser, Locator, Page } from "playwright-core";
import { hostContext, watchErrors } from "../../testing/browser";
import type { RunningHost } from "../../testing/host";
import type { InvoicePage } from "./invoice";

/** The form, once it is on screen; `draft` is stored as the form's draft before it opens. */
export async function openInstalmentSale(browser: Browser, host: RunningHost, draft?: string): Promise<InvoicePage> {
  const context = await hostContext(browser, host);
  if (draft !== undefined) {
    await context.addInitScript((text) => {
      if (!window.sessionStorage.getItem("draft-placed")) {
        window.sessionStorage.setItem("draft-placed", "1");
        window.localStorage.setItem("invoiceDataInstallments", text);
      }
    }, draft);
  }
  const page = await context.newPage();
  const errors = watchErrors(page);
  await page.goto(`${host.url}/dashboard/installment-sales`);
  await page.getByTestId("installment-sale").waitFor();
  return { context, page, errors };
}

/** The id of the sale the page went to after saving. */
export async function savedSaleId(page: Page): Promise<string> {
  await page.waitForURL((url) => url.pathname === "/dashboard/invoices/preview");
  return new URL(page.url()).searchParams.get("id")!;
}

export function planRows(page: Page): Locator {
  return page.getByTestId("plan-table").getByTestId("plan-row");
}

export async function setMode(page: Page, mode: "خودکار" | "دستی"): Promise<void> {
  await page.getByTestId("plan-settings").getByRole("radio", { name: mode, exact: true }).click();
}

export function problems(page: Page): Locator {
  return page.getByTestId("form-problems");
}
