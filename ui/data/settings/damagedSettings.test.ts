// A settings file the host cannot read, against a real headless host started on it: the run
// goes on as a new installation, with the file kept aside whole under a dated name.
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, describe, expect, it, vi } from "vitest";
import { connectBridge } from "../bridge/client";
import { startHost } from "../../testing/host";
import { startDataLayer } from "../startup";
import { forgetSettingsStore, getUserSettings, settingsFileSetAside, updateUserSettingsBatch } from ".";

startDataLayer();
const folders: string[] = [];
afterAll(() => {
  for (const folder of folders) rmSync(folder, { recursive: true, force: true });
});

const SETTINGS = "user-settings.json";

describe("an unreadable settings file", () => {
  it.each([
    ["garbage", "\u0000\u00ff این فایل تنظیمات نیست"],
    ["cut short", '{ "companyName": "فروشگاه نمونه", "id": "x", "security": { "lockEnabled": true, "passwordHash": "'],
    ["an array", '[{ "companyName": "فروشگاه نمونه" }]'],
  ])("%s: counts as no settings, is kept aside whole, and a new setup is saved beside it", async (_kind, text) => {
    const appDir = mkdtempSync(join(tmpdir(), "vorna-settings-damaged-"));
    folders.push(appDir);
    writeFileSync(join(appDir, SETTINGS), text);
    const host = await startHost({ appDir });
    const error = vi.spyOn(console, "error").mockImplementation(() => {});
    try {
      connectBridge({ url: host.url, key: host.key });
      forgetSettingsStore();
      expect(await getUserSettings()).toBeNull();
      const aside = settingsFileSetAside();
      expect(aside).toMatch(/^user-settings-damaged-\d{8}-\d{6}(-\d+)?\.json$/);
      expect(readFileSync(join(appDir, aside!), "utf8")).toBe(text);
      // The wizard's save writes a new file; the damaged one stays as it was.
      await updateUserSettingsBatch({ companyName: "کسب تازه", id: "new-id" });
      expect((await getUserSettings())?.companyName).toBe("کسب تازه");
      expect(JSON.parse(readFileSync(join(appDir, SETTINGS), "utf8")).companyName).toBe("کسب تازه");
      expect(readFileSync(join(appDir, aside!), "utf8")).toBe(text);
      expect(readdirSync(appDir).filter((n) => n.startsWith("user-settings-damaged-"))).toEqual([aside]);
    } finally {
      error.mockRestore();
      await host.stop();
    }
  });
});
