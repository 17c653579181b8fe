import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser } from "playwright-core";
import { join } from "node:path";
import { launchBrowser } from "../testing/browser";
import { REPO_ROOT } from "../testing/host";
import { securityOf } from "./support/lock";
import { answerUpdateCheck, bridgeArgs, bridgeCommand, BUSINESS, openShellPage, pathOf, startShellHost } from "./support/shell";

describe("the start-up decision", () => {
  let browser: Browser;
  beforeAll(async () => {
    browser = await launchBrowser();
  });
  afterAll(async () => {
    await browser?.close();
  });

  const cases: {
    name: string;
    settings?: Record<string, unknown>;
    offer?: { version: string } | null;
    skipped?: boolean;
    target: string;
  }[] = [
    { name: "no settings file", target: "/onboarding" },
    { name: "a company name without the wizard's id", settings: { companyName: "فروشگاه نمونه" }, target: "/onboarding" },
    { name: "an empty company name with an id", settings: { companyName: "", id: "business-1" }, target: "/onboarding" },
    { name: "a finished setup", settings: BUSINESS, target: "/dashboard" },
    { name: "a finished setup and a newer version within the rule", settings: BUSINESS, offer: { version: "2.4.2" }, target: "/dashboard" },
    { name: "a forced update", settings: BUSINESS, offer: { version: "2.6.9" }, target: "/update-required" },
    {
      name: "a forced update skipped in this session",
      settings: BUSINESS,
      offer: { version: "3.0.0" },
      skipped: true,
      target: "/dashboard",
    },
    { name: "a forced update skipped, setup unfinished", offer: { version: "3.0.0" }, skipped: true, target: "/onboarding" },
  ];

  it.each(cases)("$name opens $target", async ({ settings, offer, skipped, target }) => {
    const shell = await startShellHost(settings);
    const { context, page, errors } = await openShellPage(browser, shell.host);
    try {
      if (offer !== undefined) await answerUpdateCheck(page, offer);
      if (skipped) await context.addInitScript(() => sessionStorage.setItem("vorna_skip_update", "1"));
      await page.goto(shell.host.url + "/");
      await page.waitForURL((url) => url.pathname !== "/", { timeout: 60000 });
      expect(pathOf(page)).toBe(target);
      // The move is a push: going back returns to the start page.
      expect(await page.evaluate(() => history.length)).toBeGreaterThan(1);
      expect(errors.filter((e) => /Content Security Policy|Refused/.test(e))).toEqual([]);
    } finally {
      await context.close();
      await shell.stop();
    }
  });

  // The book's load and the home page's reads go out as the program starts, before the start
  // page has decided: each must still go out once (behind the lock too, where the home page is
  // drawn under the lock screen).
  it.each([
    { name: "a finished setup", settings: BUSINESS, locked: false },
    { name: "a finished setup behind the lock", settings: { ...BUSINESS, security: securityOf({ password: "1234" }) }, locked: true },
  ])("$name: one load of the book, and each of the home page's reads once", async ({ settings, locked }) => {
    const shell = await startShellHost(settings);
    const { context, page, errors } = await openShellPage(browser, shell.host);
    const sent: string[] = [];
    page.on("request", (request) => {
      const command = bridgeCommand(request);
      if (command === "plugin:sql|load") sent.push("load");
      const args = command === "plugin:sql|select" ? (bridgeArgs(request) as { query?: string }) : null;
      if (args?.query?.includes("FROM invoices_list_counts")) sent.push("count");
      if (args?.query?.includes("invoices_follow_")) sent.push("follow-ups");
    });
    try {
      await answerUpdateCheck(page, null);
      await page.goto(shell.host.url + "/");
      // Behind the lock the page is drawn but hidden.
      await page.getByTestId("welcome-card").waitFor({ state: locked ? "attached" : "visible" });
      if (locked) await page.getByTestId("lock-screen").waitFor();
      expect(sent.filter((s) => s === "load")).toEqual(["load"]);
      const homeReads = sent.filter((s) => s !== "load").sort();
      expect(homeReads).toEqual(["count", "follow-ups"]);
      expect(errors).toEqual([]);
    } finally {
      await context.close();
      await shell.stop();
    }
  });

  it("treats the window's own page, /index.html, as the start page", async () => {
    const shell = await startShellHost(BUSINESS);
    const { context, page } = await openShellPage(browser, shell.host);
    try {
      await page.goto(shell.host.url + "/index.html");
      await page.waitForURL("**/dashboard", { timeout: 60000 });
    } finally {
      await context.close();
      await shell.stop();
    }
  });

  it("shows the loading view while the update check is unanswered, and goes on after 5 seconds", async () => {
    const shell = await startShellHost(BUSINESS);
    const { context, page } = await openShellPage(browser, shell.host);
    try {
      await answerUpdateCheck(page, "hang");
      const started = Date.now();
      await page.goto(shell.host.url + "/");
      await expect.poll(() => page.getByText("در حال بارگذاری اطلاعات...").isVisible()).toBe(true);
      expect(await page.getByRole("img", { name: "ورنا فاکتور" }).isVisible()).toBe(true);
      await page.screenshot({ path: join(REPO_ROOT, "test-results", "shell-loading.png") });
      await page.waitForURL("**/dashboard", { timeout: 60000 });
      expect(Date.now() - started).toBeGreaterThanOrEqual(4500);
    } finally {
      await context.close();
      await shell.stop();
    }
  });

  it("takes an unreadable settings file for none: the wizard, with the file kept aside", async () => {
    const shell = await startShellHost("{ not json");
    const { context, page } = await openShellPage(browser, shell.host);
    try {
      await page.goto(shell.host.url + "/");
      await page.waitForURL("**/onboarding", { timeout: 60000 });
      await page.getByTestId("settings-set-aside").waitFor();
      expect(await page.getByTestId("lock-screen").count()).toBe(0);
      const { readdirSync, readFileSync } = await import("node:fs");
      const aside = readdirSync(shell.host.appDir).filter((name) => name.startsWith("user-settings-damaged-"));
      expect(aside.map((name) => readFileSync(join(shell.host.appDir, name), "utf8"))).toEqual(["{ not json"]);
    } finally {
      await context.close();
      await shell.stop();
    }
  });
});
