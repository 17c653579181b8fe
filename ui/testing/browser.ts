// Debian's Chromium driven by Playwright, pointed at a headless host.
import { chromium, type Browser, type BrowserContext, type Page } from "playwright-core";
import type { RunningHost } from "./host";

export const CHROMIUM_ARGS = [
  "--no-sandbox",
  "--disable-gpu",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
  "--no-first-run",
  "--disable-quic",
];

export async function launchBrowser(): Promise<Browser> {
  return chromium.launch({
    executablePath: process.env.CHROMIUM_PATH ?? "/usr/bin/chromium",
    headless: true,
    args: CHROMIUM_ARGS,
  });
}

/** A fresh browser context whose pages talk to the given host through its bridge. */
export async function hostContext(browser: Browser, host: RunningHost): Promise<BrowserContext> {
  const context = await browser.newContext({ locale: "fa-IR", viewport: { width: 1280, height: 800 } });
  await context.addInitScript(
    ({ url, key }) => {
      (window as unknown as { __VORNA_BRIDGE__: unknown }).__VORNA_BRIDGE__ = { url, key };
    },
    { url: host.url, key: host.key },
  );
  return context;
}

/** Collects the page's console errors and policy violations, so a test can assert there were none. */
export function watchErrors(page: Page): string[] {
  const errors: string[] = [];
  page.on("console", (m) => {
    if (m.type() === "error") errors.push(m.text());
  });
  page.on("pageerror", (e) => errors.push(String(e)));
  return errors;
}
