// The application lock in the real desktop window (WebKitGTK under Xvfb, driven with xdotool):
// it starts locked, the typed password unlocks, Ctrl+L locks again, a forgotten password is
// reset through the recovery question (a key WebKit's Web Crypto made, which Node's own PBKDF2
// verifies), and "خروج از برنامه" ends the program with exit code 0.
import { execFile } from "node:child_process";
import { pbkdf2Sync, randomBytes } from "node:crypto";
import { copyFile, mkdir, mkdtemp, readFile, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { promisify } from "node:util";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { repoRoot } from "./app";
import { type CheckWindow, openCheckWindow } from "./checkWindow";
import { PROGRAM_TITLE, WINDOW } from "./pageArea";
import { changedPixels as changedPixelsBy, type Display, distinctColours, pixels, poll, screenshot, startXvfb, windowsTitled } from "./x11";
import { shotsDir } from "../../../ui/testing/shots";

const run = promisify(execFile);
const SHOTS = shotsDir("l28");
const PASSWORD = "Desk-2026";
const NEW_PASSWORD = "Fresh-77";
const ANSWER = "teacher karimi";

// The lock screen's card, centred in the window. Its clock changes a few digits every second
// and the blurred page behind it shows through faintly; a new form changes far more.
const CARD = { left: 380, right: 820 };
const MOVED_BY = 48;
const CLOCK_TICK_PIXELS = 1500;

function card(rgb: Buffer): Buffer {
  const rowBytes = WINDOW.width * 3;
  const rows: Buffer[] = [];
  for (let y = 0; y < WINDOW.height; y += 1) rows.push(rgb.subarray(y * rowBytes + CARD.left * 3, y * rowBytes + CARD.right * 3));
  return Buffer.concat(rows);
}

/** How many pixels differ clearly between two looks at the card. */
const changedPixels = (a: Buffer, b: Buffer): number => changedPixelsBy(a, b, MOVED_BY);

const key = (secret: string, salt: Buffer) => pbkdf2Sync(Buffer.from(secret, "utf8"), salt, 200_000, 32, "sha256").toString("base64");

function settingsFile(): string {
  const salt = randomBytes(16);
  const answerSalt = randomBytes(16);
  return JSON.stringify(
    {
      companyName: "فروشگاه میز",
      id: "business-desk",
      showMascot: false,
      security: {
        lockEnabled: true,
        lockTimeoutMinutes: 5,
        passwordHash: key(PASSWORD, salt),
        passwordSalt: salt.toString("base64"),
        passwordIterations: 200_000,
        recoveryQuestion: "نام اولین معلم شما چه بود؟",
        recoveryAnswerHash: key(ANSWER, answerSalt),
        recoveryAnswerSalt: answerSalt.toString("base64"),
        recoveryAnswerIterations: 200_000,
        failedAttempts: 1,
        lastFailedAt: null,
      },
    },
    null,
    2,
  );
}

describe("the application lock in the desktop window", () => {
  let display: Display;
  let window: CheckWindow | undefined;
  let seedDir: string;

  beforeAll(async () => {
    display = await startXvfb();
    seedDir = await mkdtemp(join(tmpdir(), "vorna-lock-desktop-"));
    await writeFile(join(seedDir, "user-settings.json"), settingsFile());
    await mkdir(SHOTS, { recursive: true });
  });
  afterAll(async () => {
    await window?.dispose();
    await display?.stop();
    await rm(seedDir, { recursive: true, force: true });
  });

  const xdo = (...args: string[]) => run("xdotool", args, { env: { ...process.env, DISPLAY: display.name } });
  const stored = async (): Promise<Record<string, unknown>> =>
    JSON.parse(await readFile(join(window!.appDir, "user-settings.json"), "utf8")).security;
  const waitStored = (what: string, check: (security: Record<string, unknown>) => boolean) =>
    poll(
      what,
      async () => {
        try {
          return check(await stored());
        } catch {
          return false; // the file is being written
        }
      },
      Boolean,
      60000,
      100,
    );
  /** The card once two looks 250 ms apart differ by no more than the clock's tick, and, given
   * `from`, once it differs from that look by more: the form it was waited for is drawn. */
  const settledCard = (id: string, what: string, from?: Buffer) => {
    let previous: Buffer = Buffer.alloc(0);
    return poll(
      what,
      async () => {
        const now = card(await pixels(display, id));
        const still = changedPixels(now, previous) <= CLOCK_TICK_PIXELS && distinctColours(now) >= 16;
        previous = now;
        return still && (!from || changedPixels(now, from) > CLOCK_TICK_PIXELS) ? now : null;
      },
      (look): look is Buffer => look !== null,
      60000,
      250,
    ) as Promise<Buffer>;
  };
  const shoot = async (id: string, name: string) => {
    const file = join(window!.profile, name);
    await screenshot(display, id, file);
    await copyFile(file, join(SHOTS, name));
    await mkdir(join(repoRoot, "test-results"), { recursive: true });
    await copyFile(file, join(repoRoot, "test-results", name));
  };

  it("starts locked, unlocks with the typed password, locks on Ctrl+L, resets through the question and exits with 0", async () => {
    window = await openCheckWindow(display, {
      startPath: "/dashboard",
      appFiles: { "user-settings.json": join(seedDir, "user-settings.json") },
    });
    const [id] = await poll(
      "the main window",
      () => windowsTitled(display, PROGRAM_TITLE),
      (ids) => ids.length === 1,
      60000,
    );
    await poll("the lock screen to be drawn", async () => distinctColours(await pixels(display, id!)) >= 16, Boolean, 60000, 250);
    // Until the lock screen is up, typed keys go nowhere: a wrong password is typed until one
    // is counted (the click gives the web view the keyboard, Tab the lock screen's field).
    await poll(
      "the lock screen to take a password",
      async () => {
        await xdo("mousemove", "--window", id!, "20", "780", "click", "1");
        await xdo("key", "Tab");
        await xdo("type", "--delay", "20", "wrong-one");
        await xdo("key", "Return");
        const counted = await poll(
          "a counted failure",
          async () => {
            try {
              return ((await stored()).failedAttempts as number) > 1;
            } catch {
              return false;
            }
          },
          Boolean,
          5000,
          200,
        ).catch(() => false);
        return counted;
      },
      Boolean,
      120000,
      0,
    );
    await shoot(id!, "desktop-lock-password.png");
    const locked = card(await pixels(display, id!));
    await xdo("type", "--delay", "20", PASSWORD);
    await xdo("key", "Return");
    await waitStored("the count to be cleared by the right password", (s) => s.failedAttempts === 0);
    await settledCard(id!, "the unlocked frame", locked);
    await shoot(id!, "desktop-unlocked.png");
    const unlocked = card(await pixels(display, id!));

    // Ctrl+L locks again: a typed password is taken by the lock screen once it is drawn.
    await xdo("key", "ctrl+l");
    await settledCard(id!, "the lock screen after Ctrl+L", unlocked);
    await xdo("type", "--delay", "20", "wrong-two");
    const typed = await settledCard(id!, "the typed password");
    await xdo("key", "Return");
    await waitStored("the lock screen to count a failure after Ctrl+L", (s) => s.failedAttempts === 1);

    // Forgotten: once the failure is shown the field has the focus again; the show button,
    // then the link to the question.
    const counted = await settledCard(id!, "the failure to be shown", typed);
    await xdo("key", "Tab");
    await xdo("key", "Tab");
    await xdo("key", "Return");
    await settledCard(id!, "the recovery question", counted);
    await shoot(id!, "desktop-lock-question.png");
    const question = card(await pixels(display, id!));
    await xdo("type", "--delay", "20", "  Teacher   KARIMI ");
    await xdo("key", "Return");
    await waitStored("the right answer to clear the count", (s) => s.failedAttempts === 0);
    await settledCard(id!, "the new password's form", question);
    await shoot(id!, "desktop-lock-reset.png");
    await xdo("type", "--delay", "20", NEW_PASSWORD);
    await xdo("key", "Tab");
    await xdo("type", "--delay", "20", NEW_PASSWORD);
    const filled = await settledCard(id!, "the typed new password");
    await xdo("key", "Return");
    const security = await poll(
      "the new password to be stored",
      async () => {
        try {
          const s = await stored();
          return s.passwordHash !== undefined && s.passwordHash !== key(PASSWORD, Buffer.from(s.passwordSalt as string, "base64"))
            ? s
            : null;
        } catch {
          return null;
        }
      },
      (s) => s !== null,
      60000,
      100,
    );
    // WebKit's key, checked by Node.
    expect(security!.passwordIterations).toBe(200_000);
    expect(security!.passwordHash).toBe(key(NEW_PASSWORD, Buffer.from(security!.passwordSalt as string, "base64")));

    // Locked again, the exit ends the program: the show button, the link, then the exit.
    const again = await settledCard(id!, "the frame after the new password", filled);
    await xdo("key", "ctrl+l");
    await settledCard(id!, "the lock screen after the second Ctrl+L", again);
    await xdo("key", "Tab");
    await xdo("key", "Tab");
    await xdo("key", "Tab");
    await xdo("key", "Return");
    const exit = await window.program.exitWithin(60000);
    expect(exit).toEqual({ code: 0, signal: null });
  });

  it("derives in WebKit the key Node derives, and notes the time of one derivation", async () => {
    const salt = randomBytes(16).toString("base64");
    const check = await openCheckWindow(display, {
      startPath: `/checks/index.html?page=lock-hash&secret=${encodeURIComponent("رمز Desk-۱۲")}&salt=${encodeURIComponent(salt)}&report=lock-hash`,
    });
    try {
      const line = await check.waitForCheck("report lock-hash");
      const [time, derived] = line.split(" ");
      expect(derived).toBe(key("رمز Desk-۱۲", Buffer.from(salt, "base64")));
      console.log(`PBKDF2-SHA-256, 200,000 rounds, in WebKitGTK: ${time}`);
    } finally {
      await check.dispose();
    }
  });
});
