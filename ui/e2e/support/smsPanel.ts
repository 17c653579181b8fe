// The text-message panel's test bench: the test flavour of the host with a loopback gateway at
// its SMS origin, a business whose settings hold the account, and the page opened in Chromium.
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import type { ServerResponse } from "node:http";
import { tmpdir } from "node:os";
import { join } from "node:path";
import type { Browser, BrowserContext, Page } from "playwright-core";
import { connectBridge, disconnectBridge } from "../../data/bridge/client";
import { closeDb } from "../../data/db/sharedConnection";
import { hostContext, watchErrors } from "../../testing/browser";
import { startHost, type RunningHost } from "../../testing/host";
import { LoopbackServer, readTestFlavour, TESTHOST_BINARY } from "../../testing/loopbackServer";
import { shotsDir } from "../../testing/shots";

export const SMS_SHOTS = shotsDir("s31");
export const SMS_PATH = "/api/Send/SimpleSMS";

export const SMS_BUSINESS = Object.freeze({
  companyName: "فروشگاه ورنا",
  id: "business-1",
  showMascot: false,
  currency: "IRT",
  locale: "fa",
  smsUsername: "shop",
  smsPassword: "secret",
  smsSender: "30001234",
});

export interface SentMessage {
  to: string;
  text: string;
}

export interface SmsBench {
  host: RunningHost;
  gateway: LoopbackServer;
  /** The messages the gateway accepted or refused, in order. */
  sent(): SentMessage[];
  /** Numbers the gateway refuses. */
  refuse: Set<string>;
  settingsFile(): Record<string, unknown>;
  /** Holds the gateway's answers until the returned release is called, so that what shows while
   * a send is under way can be seen for as long as a test needs. */
  holdAnswers(): () => void;
  stop(): Promise<void>;
}

/** Starts the gateway and the host; the gateway accepts every message but those to `refuse`. */
export async function startSmsBench(settings: Record<string, unknown> = SMS_BUSINESS, delayMs = 0): Promise<SmsBench> {
  const flavour = readTestFlavour(TESTHOST_BINARY);
  const gateway = await LoopbackServer.start(flavour.smsOrigin, flavour.serverCert, flavour.serverKey);
  const refuse = new Set<string>();
  let held: Promise<void> = Promise.resolve();
  gateway.routes.set(SMS_PATH, async (_req, res: ServerResponse, body) => {
    const { to } = JSON.parse(body.toString()) as SentMessage;
    // A gateway that takes its time to answer, as a real one does.
    if (delayMs) await new Promise((r) => setTimeout(r, delayMs));
    await held;
    res.writeHead(200, { "Content-Type": "application/json" });
    res.end(
      JSON.stringify(refuse.has(to) ? { RetStatus: 0, StrRetStatus: "شماره در فهرست سیاه است" } : { RetStatus: 1, StrRetStatus: "" }),
    );
  });
  const appDir = mkdtempSync(join(tmpdir(), "vorna-sms-"));
  writeFileSync(join(appDir, "user-settings.json"), JSON.stringify(settings, null, 2));
  const host = await startHost({ binary: TESTHOST_BINARY, appDir, env: { NO_PROXY: "*", no_proxy: "*" } });
  connectBridge({ url: host.url, key: host.key });
  mkdirSync(SMS_SHOTS, { recursive: true });
  return {
    host,
    gateway,
    refuse,
    sent: () => gateway.seen.filter((s) => s.path === SMS_PATH).map((s) => JSON.parse(s.body.toString()) as SentMessage),
    settingsFile: () => JSON.parse(readFileSync(join(appDir, "user-settings.json"), "utf8")) as Record<string, unknown>,
    holdAnswers: () => {
      let release!: () => void;
      held = new Promise<void>((r) => (release = r));
      return release;
    },
    stop: async () => {
      await closeDb();
      disconnectBridge();
      await host.stop();
      await gateway.close();
      rmSync(appDir, { recursive: true, force: true });
    },
  };
}

export interface PanelPage {
  context: BrowserContext;
  page: Page;
  errors: string[];
}

export async function openPanel(browser: Browser, host: RunningHost): Promise<PanelPage> {
  const context = await hostContext(browser, host);
  const page = await context.newPage();
  await page.setViewportSize({ width: 1200, height: 800 });
  const errors = watchErrors(page);
  await page.goto(`${host.url}/dashboard/sms-panel`);
  await page.getByRole("tab", { name: "ارسال پیامک" }).waitFor();
  return { context, page, errors };
}

export const preview = (page: Page) => page.locator("#sms-preview");
export const toastWith = (page: Page, text: string) => page.locator("[data-sonner-toast]").filter({ hasText: text });
