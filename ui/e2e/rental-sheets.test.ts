// The rental contract and receipt sheets as a shop owner prints them: the schedule with what
// each period collected, the receipt's collected and remaining figures, the layout saved for
// next time (and surviving a restart) while a reset stays on screen, the PDFs under clean
// names through the save dialog, and a contract deleted meanwhile, over a test host seeded
// through the data layer with the page's clock on 1403/05/20.
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import type { Browser, Locator, Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { closeDb, connectBridge, disconnectBridge, getDb } from "../data";
import { formatCurrency } from "../data/format/currency";
import { deleteRental } from "../data/rentals";
import { CONTRACT_TEXTS, RECEIPT_TEXTS } from "../rentals/texts";
import { launchBrowser } from "../testing/browser";
import { REPO_ROOT, type RunningHost, startHost } from "../testing/host";
import { BUSINESS_SETTINGS } from "./support/invoice";
import {
  eventually,
  fa,
  listRow,
  openRentalsPage,
  type RentalsPage,
  receiptsDialog,
  seedContract,
  seedItem,
  seedReceipt,
  toast,
} from "./support/rentals";
import { shotsDir } from "../testing/shots";

const TESTHOST = process.env.VORNA_TESTHOST_BINARY ?? join(REPO_ROOT, "build", "host", "vorna-invoice-testhost");
const money = (n: number) => formatCurrency(n, "IRT");
const SHOTS = shotsDir("rent26b");

describe("the rental sheets", () => {
  let browser: Browser;
  let dir = "";
  let host: RunningHost | null = null;
  let open: RentalsPage | null = null;

  beforeAll(async () => {
    browser = await launchBrowser();
    mkdirSync(SHOTS, { recursive: true });
    dir = mkdtempSync(join(tmpdir(), "vorna-rental-sheets-"));
    writeFileSync(join(dir, "user-settings.json"), JSON.stringify({ ...BUSINESS_SETTINGS, phone: "02112345678" }, null, 2));
  });
  afterAll(async () => {
    await open?.context.close();
    await stopHost();
    await browser?.close();
    rmSync(dir, { recursive: true, force: true });
  });

  async function startAt(args: string[] = []): Promise<RunningHost> {
    host = await startHost({ binary: TESTHOST, appDir: dir, args, keepAppDir: true });
    connectBridge({ url: host.url, key: host.key });
    await getDb();
    return host;
  }
  async function stopHost(): Promise<void> {
    if (!host) return;
    await closeDb();
    disconnectBridge();
    await host.stop();
    host = null;
  }

  const printDialog = (page: Page): Locator => page.getByTestId("rental-print-dialog");
  const savedOptions = (): Record<string, unknown> | null =>
    JSON.parse(readFileSync(join(dir, "user-settings.json"), "utf8")).rentalPrintOptions ?? null;

  async function openContractsTab(page: Page): Promise<void> {
    await page.getByRole("tab", { name: "قراردادها" }).click();
    await page.getByTestId("rental-contracts-tab").waitFor();
  }
  async function printContract(page: Page, number: string): Promise<Locator> {
    await listRow(page, fa(number)).getByRole("button", { name: CONTRACT_TEXTS.printTooltip }).click();
    const dialog = printDialog(page);
    await dialog.waitFor();
    return dialog;
  }
  async function pdfSaved(path: string, name: string): Promise<void> {
    await eventually(() => existsSync(path) && readFileSync(path).subarray(0, 5).toString() === "%PDF-").toBe(true);
    // The host's line of the save dialog comes through a pipe, and can reach us after the file.
    await expect.poll(() => host!.stderr()).toContain(`"defaultPath":"${name}.pdf"`);
  }

  it("prints both sheets, saves the layout for next time and refuses a deleted contract", async () => {
    const answers = ["contract.pdf", "receipt.pdf"].map((f) => join(dir, f));
    await startAt(answers.flatMap((a) => ["--dialog-answer", a]));
    const hall = await seedItem({ name: "سالن همایش", code: "HALL-1" });
    const stage = await seedItem({ name: "سن متحرک", code: "ST-2" });
    const rented = await seedContract({
      number: "۱۴۰۳-۰۰۷",
      rentalItemId: hall.id,
      renterName: "علی رضایی",
      interval: 3,
      startDate: "1403/04/01",
      endDate: "1403/07/01",
    });
    const removed = await seedContract({ number: "1403-008", rentalItemId: stage.id, startDate: "1403/04/01", endDate: "1403/05/01" });
    await seedReceipt({ rentalId: rented.id, dueDate: "1403/04/01", paymentDate: "1403/04/05", amount: 60_000 });
    await seedReceipt({ rentalId: rented.id, dueDate: "1403/04/01", paymentDate: "1403/04/10", amount: 40_000 });
    await seedReceipt({ rentalId: rented.id, dueDate: "1403/05/01", paymentDate: "1403/05/03", amount: 60_000 });
    await seedReceipt({ rentalId: rented.id, dueDate: "1403/05/01", paymentDate: "1403/05/03", amount: 20_000, currency: "USD" });

    open = await openRentalsPage(browser, host!);
    const { page } = open;
    await openContractsTab(page);

    // The contract sheet: 60,000 + 40,000 paid the first period in full, 60,000 the second in part
    // (the USD receipt of that period adds nothing to it).
    let dialog = await printContract(page, "1403-007");
    await expect
      .poll(() => dialog.getByTestId("rental-schedule-state").allInnerTexts(), { timeout: 60000 })
      .toEqual(["وصول شد", `وصول شد (${formatCurrency(60_000, "IRT", false)})`, "در انتظار"]);
    await expect.poll(() => dialog.getByTestId("rental-sheet-words").innerText()).toContain("سیصد هزار");
    await page.screenshot({ path: `${SHOTS}/contract-sheet.png` });

    // Saved without the schedule; the reset brings it back on screen only.
    await dialog.getByRole("button", { name: "گزینه‌های برگه" }).click();
    const options = page.getByTestId("rental-print-options");
    await options.getByRole("switch", { name: "جدول سررسیدهای اجاره" }).click();
    await eventually(() => dialog.getByTestId("rental-schedule").count()).toBe(0);
    await options.getByRole("button", { name: "ذخیره برای دفعات بعد" }).click();
    await toast(page, "چیدمان برگهٔ قرارداد برای دفعات بعد ذخیره شد").waitFor();
    await eventually(() => savedOptions()?.showSchedule).toBe(false);
    await options.getByRole("button", { name: "بازگردانی" }).click();
    await eventually(() => dialog.getByTestId("rental-schedule").count()).toBe(1);
    expect(savedOptions()?.showSchedule).toBe(false);
    await page.keyboard.press("Escape");
    await options.waitFor({ state: "detached" });

    // A Persian-digit number still names the file in Latin digits.
    await dialog.getByTestId("rental-print-pdf").click();
    await pdfSaved(answers[0]!, "rental-contract-A5P-1403-007");
    await dialog.getByTestId("rental-print-close").click();
    await dialog.waitFor({ state: "detached" });

    // The receipt of the second period: the same payment day's receipt counts, the USD one not.
    await listRow(page, fa("1403-007")).getByRole("button", { name: CONTRACT_TEXTS.receiptsTooltip }).click();
    const receipts = receiptsDialog(page);
    await eventually(() => receipts.getByTestId("rental-receipt-row").count()).toBe(4);
    await receipts
      .getByTestId("rental-receipt-row")
      .filter({ hasText: fa("1403/05/03") })
      .filter({ hasText: fa("1403/05/01") })
      .filter({ hasText: money(60_000) })
      .getByRole("button", { name: RECEIPT_TEXTS.printReceipt })
      .click();
    dialog = printDialog(page);
    await dialog.getByTestId("rental-receipt-sheet").waitFor();
    const figures = async () => ({
      collected: await dialog.getByTestId("rental-receipt-collected").innerText(),
      remaining: await dialog.getByTestId("rental-receipt-remaining").innerText(),
    });
    await expect.poll(figures).toEqual({
      collected: expect.stringContaining(money(160_000)),
      remaining: expect.stringContaining(money(140_000)),
    });
    await page.screenshot({ path: `${SHOTS}/receipt-sheet.png` });
    await dialog.getByTestId("rental-print-pdf").click();
    await pdfSaved(answers[1]!, "rent-receipt-A5P-1403-007-1403-05-01");
    await dialog.getByTestId("rental-print-close").click();
    await dialog.waitFor({ state: "detached" });
    await page.keyboard.press("Escape");
    await receipts.waitFor({ state: "detached" });

    // A contract deleted after the list was read: the message, and no action.
    expect(await deleteRental(removed.id)).toBe(true);
    dialog = await printContract(page, "1403-008");
    await dialog.getByTestId("rental-print-unavailable").waitFor();
    for (const id of ["rental-print-print", "rental-print-png", "rental-print-pdf"]) {
      expect(await dialog.getByTestId(id).isDisabled()).toBe(true);
    }
    expect(open.errors).toEqual([]);
    await open.context.close();
    open = null;

    // After a restart the saved layout still leaves the schedule out.
    await stopHost();
    await startAt();
    open = await openRentalsPage(browser, host!);
    await openContractsTab(open.page);
    dialog = await printContract(open.page, "1403-007");
    await dialog.getByTestId("rental-contract-sheet").waitFor();
    await eventually(() => dialog.getByTestId("rental-schedule").count()).toBe(0);
    expect(open.errors).toEqual([]);
  });
});
