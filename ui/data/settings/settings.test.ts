import { mkdirSync, mkdtempSync, readFileSync, renameSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { describe, expect, it, vi } from "vitest";
import { useHost } from "../testing/hostFixture";
import { DEFAULT_USER_SETTINGS } from "./defaults";
import { getSettingsStore, getUserSettings, updateUserSettings, updateUserSettingsBatch } from "./userSettings";

// The file as an earlier release left it: no autoBackup or globalDisplayOptions, a secret
// in plain text, and one protected for a user that is not this one.
const appDir = mkdtempSync(join(tmpdir(), "vorna-settings-"));
writeFileSync(
  join(appDir, "user-settings.json"),
  JSON.stringify({
    companyName: "",
    currency: "IRT",
    smsUsername: "shop",
    smsPassword: "legacy-Pa55-رمز",
    smsKey: "vorna-protected:v1:c29tZW9uZSBlbHNlJ3Mga2V5IGF0IGFsbA==",
  }),
);

const fixture = useHost({ appDir });
const settingsFile = () => readFileSync(join(fixture.host.appDir, "user-settings.json"), "utf8");

describe("the settings store", () => {
  it("answers null until there is a company name, then the whole object with every default", async () => {
    expect(await getUserSettings()).toBeNull();
    await updateUserSettingsBatch({ companyName: "فروشگاه ورنا", id: "biz-1" });
    const settings = await getUserSettings();
    const { currency: _stored, ...otherDefaults } = DEFAULT_USER_SETTINGS;
    expect(settings).toMatchObject({ ...otherDefaults, companyName: "فروشگاه ورنا", id: "biz-1", currency: "IRT", smsUsername: "shop" });
    expect(settings?.globalDisplayOptions.logoSize).toBe("80");
    expect(settings?.autoBackup).toEqual({ enabled: false, intervalMinutes: 15, lastRun: "", lastStatus: "", path: "" });
    expect(JSON.parse(settingsFile())).toMatchObject({ companyName: "فروشگاه ورنا" });

    await updateUserSettings("companyName", "");
    expect(await getUserSettings()).toBeNull();
    expect((await (await getSettingsStore()).get("id")) as string).toBe("biz-1");
    await updateUserSettings("companyName", "فروشگاه ورنا");
  });

  it("rewrites a plain secret from an earlier release protected, and reads an unprotectable one as empty", async () => {
    const settings = await getUserSettings();
    expect(settings?.smsPassword).toBe("legacy-Pa55-رمز");
    expect(settings?.smsKey).toBe("");
    const file = settingsFile();
    expect(file).not.toContain("legacy-Pa55");
    expect(JSON.parse(file).smsPassword).toMatch(/^vorna-protected:/);
    expect((await getUserSettings())?.smsPassword).toBe("legacy-Pa55-رمز");
  });

  it.each([["smsPassword"], ["smsKey"]])("never writes %s to the file in plain text", async (key) => {
    const secret = `S3cret-${key}-گذرواژه`;
    await updateUserSettings(key, secret);
    expect((await getUserSettings())?.[key]).toBe(secret);
    await updateUserSettingsBatch({ [key]: `${secret}-2`, smsSender: "3000" });
    expect(await getUserSettings()).toMatchObject({ [key]: `${secret}-2`, smsSender: "3000" });
    const file = settingsFile();
    expect(file).not.toContain("S3cret");
    expect(JSON.parse(file)[key]).toMatch(/^vorna-protected:/);
    // Cleared stays cleared.
    await updateUserSettings(key, "");
    expect((await getUserSettings())?.[key]).toBe("");
  });

  it("writes keys of any JSON value and pretty-prints the file", async () => {
    await updateUserSettings("bankDetails", [{ id: "1", bankName: "ملت", owner: "", card: "", account: "", iban: "" }]);
    await updateUserSettings("purchaseNumbering", 12);
    await updateUserSettings("letterheadOptions", null);
    expect(await getUserSettings()).toMatchObject({ purchaseNumbering: 12, letterheadOptions: null, bankDetails: [{ bankName: "ملت" }] });
    expect(settingsFile()).toMatch(/^\{\n {2}"/);
  });

  it("keeps a write whose save fails for the rest of the run, and logs the failure", async () => {
    const file = join(fixture.host.appDir, "user-settings.json");
    renameSync(file, `${file}.kept`);
    mkdirSync(file); // the file cannot be written while a folder holds its name
    const error = vi.spyOn(console, "error").mockImplementation(() => {});
    try {
      await updateUserSettings("templateId", "modern");
      expect(error).toHaveBeenCalledWith("Failed to persist user setting:", "templateId", expect.anything());
      await updateUserSettingsBatch({ showMascot: false });
      expect(error).toHaveBeenCalledWith("Failed to persist user settings batch:", expect.anything());
      expect(await getUserSettings()).toMatchObject({ templateId: "modern", showMascot: false });
    } finally {
      error.mockRestore();
      rmSync(file, { recursive: true });
      renameSync(`${file}.kept`, file);
    }
  });
});
