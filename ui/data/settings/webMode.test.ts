import { describe, expect, it, vi } from "vitest";
import { disconnectBridge } from "../bridge/client";
import { DEFAULT_USER_SETTINGS, inMemoryStores } from "./defaults";
import { openSettingsStore } from "./settingsStore";
import { getUserSettings, updateUserSettings, updateUserSettingsBatch } from "./userSettings";

describe("settings in web mode (no host bridge)", () => {
  it("keeps an object in memory that starts from the defaults", async () => {
    disconnectBridge();
    const log = vi.spyOn(console, "log").mockImplementation(() => {});
    try {
      expect(await getUserSettings()).toBeNull();
      await updateUserSettingsBatch({ companyName: "آزمایشی", smsPassword: "p" });
      expect(log).toHaveBeenCalledWith("Saved user-settings");
      const settings = await getUserSettings();
      expect(settings).toMatchObject({ ...DEFAULT_USER_SETTINGS, companyName: "آزمایشی", smsPassword: "p" });
      // Answers are copies: changing one changes neither the store nor the defaults.
      settings!.companyName = "x";
      settings!.autoBackup.enabled = true;
      expect(await getUserSettings()).toMatchObject({ companyName: "آزمایشی", autoBackup: { enabled: false } });
      expect(inMemoryStores["user-settings"]!.autoBackup).toEqual(DEFAULT_USER_SETTINGS.autoBackup);
      expect(Object.isFrozen(inMemoryStores.items)).toBe(true);

      await updateUserSettings("companyName", "");
      expect(await getUserSettings()).toBeNull();
      const items = await openSettingsStore("items", inMemoryStores.items!);
      expect(await items.get("list")).toEqual([]);
      await items.reload();
      expect(log).toHaveBeenCalledWith("Reloaded items");
    } finally {
      log.mockRestore();
    }
  });
});
