// The bell in the dashboard header: its order, its badge and accessible name, the list's texts,
// and the automatic-backup warning that follows the setting.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser } from "playwright-core";
import { launchBrowser } from "../testing/browser";
import { startInvoiceHost, type InvoiceHost } from "./support/invoice";
import { openShellPage } from "./support/shell";
import { shotsDir } from "../testing/shots";

const SHOTS = shotsDir("h27");
const NOW = new Date(2024, 7, 10, 12, 0, 0).getTime();

type Stored = Record<string, Record<string, unknown>>;

// Types no reminder syncer owns, so the frame's workers leave them alone.
const notice = (id: string, tone: string, title: string, minutesAgo: number, type = "invoice") => ({
  [id]: {
    id,
    type,
    icon: type,
    tone,
    title,
    description: `${title} — شرح`,
    href: "/dashboard/expenses",
    createdAt: NOW - minutesAgo * 60_000,
  },
});

describe("the notification bell", () => {
  let browser: Browser;
  let host: InvoiceHost;

  beforeAll(async () => {
    browser = await launchBrowser();
    host = await startInvoiceHost({ autoBackup: { enabled: true } });
  });
  afterAll(async () => {
    await browser?.close();
    await host?.stop();
  });

  async function openWith(stored: Stored, theme = "light") {
    const shell = await openShellPage(browser, host.host, { width: 1200, height: 800 });
    await shell.context.addInitScript(
      ({ map, t }) => {
        if (!window.sessionStorage.getItem("seeded")) {
          window.localStorage.setItem("vorna_notifications", JSON.stringify(map));
          window.localStorage.setItem("theme", t);
          window.sessionStorage.setItem("seeded", "1");
        }
      },
      { map: stored, t: theme },
    );
    await shell.page.clock.setFixedTime(NOW);
    await shell.page.goto(`${host.host.url}/dashboard`);
    await shell.page.getByTestId("home-page").waitFor();
    return shell;
  }

  it("lists warnings first, newest first within each, and opens a row's page", async () => {
    const stored = {
      ...notice("old-warning", "warning", "هزینه معوق شده", 90),
      ...notice("new-success", "success", "سررسید هزینه نزدیک است", 2),
      ...notice("new-warning", "warning", "قسط معوق", 30, "cheque"),
      ...notice("old-success", "success", "نسخه جدیدی موجود است", 3 * 24 * 60, "update"),
    };
    for (const theme of ["light", "dark"]) {
      const { page, context, errors } = await openWith(stored, theme);
      try {
        const bell = page.getByTestId("notification-bell");
        await expect.poll(() => bell.getAttribute("aria-label")).toBe("اعلان‌ها — ۴ مورد");
        expect(await page.getByTestId("notification-badge").innerText()).toBe("۴");
        await bell.click();
        const list = page.getByTestId("notification-list");
        await list.waitFor();
        expect(await list.innerText()).toContain("۲ فوری، ۴ مورد");
        const rows = list.getByTestId("notification-row");
        expect(await rows.evaluateAll((els) => els.map((el) => el.getAttribute("data-id")))).toEqual([
          "new-warning",
          "old-warning",
          "new-success",
          "old-success",
        ]);
        expect(await rows.nth(0).innerText()).toContain("۳۰ دقیقه پیش");
        expect(await rows.nth(1).innerText()).toContain("۱ ساعت پیش");
        expect(await rows.nth(3).innerText()).toContain("۳ روز پیش");
        await page.screenshot({ path: `${SHOTS}/bell-open-${theme}.png` });
        await rows.nth(1).click();
        await page.waitForURL((url) => url.pathname === "/dashboard/expenses");
        expect(errors).toEqual([]);
      } finally {
        await context.close();
      }
    }
  });

  it("shows the empty texts, and «۹۹+» above 99 notices", async () => {
    const empty = await openWith({});
    try {
      const bell = empty.page.getByTestId("notification-bell");
      await bell.waitFor();
      expect(await bell.getAttribute("aria-label")).toBe("اعلان‌ها");
      expect(await empty.page.getByTestId("notification-badge").count()).toBe(0);
      await bell.click();
      const list = empty.page.getByTestId("notification-list");
      expect(await list.innerText()).toContain("اعلانی وجود ندارد");
      expect(await list.innerText()).toContain("سررسیدها، چک‌ها و هزینه‌های باز به‌طور خودکار اینجا نمایش داده می‌شوند.");
    } finally {
      await empty.context.close();
    }
    const many: Stored = {};
    for (let i = 0; i < 100; i += 1) Object.assign(many, notice(`n-${i}`, "success", `اعلان ${i}`, i));
    const full = await openWith(many);
    try {
      await expect.poll(() => full.page.getByTestId("notification-badge").innerText()).toBe("۹۹+");
      expect(await full.page.getByTestId("notification-bell").getAttribute("aria-label")).toBe("اعلان‌ها — ۱۰۰ مورد");
      expect(full.errors).toEqual([]);
    } finally {
      await full.context.close();
    }
  });
});

describe("the automatic-backup warning", () => {
  let browser: Browser;
  let host: InvoiceHost;

  beforeAll(async () => {
    browser = await launchBrowser();
    host = await startInvoiceHost({ autoBackup: { enabled: false } });
  });
  afterAll(async () => {
    await browser?.close();
    await host?.stop();
  });

  it("stands first while automatic backup is off, above a newer success notice", async () => {
    const shell = await openShellPage(browser, host.host, { width: 1200, height: 800 });
    try {
      await shell.context.addInitScript(
        (map) => {
          if (!window.localStorage.getItem("vorna_notifications")) window.localStorage.setItem("vorna_notifications", JSON.stringify(map));
        },
        notice("fresh", "success", "سررسید هزینه نزدیک است", 0),
      );
      await shell.page.goto(`${host.host.url}/dashboard`);
      const bell = shell.page.getByTestId("notification-bell");
      await expect.poll(() => bell.getAttribute("aria-label")).toBe("اعلان‌ها — ۲ مورد");
      await bell.click();
      const first = shell.page.getByTestId("notification-row").first();
      expect(await first.getAttribute("data-id")).toBe("auto-backup");
      expect(await first.innerText()).toContain("پشتیبان‌گیری خودکار غیرفعال است");
      expect(shell.errors).toEqual([]);
    } finally {
      await shell.context.close();
    }
  });
});
