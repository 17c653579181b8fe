// The lock store against a real headless host: the settings file is the real one.
import { pbkdf2Sync } from "node:crypto";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { useHost } from "../../data/testing/hostFixture";
import { getSettingsStore, updateUserSettings } from "../../data/settings";
import {
  clearAppLock,
  clearFailedAttempts,
  getSecurityConfig,
  registerFailedAttempt,
  setAppPassword,
  setLockEnabled,
  setLockTimeoutMinutes,
  setRecoveryQuestion,
  verifyAppPassword,
  verifyRecoveryAnswer,
} from "./lockStore";
import { normaliseRecoveryAnswer } from "./recoveryAnswer";
import { constantTimeEqual } from "./secretHash";
import { DEFAULT_SECURITY_CONFIG, idleTimeoutMinutes, isAppLockActive, mergeSecurityConfig } from "./securityConfig";

const fixture = useHost();
const storedSecurity = () => JSON.parse(readFileSync(join(fixture.host.appDir, "user-settings.json"), "utf8")).security;

beforeEach(async () => {
  await clearAppLock();
});

describe("the lock store's password", () => {
  it.each([
    ["", false, "رمز عبور را وارد کنید"],
    ["abc", false, "رمز عبور باید حداقل 4 کاراکتر باشد"],
    ["abcd", true, ""],
    ["a".repeat(64), true, ""],
    ["a".repeat(65), false, "رمز عبور نباید بیشتر از 64 کاراکتر باشد"],
    // Characters, not UTF-16 units: four Persian letters and an emoji pair are long enough.
    ["رمزع", true, ""],
    ["😀😀", false, "رمز عبور باید حداقل 4 کاراکتر باشد"],
  ])("a password %j is stored: %s", async (password, accepted, message) => {
    const answer = await setAppPassword(password);
    expect(answer.ok).toBe(accepted);
    if (!answer.ok) {
      expect(answer.message).toBe(message);
      expect(storedSecurity().passwordHash).toBe("");
      return;
    }
    expect(answer.security.passwordIterations).toBe(200_000);
    expect(await verifyAppPassword(password)).toEqual({ ok: true });
  });

  it("refuses what is not a text", async () => {
    expect(await setAppPassword(1234)).toEqual({ ok: false, message: "رمز عبور را وارد کنید" });
    expect(await setAppPassword(null)).toEqual({ ok: false, message: "رمز عبور را وارد کنید" });
  });

  it("stores a salted PBKDF2-SHA-256 key of 200,000 rounds that Node's own PBKDF2 reproduces", async () => {
    const before = Date.now();
    await registerFailedAttempt();
    const answer = await setAppPassword("Secret-۱۲۳۴ رمز");
    expect(answer.ok).toBe(true);
    const stored = storedSecurity();
    expect(Buffer.from(stored.passwordSalt, "base64")).toHaveLength(16);
    expect(Buffer.from(stored.passwordHash, "base64")).toHaveLength(32);
    const expected = pbkdf2Sync(Buffer.from("Secret-۱۲۳۴ رمز", "utf8"), Buffer.from(stored.passwordSalt, "base64"), 200_000, 32, "sha256");
    expect(stored.passwordHash).toBe(expected.toString("base64"));
    expect(Date.parse(stored.passwordUpdatedAt)).toBeGreaterThanOrEqual(before - 1000);
    expect(stored).toMatchObject({ passwordIterations: 200_000, failedAttempts: 0, lastFailedAt: null });
    // A second password gets a salt of its own.
    await setAppPassword("Secret-۱۲۳۴ رمز");
    expect(storedSecurity().passwordSalt).not.toBe(stored.passwordSalt);
  });

  it("uses the password exactly as typed: other digits, spacing or case are another password", async () => {
    await setAppPassword("pass۱۲۳۴");
    const cases: [string, boolean][] = [
      ["pass۱۲۳۴", true],
      ["pass1234", false],
      ["pass١٢٣٤", false],
      [" pass۱۲۳۴", false],
      ["PASS۱۲۳۴", false],
    ];
    for (const [typed, ok] of cases) expect((await verifyAppPassword(typed)).ok, typed).toBe(ok);
    expect(await verifyAppPassword("pass1234")).toEqual({ ok: false, reason: "mismatch" });
    expect(await verifyAppPassword("")).toEqual({ ok: false, reason: "empty" });
  });

  it("answers not-configured without a password, and checks a stored hash with its own count", async () => {
    expect(await verifyAppPassword("anything")).toEqual({ ok: false, reason: "not-configured" });
    // A hash written with another count (and one that names none: the standard count).
    const salt = Buffer.alloc(16, 7);
    for (const [iterations, derivedWith] of [
      [1000, 1000],
      [0, 200_000],
    ] as const) {
      const hash = pbkdf2Sync("old-pass", salt, derivedWith, 32, "sha256").toString("base64");
      await updateUserSettings("security", { passwordHash: hash, passwordSalt: salt.toString("base64"), passwordIterations: iterations });
      expect(await verifyAppPassword("old-pass")).toEqual({ ok: true });
      expect(await verifyAppPassword("old-pasS")).toEqual({ ok: false, reason: "mismatch" });
    }
  });

  it("answers error, logged, when the stored salt cannot be read", async () => {
    await updateUserSettings("security", { passwordHash: "abcd", passwordSalt: "not base64 !!" });
    const error = vi.spyOn(console, "error").mockImplementation(() => {});
    try {
      expect(await verifyAppPassword("whatever")).toEqual({ ok: false, reason: "error" });
      expect(error).toHaveBeenCalledWith("Error verifying app password:", expect.anything());
    } finally {
      error.mockRestore();
    }
  });
});

describe("the recovery question", () => {
  it("refuses a blank question and an answer of less than two characters once normalised", async () => {
    expect(await setRecoveryQuestion("   ", "جواب")).toEqual({ ok: false, message: "سوال امنیتی را انتخاب کنید" });
    expect(await setRecoveryQuestion("سوال؟", " \u200cا\u0640 ")).toEqual({ ok: false, message: "پاسخ سوال امنیتی را کامل وارد کنید" });
    expect(storedSecurity().recoveryAnswerHash).toBe("");
    // Two characters are enough.
    expect((await setRecoveryQuestion("  نام اولین معلم شما چه بود؟ ", "ab")).ok).toBe(true);
    expect(storedSecurity().recoveryQuestion).toBe("نام اولین معلم شما چه بود؟");
  });

  it("matches the same answer typed with other digits, Arabic letters, marks and spacing", async () => {
    const answer = await setRecoveryQuestion("شهر؟", "  کیان  مهر ۱۳۶۵ ");
    expect(answer.ok).toBe(true);
    const stored = storedSecurity();
    expect(stored.recoveryAnswerIterations).toBe(200_000);
    const expected = pbkdf2Sync("کیان مهر 1365", Buffer.from(stored.recoveryAnswerSalt, "base64"), 200_000, 32, "sha256");
    expect(stored.recoveryAnswerHash).toBe(expected.toString("base64"));
    const cases: [string, boolean][] = [
      ["کیان مهر 1365", true],
      ["كيان مهر ١٣٦٥", true],
      ["کی\u200cان\u200c مهر ۱۳۶۵", true],
      ["\tکیان\n\n مهر   1365\u200f", true],
      ["کیـــان مهر 1365", true],
      ["کیان مهر 1366", false],
      ["کیانمهر 1365", false],
    ];
    for (const [typed, ok] of cases) expect((await verifyRecoveryAnswer(typed)).ok, typed).toBe(ok);
    expect(await verifyRecoveryAnswer(" \u200c ")).toEqual({ ok: false, reason: "empty" });
  });

  it("answers not-configured without a stored answer", async () => {
    expect(await verifyRecoveryAnswer("هر چیزی")).toEqual({ ok: false, reason: "not-configured" });
  });

  it.each([
    ["Tehran", "tehran"],
    ["علي", "علی"],
    ["ىاسر", "یاسر"],
    ["كتاب", "کتاب"],
    ["أحمد إمام آب", "احمد امام اب"],
    ["مدرسة", "مدرسه"],
    // Joined without the non-joiner, which the answer drops.
    ["\uFEFFمی\u200cخواهم\u200b", ["می", "خواهم"].join("")],
    ["۰۱۲۳۴۵۶۷۸۹ ٠١٢٣٤٥٦٧٨٩", "0123456789 0123456789"],
    ["e\u0301", "\u00e9"],
    ["  a \u00a0\t b  ", "a b"],
  ])("normalises %j to %j", (typed, expected) => {
    expect(normaliseRecoveryAnswer(typed)).toBe(expected);
  });
});

describe("the lock's other writes", () => {
  it("counts failures and clears them, each write keeping the other fields", async () => {
    await setAppPassword("abcd");
    await setRecoveryQuestion("سوال؟", "پاسخ");
    const before = Date.now();
    expect(await registerFailedAttempt()).toBe(1);
    expect(await registerFailedAttempt()).toBe(2);
    const stored = storedSecurity();
    expect(stored.failedAttempts).toBe(2);
    expect(stored.lastFailedAt).toBeGreaterThanOrEqual(before);
    await clearFailedAttempts();
    expect(storedSecurity()).toMatchObject({ failedAttempts: 0, lastFailedAt: null, recoveryQuestion: "سوال؟" });
    expect(await verifyAppPassword("abcd")).toEqual({ ok: true });
    expect(await verifyRecoveryAnswer("پاسخ")).toEqual({ ok: true });
  });

  it("switches the lock, sets the idle time, and refuses an idle time that is no positive number", async () => {
    await setAppPassword("abcd");
    const on = await setLockEnabled(1);
    expect(on.ok && on.security.lockEnabled).toBe(true);
    expect(isAppLockActive(await getSecurityConfig())).toBe(true);
    for (const bad of [0, -5, Number.NaN, Number.POSITIVE_INFINITY, "10", null]) {
      expect(await setLockTimeoutMinutes(bad)).toEqual({ ok: false, message: "مدت زمان نامعتبر است" });
    }
    expect((await setLockTimeoutMinutes(15)).ok).toBe(true);
    expect(storedSecurity()).toMatchObject({ lockEnabled: true, lockTimeoutMinutes: 15 });
    await setLockEnabled(false);
    expect(isAppLockActive(await getSecurityConfig())).toBe(false);
    const cleared = await clearAppLock();
    expect(cleared).toEqual({ ok: true, security: DEFAULT_SECURITY_CONFIG });
    expect(storedSecurity()).toEqual(DEFAULT_SECURITY_CONFIG);
  });

  it("reads a missing or malformed security key as no lock, field by field", async () => {
    const store = await getSettingsStore();
    await store.delete("security");
    expect(await getSecurityConfig()).toEqual(DEFAULT_SECURITY_CONFIG);
    expect(mergeSecurityConfig("locked")).toEqual(DEFAULT_SECURITY_CONFIG);
    expect(mergeSecurityConfig([1])).toEqual(DEFAULT_SECURITY_CONFIG);
    expect(
      mergeSecurityConfig({ lockEnabled: "yes", lockTimeoutMinutes: "3", passwordHash: 5, lastFailedAt: 12, passwordUpdatedAt: 7 }),
    ).toEqual({
      ...DEFAULT_SECURITY_CONFIG,
      lastFailedAt: 12,
    });
    for (const [minutes, idle] of [
      [0, 5],
      [undefined, 5],
      [-1, 5],
      [Number.NaN, 5],
      [10, 10],
      [0.5, 0.5],
    ] as const) {
      expect(idleTimeoutMinutes({ ...DEFAULT_SECURITY_CONFIG, lockTimeoutMinutes: minutes as number })).toBe(idle);
    }
  });

  it("compares in constant time: texts of another length never match", () => {
    expect(constantTimeEqual("abc", "abc")).toBe(true);
    expect(constantTimeEqual("abc", "abd")).toBe(false);
    expect(constantTimeEqual("abc", "abcd")).toBe(false);
    expect(constantTimeEqual("", "")).toBe(true);
  });
});
