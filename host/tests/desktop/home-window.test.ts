// The home page and the bell in the real desktop window of the test host: the home page of a
// seeded book draws (a screenshot); the notice it stored keeps its creation time when the
// program is closed and started again on the same profile, the home page opened once more, and
// the bell of a later start lists it. The book is seeded through the data layer against a
// headless host first.
import { copyFile, mkdir, mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, afterEach, beforeAll, describe, expect, it } from "vitest";
import {
  addCheque,
  addCustomer,
  addDaysToPersianDate,
  addInvoice,
  addMonthsToPersianDate,
  calculateInvoiceAmounts,
  closeDb,
  connectBridge,
  disconnectBridge,
  forgetSettingsStore,
  getTodayDate,
  updateUserSettingsBatch,
} from "../../../ui/data";
import { startDataLayer } from "../../../ui/data/startup";
import { startHost } from "../../../ui/testing/host";
import { repoRoot } from "./app";
import { type CheckWindow, openCheckWindow } from "./checkWindow";
import { PROGRAM_TITLE, settledPage } from "./pageArea";
import { type Display, distinctColours, pixels, poll, requestClose, screenshot, startXvfb, windowsTitled } from "./x11";
import { shotsDir } from "../../../ui/testing/shots";

startDataLayer();

const SHOTS = shotsDir("desk2527");
const BOOK_FILES = ["vorna-invoice.db", "user-settings.json"];
// The loading spinner alone draws under a hundred colours in the page area.
const HOME_COLOURS = 300;

const line = (total: number) => ({
  id: crypto.randomUUID(),
  description: "دفتر یادداشت",
  extraDescriptions: [],
  quantity: 1,
  unit: "عدد",
  unitPrice: total,
  total,
  discountType: "fixed" as const,
  discountValue: 0,
  orgId: null,
});

/** A book with a business, two customers, sales over three months (one overdue and unpaid)
 * and a cheque falling due in three days; automatic backup stays off, so the bell warns. */
async function seedBook(dir: string): Promise<Record<string, string>> {
  const host = await startHost({ appDir: dir });
  try {
    connectBridge({ url: host.url, key: host.key });
    await updateUserSettingsBatch({ companyName: "لوازم‌التحریر مهر", id: "business-home", currency: "IRT", showMascot: false });
    const maryam = await addCustomer({ name: "مریم احمدی", phone: "" });
    const reza = await addCustomer({ name: "رضا کریمی", phone: "" });
    const today = getTodayDate("fa");
    const sales = [
      { number: "H-1", issueDate: addMonthsToPersianDate(today, -2), total: 4_200_000, customer: maryam, paid: true },
      { number: "H-2", issueDate: addMonthsToPersianDate(today, -1), total: 6_500_000, customer: reza, paid: true },
      { number: "H-3", issueDate: addDaysToPersianDate(today, -20), total: 3_800_000, customer: reza, paid: false },
      { number: "H-4", issueDate: today, total: 2_750_000, customer: maryam, paid: false },
    ];
    for (const sale of sales) {
      const doc = { items: [line(sale.total)], discountType: "fixed" as const, discountValue: 0, taxRate: 0 };
      await addInvoice({
        ...doc,
        id: crypto.randomUUID(),
        invoiceNumber: sale.number,
        invoiceNumberOverride: sale.number,
        customer: { id: sale.customer.id, name: sale.customer.name },
        issueDate: sale.issueDate,
        currency: "IRT",
        calculations: calculateInvoiceAmounts(doc),
        paymentData: sale.paid ? [{ date: sale.issueDate, amount: sale.total, description: "" }] : [],
      });
    }
    await addCheque({
      direction: "incoming",
      amount: 2_500_000,
      currency: "IRT",
      payerName: "رضا کریمی",
      bankName: "بانک ملت",
      number: "123456",
      dueDate: addDaysToPersianDate(today, 3),
      status: "pending",
    });
    await closeDb();
    forgetSettingsStore();
    disconnectBridge();
    return Object.fromEntries(BOOK_FILES.map((name) => [name, join(dir, name)]));
  } finally {
    await host.stop();
  }
}

describe("the home page and the bell in the desktop window", () => {
  let display: Display;
  let window: CheckWindow | undefined;
  let seedDir: string;
  let profile: string;
  let book: Record<string, string>;

  beforeAll(async () => {
    display = await startXvfb();
    seedDir = await mkdtemp(join(tmpdir(), "vorna-home-book-"));
    profile = await mkdtemp(join(tmpdir(), "vorna-home-profile-"));
    book = await seedBook(seedDir);
    await mkdir(SHOTS, { recursive: true });
    await mkdir(join(repoRoot, "test-results"), { recursive: true });
  });
  afterEach(async () => {
    await window?.dispose();
    window = undefined;
  });
  afterAll(async () => {
    await display?.stop();
    await rm(seedDir, { recursive: true, force: true });
    await rm(profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
  });

  const mainWindow = async (): Promise<string> => {
    const [id] = await poll(
      "the main window",
      () => windowsTitled(display, PROGRAM_TITLE),
      (ids) => ids.length === 1,
      60000,
    );
    await poll("the page to draw", async () => distinctColours(await pixels(display, id!)) >= 16, Boolean, 60000, 250);
    return id!;
  };
  /** The page area once it has settled showing more than the route's loading spinner (a few
   * dozen colours of grey): the home page's cards, text and charts. */
  const homeDrawn = (id: string, what: string) =>
    poll(
      what,
      async () => distinctColours(await settledPage(display, id, what, 90000)),
      (colours) => colours >= HOME_COLOURS,
      120000,
      250,
    );
  const shoot = async (id: string, name: string) => {
    const file = join(profile, name);
    await screenshot(display, id, file);
    await copyFile(file, join(SHOTS, name));
    await copyFile(file, join(repoRoot, "test-results", name));
  };
  /** Closes the window as its close button does; the program ends on its own. */
  const close = async (id: string) => {
    await requestClose(display, id);
    expect(await window!.program.exitWithin(60000)).toEqual({ code: 0, signal: null });
    expect(window!.stderr()).not.toMatch(/CONSOLE ERROR/);
    await window!.dispose();
    window = undefined;
  };

  it("draws the home page, and the bell of a later start lists the notice with the time it was first stored", async () => {
    const firstStart = Date.now();
    window = await openCheckWindow(display, { startPath: "/dashboard", appFiles: book, profile });
    let id = await mainWindow();
    await homeDrawn(id, "the home page to draw and settle");
    await shoot(id, "desktop-home.png");
    await close(id);
    const firstEnd = Date.now();

    // Started again on the same profile: the home page's own sync finds the notice stored.
    window = await openCheckWindow(display, { startPath: "/dashboard", profile });
    id = await mainWindow();
    await homeDrawn(id, "the home page to draw and settle again");
    await close(id);
    const secondEnd = Date.now();

    window = await openCheckWindow(display, {
      startPath: "/checks/index.html?page=notices&report=stored-notices&click=notification-bell",
      profile,
    });
    const stored = await window.waitForCheck("report stored-notices", 90000);
    const createdAt = new Map(
      stored.split(",").map((entry) => {
        const [noticeId, at] = entry.split("@");
        return [noticeId!, Number(at)] as const;
      }),
    );
    const backup = createdAt.get("auto-backup");
    expect(backup, `the notices stored: ${stored}`).toBeDefined();
    expect(backup).toBeGreaterThanOrEqual(firstStart);
    expect(backup).toBeLessThanOrEqual(firstEnd);
    for (const at of createdAt.values()) expect(at).toBeLessThanOrEqual(secondEnd);

    await window.waitForCheck("click notification-bell", 60000);
    id = await mainWindow();
    await settledPage(display, id, "the bell's list to open and settle", 60000);
    await shoot(id, "desktop-bell-after-restart.png");
    expect(window.stderr()).not.toMatch(/CONSOLE ERROR/);
  });
});
