// The debtor and creditor report as a shop owner prints it: suppliers first with their bank
// rows, customers numbered on after them, the shading of money still to come in, and a party
// whose ledger sums to 0 left out; over ledgers seeded through the data layer.
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import type { Browser } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { addSupplier, getDb } from "../data";
import { launchBrowser } from "../testing/browser";
import { REPO_ROOT } from "../testing/host";
import { openCustomerPage, seedCustomer } from "./support/customers";
import { startInvoiceHost, type InvoiceHost } from "./support/invoice";
import { toast } from "./support/invoiceList";

const SHOTS = process.env.VORNA_CUSTOMER_SHOTS ?? join(REPO_ROOT, "test-results", "customers");

let clock = 1_700_000_000_000;
async function ledgerRows(side: "customer" | "supplier", partyId: string, rows: readonly [number, string][]): Promise<void> {
  const db = await getDb();
  const table = side === "customer" ? "customer_ledger" : "supplier_ledger";
  const column = side === "customer" ? "customerId" : "supplierId";
  await db.transaction(async (tx) => {
    for (const [amount, currency] of rows) {
      clock += 1000;
      await tx.write(
        `INSERT INTO ${table} (id, ${column}, date, tdate, type, amount, currency, description) VALUES (?, ?, ?, ?, ?, ?, ?, ?)`,
        [crypto.randomUUID(), partyId, "۱۴۰۳/۰۵/۰۱", String(clock), "manual_adjustment", amount, currency, "مانده"],
      );
    }
  });
}

async function supplier(name: string, extra: Record<string, unknown> = {}) {
  return addSupplier({ id: crypto.randomUUID(), name, phone: `0915${Math.floor(Math.random() * 1e7)}`, ...extra });
}

describe("the debtor and creditor report", () => {
  let browser: Browser;
  let host: InvoiceHost;
  beforeAll(async () => {
    browser = await launchBrowser();
    host = await startInvoiceHost();
    mkdirSync(SHOTS, { recursive: true });
    const first = await supplier("الف تامین دو ارزی", { card: "6104337812345678" });
    await ledgerRows("supplier", first.id, [
      [5_000_000, "IRT"],
      [-20, "USD"],
    ]);
    await ledgerRows("supplier", (await supplier("ب تامین")).id, [[-300, "IRT"]]);
    await ledgerRows("supplier", (await supplier("پ تامین")).id, [[700, "IRT"]]);
    // Sums to 0 in every currency: not in the report.
    await ledgerRows("supplier", (await supplier("ت تامین صفر")).id, [
      [500, "IRT"],
      [-500, "IRT"],
    ]);
    await ledgerRows("customer", (await seedCustomer({ name: "ث مشتری بدهکار" })).id, [[1000, "IRT"]]);
    await ledgerRows("customer", (await seedCustomer({ name: "ج مشتری بستانکار", type: "حقوقی" })).id, [[-400, "IRT"]]);
  });
  afterAll(async () => {
    await host?.stop();
    await browser?.close();
  });

  it("lists suppliers then customers, numbered on, with the bank row, the shading and the totals", async () => {
    const { page, context, errors } = await openCustomerPage(browser, host.host, "/dashboard/parties-balances");
    await page.getByText("برای مشاهده گزارش، دکمهٔ «صدور گزارش» را بزنید.").waitFor();
    await page.getByRole("button", { name: "صدور گزارش" }).click();
    await toast(page, "گزارش با موفقیت صادر شد").waitFor();
    await page.locator('[data-testid="report-pages"][data-measuring="false"]').waitFor({ timeout: 60000 });
    const rows = await page.locator("[data-page-index] tbody tr").evaluateAll((trs) =>
      trs.map((tr) => ({
        kind: tr.getAttribute("data-kind") ?? tr.getAttribute("data-layout"),
        cells: [...tr.querySelectorAll("td")].map((td) => (td.textContent ?? "").replace(/\s+/g, " ").trim()),
        shaded: tr.className.includes("report-in"),
      })),
    );
    const text = rows.map((r) => r.cells.join(" | "));
    expect(rows.map((r) => r.kind)).toEqual([
      "section-row",
      "party",
      "other",
      "bank-row",
      "party",
      "party",
      "section-row",
      "party",
      "party",
    ]);
    expect(text[0]).toBe("تامین‌کنندگان");
    expect(rows[1]?.cells.slice(0, 2)).toEqual(["۱", "الف تامین دو ارزی (حقیقی)"]);
    expect(rows[1]?.cells.slice(3, 5)).toEqual(["تامین‌کننده", "بدهکار"]);
    expect(rows[1]?.shaded).toBe(false);
    expect(rows[2]?.cells[4]).toBe("بستانکار");
    expect(rows[2]?.shaded).toBe(true);
    expect(text[3]).toContain("کارت: ۶۱۰۴-۳۳۷۸-۱۲۳۴-۵۶۷۸");
    expect(text.join(" ")).not.toContain("ت تامین صفر");
    expect(text[6]).toBe("مشتریان");
    expect(rows[7]?.cells.slice(0, 2)).toEqual(["۴", "ث مشتری بدهکار (حقیقی)"]);
    expect(rows[7]?.shaded).toBe(true);
    expect(rows[8]?.cells.slice(0, 2)).toEqual(["۵", "ج مشتری بستانکار (حقوقی)"]);
    expect(rows[8]?.shaded).toBe(false);
    expect(await page.getByTestId("report-totals").count()).toBe(2);
    await page.setViewportSize({ width: 1200, height: 800 });
    await page
      .locator("[data-page-index]")
      .first()
      .screenshot({ path: `${SHOTS}/parties-balances.png` });
    expect(errors).toEqual([]);
    await context.close();
  });
});
