// Without the host: the reset works on the in-memory stores only.
import { describe, expect, it, vi } from "vitest";
import { hasBridge } from "../bridge/client";
import { DEFAULT_USER_SETTINGS, getUserSettings, openSettingsStore, updateUserSettings } from "../settings";
import { resetAllStores } from ".";

describe("the factory reset in web mode", () => {
  it("brings back the default settings and empties the legacy lists, passing nothing on", async () => {
    expect(hasBridge()).toBe(false);
    vi.spyOn(console, "log").mockImplementation(() => {});
    await updateUserSettings("companyName", "فروشگاه");
    await updateUserSettings("currency", "USD");
    const items = await openSettingsStore("items", { list: [] });
    await items.set("list", [{ id: "i1" }]);
    expect((await getUserSettings())?.companyName).toBe("فروشگاه");

    await expect(resetAllStores()).resolves.toBeUndefined();

    expect(await getUserSettings()).toBeNull();
    const settings = await openSettingsStore("user-settings", {});
    expect(await settings.get("currency")).toBe(DEFAULT_USER_SETTINGS.currency);
    expect(await (await openSettingsStore("items", { list: [] })).get("list")).toBeUndefined();
  });
});
