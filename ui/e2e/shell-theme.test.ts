import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser } from "playwright-core";
import { THEMES } from "../shell/theme/themes";
import { launchBrowser } from "../testing/browser";
import { BUSINESS, openShellPage, startShellHost, type ShellHost } from "./support/shell";

describe("themes", () => {
  let browser: Browser;
  let shell: ShellHost;
  beforeAll(async () => {
    browser = await launchBrowser();
    shell = await startShellHost(BUSINESS);
  });
  afterAll(async () => {
    await browser?.close();
    await shell?.stop();
  });

  it("starts dark, switches from the header's menu, and keeps the choice after a reload", async () => {
    const { context, page, errors } = await openShellPage(browser, shell.host);
    try {
      await page.goto(shell.host.url + "/dashboard");
      await expect.poll(() => page.getAttribute("html", "class")).toBe("dark");
      const switcher = page.getByRole("button", { name: "تغییر پوسته" });
      expect(await switcher.getAttribute("data-theme-icon")).toBe("dark");
      await switcher.click();
      const menu = page.getByRole("menu");
      await menu.waitFor();
      expect(await menu.getByRole("menuitem").allTextContents()).toEqual([
        "بامداد",
        "ورنا",
        "گلبرگ",
        "اداری",
        "قدیمی",
        "جنگل",
        "شبانگاهفعال",
        "یاقوت",
        "ایران",
        "نیمه شب",
      ]);
      expect(await menu.getByRole("menuitem", { name: /شبانگاه/ }).getAttribute("aria-disabled")).toBe("true");
      await menu.getByRole("menuitem", { name: "یاقوت" }).click();
      await expect.poll(() => page.getAttribute("html", "class")).toBe("gem");
      expect(await page.evaluate(() => localStorage.getItem("theme"))).toBe("gem");
      await page.reload();
      await expect.poll(() => page.getAttribute("html", "class")).toBe("gem");
      expect(await page.getByRole("button", { name: "تغییر پوسته" }).getAttribute("data-theme-icon")).toBe("gem");
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });

  it("applies a theme from the gallery, whose previews keep their own colours", async () => {
    const { context, page } = await openShellPage(browser, shell.host);
    try {
      await context.addInitScript(() => localStorage.setItem("theme", "iran"));
      await page.goto(shell.host.url + "/dashboard/themes");
      expect(await page.getByRole("tab", { selected: true }).textContent()).toBe("ایران");
      await page.getByRole("tab", { name: "ورنا" }).click();
      const preview = page.locator('[data-preview="vorna"]');
      // The preview shows the vorna primary inside the iran page.
      const primary = await preview.getByRole("button", { name: "اعمال این پوسته" }).evaluate((el) => getComputedStyle(el).backgroundColor);
      expect(primary).toBe("rgb(237, 36, 40)");
      await preview.getByRole("button", { name: "اعمال این پوسته" }).click();
      await page.getByText("پوسته اعمال شد").waitFor();
      await expect.poll(() => page.getAttribute("html", "class")).toBe("vorna");
      const applied = preview.getByRole("button", { name: "اعمال شده" });
      expect(await applied.isDisabled()).toBe(true);
      // A swatch shows the computed value and copies the variable.
      await context.grantPermissions(["clipboard-read", "clipboard-write"]);
      const swatch = preview.locator('button[title="کلیک برای کپی"]').filter({ hasText: /^primary#/ });
      expect(await swatch.textContent()).toBe("primary#ed2428");
      await swatch.click();
      await page.getByText("کپی شد: primary").waitFor();
      expect(await page.evaluate(() => navigator.clipboard.readText())).toBe("var(--primary)");
    } finally {
      await context.close();
    }
  });

  it("shows the first theme's icon for a stored key it does not know, and paints the default", async () => {
    const { context, page } = await openShellPage(browser, shell.host);
    try {
      await context.addInitScript(() => localStorage.setItem("theme", "neon"));
      await page.goto(shell.host.url + "/dashboard");
      await expect.poll(() => page.getAttribute("html", "class")).toBe("dark");
      expect(await page.getByRole("button", { name: "تغییر پوسته" }).getAttribute("data-theme-icon")).toBe("light");
    } finally {
      await context.close();
    }
  });

  it('draws an "on" switch that stands out from its panel in every dark theme as in the light ones', async () => {
    const contrasts: Record<string, number> = {};
    for (const theme of THEMES) {
      const { context, page, errors } = await openShellPage(browser, shell.host, { width: 1200, height: 800 });
      try {
        await context.addInitScript((key) => localStorage.setItem("theme", key), theme.key);
        await page.goto(`${shell.host.url}/dashboard/settings`);
        await expect.poll(() => page.getAttribute("html", "class")).toBe(theme.key);
        const toggle = page.locator("main [role=switch]").first();
        await toggle.waitFor();
        if ((await toggle.getAttribute("data-state")) !== "checked") await toggle.click();
        await expect.poll(() => toggle.getAttribute("data-state")).toBe("checked");
        contrasts[theme.key] = await toggle.evaluate((el) => {
          const rgb = (colour: string) => (colour.match(/[\d.]+/g) ?? []).map(Number);
          const opaque = (node: Element | null): number[] => {
            for (let at = node; at; at = at.parentElement) {
              const [r, g, b, a = 1] = rgb(getComputedStyle(at).backgroundColor);
              if (a > 0.9) return [r!, g!, b!];
            }
            return [255, 255, 255];
          };
          const luminance = ([r, g, b]: number[]) => {
            const lin = (c: number) => (c / 255 <= 0.03928 ? c / 255 / 12.92 : ((c / 255 + 0.055) / 1.055) ** 2.4);
            return 0.2126 * lin(r!) + 0.7152 * lin(g!) + 0.0722 * lin(b!);
          };
          const [on, panel] = [luminance(opaque(el)), luminance(opaque(el.parentElement))];
          return (Math.max(on, panel) + 0.05) / (Math.min(on, panel) + 0.05);
        });
        expect(errors).toEqual([]);
      } finally {
        await context.close();
      }
    }
    const dark = THEMES.filter((t) => t.group === "dark").map((t) => t.key);
    // The light theme's near-black track on its white panel is the measure.
    expect(contrasts.light).toBeGreaterThan(10);
    for (const key of dark) expect({ key, contrast: contrasts[key]! >= 10 }).toEqual({ key, contrast: true });
  });
});
