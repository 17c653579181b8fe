// Debian's Chromium driven by Playwright, pointed at a headless host.
import { chromium, type Browser, type BrowserContext, type Disposable, type Locator, type Page } from "playwright-core";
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

/** A browser context whose pages talk to the given host through its bridge.
 *
 * A new page costs far less in a context that already has a page of the host open: it joins that
 * page's renderer process and takes the scripts from the context's cache, instead of starting a
 * process and compiling the pages' scripts cold (seconds of processor time each, most of what a
 * browser test costs). So the tests of a file that use one host share one context, kept with a
 * page of the host open, and each use starts from what a new context holds: on `close()` the
 * user's pages are closed and what the use added (init scripts, routes, permissions, cookies, the
 * origin's storage) is taken away again. A context still in use when another is asked for stays
 * with its test, and the other is a new one. */
export async function hostContext(browser: Browser, host: RunningHost): Promise<BrowserContext> {
  let shared = sharedContexts.get(browser);
  if (!shared) sharedContexts.set(browser, (shared = new Map()));
  const key = `${host.url} ${host.key}`;
  const known = shared.get(key);
  if (known && !known.busy) {
    known.busy = true;
    return known.context;
  }
  const context = await newHostContext(browser, host);
  if (known) return context;
  const entry: SharedContext = { context, busy: true };
  shared.set(key, entry);
  const keeper = await context.newPage();
  await keeper.goto(`${host.url}/favicon.ico`);
  const storage = await context.newCDPSession(keeper);
  const added: Disposable[] = [];
  const addInitScript = context.addInitScript.bind(context);
  context.addInitScript = async (...args: Parameters<BrowserContext["addInitScript"]>) => {
    const disposable = await addInitScript(...args);
    added.push(disposable);
    return disposable;
  };
  const close = context.close.bind(context);
  context.close = async () => {
    if (!entry.busy) return;
    try {
      for (const page of context.pages()) if (page !== keeper) await page.close();
      for (const disposable of added.splice(0)) await disposable.dispose();
      await context.unrouteAll({ behavior: "ignoreErrors" });
      await context.clearPermissions();
      await context.clearCookies();
      await storage.send("Storage.clearDataForOrigin", { origin: host.url, storageTypes: "all" });
      entry.busy = false;
    } catch (error) {
      // A context that cannot be brought back is not handed out again.
      shared.delete(key);
      await close().catch(() => undefined);
      if (browser.isConnected()) throw error;
    }
  };
  return context;
}

interface SharedContext {
  context: BrowserContext;
  busy: boolean;
}

const sharedContexts = new WeakMap<Browser, Map<string, SharedContext>>();

async function newHostContext(browser: Browser, host: RunningHost): Promise<BrowserContext> {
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
