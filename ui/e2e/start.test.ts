import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser } from "playwright-core";
import { startHost, type RunningHost } from "../testing/host";
import { hostContext, launchBrowser, watchErrors } from "../testing/browser";

describe("the index page against the headless host", () => {
  let host: RunningHost;
  let browser: Browser;

  beforeAll(async () => {
    host = await startHost();
    browser = await launchBrowser();
  });
  afterAll(async () => {
    await browser?.close();
    await host?.stop();
  });

  it("runs its scripts under the policy and shows the host's version through the bridge", async () => {
    const context = await hostContext(browser, host);
    const page = await context.newPage();
    const errors = watchErrors(page);
    const response = await page.goto(host.url + "/");
    const policy = response!.headers()["content-security-policy"] ?? "";
    expect(policy).toMatch(/script-src 'self'( 'sha256-[A-Za-z0-9+/]{43}=')+/);
    // The frame's version line comes from the host through the bridge.
    await page.goto(host.url + "/dashboard/themes");
    await expect.poll(() => page.getByTestId("app-version").textContent()).toContain("۲.۳.۹");
    expect(await page.getAttribute("html", "dir")).toBe("rtl");
    // The inline theme script ran under its hash: a stored theme reaches the root class.
    await page.evaluate(() => localStorage.setItem("theme", "gem"));
    await page.reload();
    // (The provider may be switching themes at that moment: it adds a class of its own.)
    expect((await page.getAttribute("html", "class"))?.split(" ")).toContain("gem");
    expect(errors.filter((e) => /Content Security Policy|Refused/.test(e))).toEqual([]);
    await context.close();
  });

  it("refuses bridge requests without the key and answers a deep route with the shell", async () => {
    const noKey = await fetch(`${host.url}/ipc/${encodeURIComponent("plugin:app|version")}`, { method: "POST", body: "{}" });
    expect(noKey.status).toBe(403);
    const deep = await fetch(`${host.url}/dashboard/sms-panel`);
    expect(deep.status).toBe(200);
    expect(deep.headers.get("content-security-policy")).toContain("script-src 'self'");
    expect(await deep.text()).toContain('<div id="root">');
  });
});
