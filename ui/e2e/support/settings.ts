// Shared set-up of the settings screen's browser tests: a headless host over a folder with a
// business in its settings (and, when asked, images in its uploads), and a page on
// "/dashboard/settings".
import { existsSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import type { Browser, BrowserContext, Locator, Page } from "playwright-core";
import { expect } from "vitest";
import { hostContext, watchErrors } from "../../testing/browser";
import type { RunningHost } from "../../testing/host";
import { startInvoiceHost, type InvoiceHost } from "./invoice";
import { shotsDir } from "../../testing/shots";

export const SHOT_DIR = shotsDir("s28");

/** A 1x1 PNG. */
export const PNG_1X1 = Buffer.from(
  "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==",
  "base64",
);

export interface SettingsHost extends InvoiceHost {
  appDir: string;
  /** The settings file as it is on disk now. */
  stored(): Record<string, unknown>;
  uploadExists(path: string): boolean;
}

/** A host with the business settings and `settings` over them; `uploads` are written into the
 * uploads folder first; `args` go to the host (dialog answers). */
export async function startSettingsHost(
  settings: Record<string, unknown> = {},
  options: { uploads?: Record<string, Buffer>; args?: string[] } = {},
): Promise<SettingsHost> {
  const host = await startInvoiceHost(settings, options.args ?? []);
  const appDir = host.host.appDir;
  if (options.uploads) {
    mkdirSync(join(appDir, "uploads"), { recursive: true });
    for (const [name, bytes] of Object.entries(options.uploads)) writeFileSync(join(appDir, "uploads", name), bytes);
  }
  return {
    ...host,
    appDir,
    stored: () => JSON.parse(readFileSync(join(appDir, "user-settings.json"), "utf8")) as Record<string, unknown>,
    uploadExists: (path) => existsSync(join(appDir, path)),
  };
}

export interface SettingsPage {
  context: BrowserContext;
  page: Page;
  errors: string[];
}

export async function openSettingsPage(
  browser: Browser,
  host: RunningHost,
  init: { theme?: string; viewport?: { width: number; height: number } } = {},
): Promise<SettingsPage> {
  const context = await hostContext(browser, host);
  if (init.theme) await context.addInitScript((theme) => window.localStorage.setItem("theme", theme), init.theme);
  const page = await context.newPage();
  if (init.viewport) await page.setViewportSize(init.viewport);
  const errors = watchErrors(page);
  await page.goto(`${host.url}/dashboard/settings`);
  await page.getByRole("heading", { name: "تنظیمات", exact: true }).waitFor({ timeout: 60000 });
  return { context, page, errors };
}

export const eventually = <T>(read: () => Promise<T> | T) => expect.poll(read, { timeout: 60000, interval: 100 });

export function toast(page: Page, title: string): Locator {
  return page.locator("[data-sonner-toast]").filter({ hasText: title });
}

export async function openTab(page: Page, name: string): Promise<void> {
  await page.getByRole("tab", { name }).click();
}

/** The "ذخیره تنظیمات" button of the visible tab. */
export function saveButton(page: Page): Locator {
  return page.locator('[role="tabpanel"][data-state="active"]').getByRole("button", { name: "ذخیره تنظیمات" });
}
