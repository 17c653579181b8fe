// The lock store over a settings file that cannot be read: reads say so, and no write starts
// from the defaults (which would wipe the stored password).
import { mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { describe, expect, it, vi } from "vitest";
import { useHost } from "../../data/testing/hostFixture";
import {
  clearFailedAttempts,
  getSecurityConfig,
  loadSecurityConfig,
  registerFailedAttempt,
  setAppPassword,
  setLockEnabled,
  setLockTimeoutMinutes,
  setRecoveryQuestion,
  verifyAppPassword,
} from "./lockStore";
import { DEFAULT_SECURITY_CONFIG } from "./securityConfig";

const BROKEN = '{ "companyName": "فروشگاه", "security": { "passwordHash": "x" ';
const appDir = mkdtempSync(join(tmpdir(), "vorna-lock-broken-"));
writeFileSync(join(appDir, "user-settings.json"), BROKEN);
useHost({ appDir });

describe("the lock store over an unreadable settings file", () => {
  it("answers each operation's failure, logged, and leaves the file as it was", async () => {
    const error = vi.spyOn(console, "error").mockImplementation(() => {});
    try {
      await expect(loadSecurityConfig()).rejects.toThrow();
      expect(await getSecurityConfig()).toEqual(DEFAULT_SECURITY_CONFIG);
      expect(await registerFailedAttempt()).toBe(0);
      await clearFailedAttempts();
      expect(await verifyAppPassword("abcd")).toEqual({ ok: false, reason: "error" });
      expect(await setAppPassword("abcd")).toEqual({ ok: false, message: "خطا در ذخیره رمز عبور" });
      expect(await setRecoveryQuestion("سوال؟", "پاسخ")).toEqual({ ok: false, message: "خطا در ذخیره سوال امنیتی" });
      expect(await setLockEnabled(false)).toEqual({ ok: false, message: "خطا در ذخیره تنظیمات قفل" });
      expect(await setLockTimeoutMinutes(3)).toEqual({ ok: false, message: "خطا در ذخیره تنظیمات قفل" });
      const logged = error.mock.calls.map((call) => call[0]);
      expect(logged).toEqual([
        "Error reading security config:",
        "Error registering failed attempt:",
        "Error clearing failed attempts:",
        "Error verifying app password:",
        "Error saving app password:",
        "Error saving recovery question:",
        "Error saving lock preference:",
        "Error saving lock timeout:",
      ]);
      expect(readFileSync(join(appDir, "user-settings.json"), "utf8")).toBe(BROKEN);
    } finally {
      error.mockRestore();
    }
  });
});
