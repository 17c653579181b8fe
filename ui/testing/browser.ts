// Debian's Chromium driven by Playwright, pointed at a headless host.
import { chromium, type Browser, type BrowserContext, type Locator, type Page } from "playwright-core";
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
  // A step that takes a second alone can take many times that while every core is busy (a
  // two-core run, other builds beside): the waits' limit is for a step that never comes.
  context.setDefaultTimeout(60_000);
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

/** Waits until the page has drawn two more frames: what a handled event or answer changed is on
 * the screen then. */
export async function framesDrawn(page: Page): Promise<void> {
  await page.evaluate(() => new Promise<void>((r) => requestAnimationFrame(() => requestAnimationFrame(() => r()))));
}

/** Waits until every finite animation and transition in the element and below it has ended (a
 * dialog's entrance, a toast sliding in), so that a screenshot shows where things come to rest. */
export async function animationsEnded(locator: Locator): Promise<void> {
  await framesDrawn(locator.page());
  await locator.evaluate(async (element) => {
    for (;;) {
      const running = element
        .getAnimations({ subtree: true })
        .filter((a) => a.playState !== "finished" && a.effect?.getComputedTiming().endTime !== Infinity);
      if (running.length === 0) return;
      await Promise.all(running.map((a) => a.finished.catch(() => undefined)));
    }
  });
}
