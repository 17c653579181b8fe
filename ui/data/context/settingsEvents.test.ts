import { describe, expect, it } from "vitest";
import type { UserSettings } from "../settings";
import { applySettingsChange } from "./settingsEvents";

const held = { companyName: "فروشگاه", id: "b1", autoBackup: { enabled: false } } as unknown as UserSettings;

describe("a settings-changed event over the held settings", () => {
  it.each([
    ["one key", { key: "currency", value: "IRR" }, { ...held, currency: "IRR" }],
    ["a batch", { batch: { autoBackup: { enabled: true }, locale: "en" } }, { ...held, autoBackup: { enabled: true }, locale: "en" }],
    ["no change named", { other: 1 }, held],
    ["no detail", null, held],
  ])("lays %s over them", (_name, detail, expected) => {
    expect(applySettingsChange(held, detail)).toEqual(expected);
  });

  it("leaves settings that are not held yet to a fresh read", () => {
    expect(applySettingsChange(null, { key: "companyName", value: "x" })).toBeNull();
  });
});
