// Shared set-up of the application lock's browser tests: a lock configuration hashed in Node
// (as the program would have stored it), a headless host over it, and the lock screen's parts.
import { pbkdf2Sync, randomBytes } from "node:crypto";
import { mkdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import type { Browser, Locator, Page } from "playwright-core";
import { expect } from "vitest";
import { REPO_ROOT } from "../../testing/host";
import { BUSINESS, openShellPage, startShellHost, type ShellHost, type ShellPage } from "./shell";

export const SHOTS = join(REPO_ROOT, "test-results", "lock");

const ITERATIONS = 200_000;

function hashed(secret: string): { hash: string; salt: string } {
  const salt = randomBytes(16);
  return {
    hash: pbkdf2Sync(Buffer.from(secret, "utf8"), salt, ITERATIONS, 32, "sha256").toString("base64"),
    salt: salt.toString("base64"),
  };
}

/** Whether a stored Base64 key is the PBKDF2-SHA-256 key of the secret under the stored salt. */
export function nodeVerifies(secret: string, hash: string, salt: string, iterations: number): boolean {
  return pbkdf2Sync(Buffer.from(secret, "utf8"), Buffer.from(salt, "base64"), iterations, 32, "sha256").toString("base64") === hash;
}

export interface LockSeed {
  password: string;
  lockEnabled?: boolean;
  /** Left out of the object when undefined. */
  lockTimeoutMinutes?: number;
  question?: string;
  /** The normalised answer. */
  answer?: string;
  failedAttempts?: number;
}

/** The `security` object of a settings file. */
export function securityOf(seed: LockSeed): Record<string, unknown> {
  const password = hashed(seed.password);
  const security: Record<string, unknown> = {
    lockEnabled: seed.lockEnabled ?? true,
    passwordHash: password.hash,
    passwordSalt: password.salt,
    passwordIterations: ITERATIONS,
    passwordUpdatedAt: "2026-01-01T00:00:00.000Z",
    failedAttempts: seed.failedAttempts ?? 0,
    lastFailedAt: null,
  };
  if (seed.lockTimeoutMinutes !== undefined) security.lockTimeoutMinutes = seed.lockTimeoutMinutes;
  if (seed.question && seed.answer) {
    const answer = hashed(seed.answer);
    Object.assign(security, {
      recoveryQuestion: seed.question,
      recoveryAnswerHash: answer.hash,
      recoveryAnswerSalt: answer.salt,
      recoveryAnswerIterations: ITERATIONS,
    });
  }
  return security;
}

/** A host over the business settings with the given lock (none when null). */
export function startLockHost(seed: LockSeed | null, extra: Record<string, unknown> = {}): Promise<ShellHost> {
  mkdirSync(SHOTS, { recursive: true });
  return startShellHost({ ...BUSINESS, ...extra, ...(seed ? { security: securityOf(seed) } : {}) });
}

/** The `security` object as the settings file holds it now. */
export function storedSecurity(shell: ShellHost): Record<string, unknown> {
  return JSON.parse(readFileSync(join(shell.host.appDir, "user-settings.json"), "utf8")).security;
}

/** A page of the host, optionally in a theme, with the fake clock installed before it loads. */
export async function openLockPage(
  browser: Browser,
  shell: ShellHost,
  path: string,
  options: { theme?: string; clock?: boolean; viewport?: { width: number; height: number } } = {},
): Promise<ShellPage> {
  const opened = await openShellPage(browser, shell.host, options.viewport ?? { width: 1200, height: 800 });
  if (options.theme) {
    await opened.context.addInitScript((theme) => window.localStorage.setItem("theme", theme), options.theme);
  }
  if (options.clock) await opened.page.clock.install();
  await opened.page.goto(shell.host.url + path);
  return opened;
}

export function lockScreen(page: Page): Locator {
  return page.getByTestId("lock-screen");
}

export async function isLocked(page: Page): Promise<boolean> {
  return (await page.locator("body").getAttribute("data-app-locked")) === "true";
}

export function passwordField(page: Page): Locator {
  return lockScreen(page).getByLabel("رمز عبور", { exact: true });
}

/** Types a password on the lock screen and submits it with Enter, once the form takes it: the
 * field is emptied as a check starts, and the check still runs (and then records its failure)
 * while the test already sees its message, so an Enter pressed before the button is free again
 * goes nowhere, as it would for a user. */
export async function typePassword(page: Page, password: string): Promise<void> {
  await passwordField(page).fill(password);
  await eventually(() => lockScreen(page).getByRole("button", { name: "باز کردن قفل", exact: true }).isEnabled()).toBe(true);
  await passwordField(page).press("Enter");
}

export async function unlock(page: Page, password: string): Promise<void> {
  await typePassword(page, password);
  await lockScreen(page).waitFor({ state: "detached" });
}

/** Whether the focused element is part of the lock screen. */
export function focusInLockScreen(page: Page): Promise<boolean> {
  return page.evaluate(() => document.activeElement?.closest("[data-lock-screen]") != null);
}

export function toast(page: Page, title: string): Locator {
  return page.locator("[data-sonner-toast]").filter({ hasText: title });
}

export async function shoot(page: Page, name: string): Promise<void> {
  await page.screenshot({ path: join(SHOTS, name) });
}

/** Polls until the value matches, allowing for a busy machine: one PBKDF2 check of 200,000
 * rounds and a settings write can take well over vitest's default second. */
export function eventually<T>(probe: () => T | Promise<T>) {
  return expect.poll(probe, { timeout: 60_000, interval: 100 });
}
