// Shared set-up of the shell's browser tests: a headless host over a seeded application
// folder, and a browser page bound to it.
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import type { Browser, BrowserContext, Page, Request } from "playwright-core";
import { startHost, type RunningHost } from "../../testing/host";
import { hostContext, watchErrors } from "../../testing/browser";

export const BUSINESS = Object.freeze({ companyName: "فروشگاه نمونه", id: "business-1", showMascot: false });

export interface ShellHost {
  host: RunningHost;
  stop(): Promise<void>;
}

/** A host whose application folder holds the given settings file text (or none). */
export async function startShellHost(settings?: Record<string, unknown> | string): Promise<ShellHost> {
  const appDir = mkdtempSync(join(tmpdir(), "vorna-shell-"));
  if (settings !== undefined) {
    const text = typeof settings === "string" ? settings : JSON.stringify(settings, null, 2);
    writeFileSync(join(appDir, "user-settings.json"), text);
  }
  const host = await startHost({ appDir });
  return {
    host,
    stop: async () => {
      await host.stop();
      rmSync(appDir, { recursive: true, force: true });
    },
  };
}

export interface ShellPage {
  context: BrowserContext;
  page: Page;
  errors: string[];
}

export async function openShellPage(browser: Browser, host: RunningHost, viewport = { width: 1280, height: 800 }): Promise<ShellPage> {
  const context = await hostContext(browser, host);
  const page = await context.newPage();
  await page.setViewportSize(viewport);
  const errors = watchErrors(page);
  return { context, page, errors };
}

/** The bridge command a request of the page carries, or null for any other request. */
export function bridgeCommand(request: Request | string): string | null {
  const url = new URL(typeof request === "string" ? request : request.url());
  if (!url.pathname.startsWith("/ipc/")) return null;
  return decodeURIComponent(url.pathname.slice("/ipc/".length));
}

/** The JSON arguments of a bridge request. */
export function bridgeArgs(request: Request): unknown {
  const body = request.postData();
  return body ? JSON.parse(body) : null;
}

/**
 * Stands in for the maker's update feed: this build's host has no updater service, so the
 * updater's check is answered here with the given offer, or left unanswered ("hang").
 */
export async function answerUpdateCheck(page: Page, answer: { version: string } | null | "hang"): Promise<void> {
  await page.route(
    (url) => bridgeCommand(url.toString()) === "plugin:updater|check",
    async (route) => {
      if (answer === "hang") return; // never fulfilled: the page must stop waiting by itself
      const offer = answer && { rid: 1, currentVersion: "2.3.9", date: null, body: "", rawJson: {}, ...answer };
      await route.fulfill({
        status: 200,
        headers: { "Content-Type": "application/json", "X-Ipc-Status": "ok" },
        body: JSON.stringify(offer),
      });
    },
  );
}

export function pathOf(page: Page): string {
  return new URL(page.url()).pathname;
}
