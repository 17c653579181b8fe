// The lock store over a settings file that cannot be read: a lock that cannot be checked is no
// lock, the file is kept aside whole (with whatever it held), and a new password goes into a
// new settings file beside it.
import { mkdtempSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { describe, expect, it, vi } from "vitest";
import { useHost } from "../../data/testing/hostFixture";
import { loadSecurityConfig, setAppPassword, verifyAppPassword } from "./lockStore";
import { DEFAULT_SECURITY_CONFIG } from "./securityConfig";

const BROKEN = '{ "companyName": "فروشگاه", "security": { "lockEnabled": true, "passwordHash": "x" ';
const appDir = mkdtempSync(join(tmpdir(), "vorna-lock-broken-"));
writeFileSync(join(appDir, "user-settings.json"), BROKEN);
useHost({ appDir });

describe("the lock store over an unreadable settings file", () => {
  it("reads no lock, keeps the file aside as it was, and stores a new password apart from it", async () => {
    const error = vi.spyOn(console, "error").mockImplementation(() => {});
    try {
      expect(await loadSecurityConfig()).toEqual(DEFAULT_SECURITY_CONFIG);
      const aside = readdirSync(appDir).filter((name) => name.startsWith("user-settings-damaged-"));
      expect(aside).toHaveLength(1);
      expect(readFileSync(join(appDir, aside[0]!), "utf8")).toBe(BROKEN);
      expect(await setAppPassword("abcd")).toMatchObject({ ok: true });
      expect(await verifyAppPassword("abcd")).toMatchObject({ ok: true });
      expect(JSON.parse(readFileSync(join(appDir, "user-settings.json"), "utf8")).security.passwordHash).toBeTruthy();
      expect(readFileSync(join(appDir, aside[0]!), "utf8")).toBe(BROKEN);
    } finally {
      error.mockRestore();
    }
  });
});
