// The host's page script hands external links to the operating system through the opener; in
// headless mode the opener writes the address to stderr instead of opening it.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, Page } from "playwright-core";
import { REPO_ROOT, startHost, type RunningHost } from "../testing/host";
import { launchBrowser } from "../testing/browser";

const pageScript = readFileSync(join(REPO_ROOT, "host/src/platform/page-script.js"), "utf8");

describe("link interception of the host's page script", () => {
  let host: RunningHost;
  let browser: Browser;
  let page: Page;

  beforeAll(async () => {
    host = await startHost();
    browser = await launchBrowser();
    const context = await browser.newContext();
    const config = JSON.stringify({ ipcBase: `${host.url}/ipc`, assetBase: `${host.url}/asset/`, key: host.key });
    await context.addInitScript({ content: pageScript.replace("/*__VORNA_CONFIG__*/ {}", config) });
    page = await context.newPage();
    await page.goto(`${host.url}/404.html`);
    await page.evaluate(() => {
      // Plain links appended to the page, outside React: the script listens on the window.
      for (const [id, href, target] of [
        ["blank-https", "https://example.com/a", "_blank"],
        ["blank-mailto", "mailto:shop@example.com", "_blank"],
        ["blank-file", "file:///etc/hostname", "_blank"],
        ["blank-ftp", "ftp://example.com/x", "_blank"],
        ["plain-https", "https://example.com/plain", ""],
      ]) {
        const a = document.createElement("a");
        a.id = id!;
        a.href = href!;
        if (target) a.target = target;
        a.textContent = id!;
        a.style.display = "block";
        document.body.append(a);
      }
      // A later handler that records whether the default action was still to happen.
      window.addEventListener("click", (e) => {
        (window as unknown as { lastPrevented: boolean }).lastPrevented = e.defaultPrevented;
        e.preventDefault(); // keep the test page where it is
      });
    });
  });
  afterAll(async () => {
    await browser?.close();
    await host?.stop();
  });

  async function click(id: string, modifiers: ("Alt" | "Control" | "Shift" | "Meta")[] = []): Promise<boolean> {
    await page.click(`#${id}`, { modifiers });
    return page.evaluate(() => (window as unknown as { lastPrevented: boolean }).lastPrevented);
  }

  /** Whether the host was asked to open the address: polled for, as the request goes through the bridge. */
  async function opened(url: string): Promise<boolean> {
    const seen = () => host.stderr().includes(`not opened in headless mode: ${url}`);
    await expect.poll(seen, { timeout: 60000, interval: 50 }).toBe(true);
    return seen();
  }

  it("takes over a new-window https or mailto link and opens it outside", async () => {
    expect(await click("blank-https")).toBe(true);
    expect(await opened("https://example.com/a")).toBe(true);
    expect(await click("blank-mailto")).toBe(true);
    expect(await opened("mailto:shop@example.com")).toBe(true);
  });

  it("takes over a plain link only with Ctrl or Shift held", async () => {
    expect(await click("plain-https")).toBe(false);
    expect(await click("plain-https", ["Control"])).toBe(true);
    expect(await opened("https://example.com/plain")).toBe(true);
  });

  it("leaves other protocols and Alt or Meta clicks to the web view", async () => {
    expect(await click("blank-file")).toBe(false);
    expect(await click("blank-ftp")).toBe(false);
    expect(await click("blank-https", ["Alt"])).toBe(false);
    expect(await click("blank-https", ["Meta"])).toBe(false);
    expect(host.stderr()).not.toContain("file:///etc/hostname");
  });
});
