// No failure reaches a screen through the data context: with the host gone, every wrapped
// accessor answers its failure value and logs its own text (the ledger reads and writes, the
// party reads by id and the party invoice pages log nothing), and announces nothing; the
// accessors handed on unwrapped let the failure through.
import "./jsdomWindow";
import { cleanup } from "@testing-library/react";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { connectBridge } from "../bridge/client";
import { updateUserSettingsBatch } from "../settings";
import { startHost, type RunningHost } from "../../testing/host";
import type { AppDataContextValue } from "./AppDataContext";
import { payrollAccessors as payroll } from "./payrollAccessors";
import { rentalAccessors as rentals } from "./rentalAccessors";
import { cash, invoiceFor, purchaseFor } from "./testFixtures";
import { captureErrors, countEvents, loggedTexts, renderData, type RenderedData } from "./testKit";

const id = "00000000-0000-4000-8000-000000000000";
const emptyPage = { data: [], totalCount: 0 };

type Call = (c: AppDataContextValue) => Promise<unknown>;
// [accessor, call, failure value, log text (null: nothing logged)]
type Row = [string, Call, unknown, string | null];

const CONTEXT_ROWS: Row[] = [
  ["updateSetting", (c) => c.updateSetting("currency", "USD"), false, "Error updating setting:"],
  ["updateSettings", (c) => c.updateSettings({ currency: "USD" }), false, "Error updating settings:"],
  ["addCustomer", (c) => c.addCustomer({ name: "x" }), { status: "error" }, "Error adding customer:"],
  ["updateCustomer", (c) => c.updateCustomer(id, { name: "x" }), { status: "error" }, "Error updating customer:"],
  ["deleteCustomer", (c) => c.deleteCustomer(id), false, "Error deleting customer:"],
  ["deleteCustomerBatch", (c) => c.deleteCustomerBatch([id]), false, "Error deleting customer:"],
  ["getCustomersPaginated", (c) => c.getCustomersPaginated(1, 30, "x"), emptyPage, "Error fetching paginated customers:"],
  ["getCustomersTotal", (c) => c.getCustomersTotal(), 0, "Error fetching total customers:"],
  ["getCustomerById", (c) => c.getCustomerById(id), null, null],
  ["getInvoicesByCustomerPaginated", (c) => c.getInvoicesByCustomerPaginated(id, 1, 30), emptyPage, null],
  ["ensureCustomer", (c) => c.ensureCustomer({ name: "x" }), null, "Error ensuring customer:"],
  ["addSupplier", (c) => c.addSupplier({ name: "x" }), { status: "error" }, "Error adding supplier:"],
  ["updateSupplier", (c) => c.updateSupplier(id, { name: "x" }), { status: "error" }, "Error updating supplier:"],
  ["deleteSupplier", (c) => c.deleteSupplier(id), false, "Error deleting supplier:"],
  ["deleteSupplierBatch", (c) => c.deleteSupplierBatch([id]), false, "Error deleting suppliers:"],
  ["getSuppliers", (c) => c.getSuppliers(), [], "Error fetching suppliers:"],
  ["getSuppliersPaginated", (c) => c.getSuppliersPaginated(), emptyPage, "Error fetching paginated suppliers:"],
  ["getSuppliersTotal", (c) => c.getSuppliersTotal(), 0, "Error fetching total suppliers:"],
  ["getSupplierById", (c) => c.getSupplierById(id), null, null],
  ["addInvoice", (c) => c.addInvoice(invoiceFor({ name: "x" })), null, "Error adding invoice:"],
  ["updateInvoice", (c) => c.updateInvoice(id, { notes: "x" }), false, "Error updating invoice:"],
  ["closeInvoice", (c) => c.closeInvoice(id), { success: false, error: "unknown" }, "Error closing invoice:"],
  ["deleteInvoice", (c) => c.deleteInvoice(id), false, "Error deleting invoice:"],
  ["deleteInvoiceBatch", (c) => c.deleteInvoiceBatch([id]), false, "Error deleting invoice:"],
  ["addPayment", (c) => c.addPayment(id, cash(10)), false, "Error adding payment to invoice:"],
  ["updatePayment", (c) => c.updatePayment(id, id, { amount: 5 }), false, "Error updating payment:"],
  ["deletePayment", (c) => c.deletePayment(id, id), false, "Error deleting payment:"],
  ["getInvoiecsTotal", (c) => c.getInvoiecsTotal(), 0, "Error fetching total invoices:"],
  ["getInvoiceById", (c) => c.getInvoiceById(id), null, "Error fetching invoice by ID:"],
  ["addPurchase", (c) => c.addPurchase(purchaseFor({ name: "x" })), null, "Error adding purchase:"],
  ["updatePurchase", (c) => c.updatePurchase(id, { notes: "x" }), false, "Error updating purchase:"],
  ["closePurchase", (c) => c.closePurchase(id), { success: false, error: "unknown" }, "Error closing purchase:"],
  ["deletePurchase", (c) => c.deletePurchase(id), false, "Error deleting purchase:"],
  ["deletePurchaseBatch", (c) => c.deletePurchaseBatch([id]), false, "Error deleting purchases:"],
  ["addPurchasePayment", (c) => c.addPurchasePayment(id, cash(10)), false, "Error adding payment to purchase:"],
  ["editPurchasePayment", (c) => c.editPurchasePayment(id, id, { amount: 5 }), false, "Error updating payment:"],
  ["deletePurchasePayment", (c) => c.deletePurchasePayment(id, id), false, "Error deleting payment from purchase:"],
  ["getPurchaseById", (c) => c.getPurchaseById(id), null, "Error fetching purchase by ID:"],
  ["getPurchaseStats", (c) => c.getPurchaseStats(), { overall: {}, byCurrency: {} }, "Error fetching purchase stats:"],
  ["getPurchasesBySupplierPaginated", (c) => c.getPurchasesBySupplierPaginated(id), emptyPage, null],
  ["getInstallmentSalesPaginated", (c) => c.getInstallmentSalesPaginated(), emptyPage, "Error fetching installment sales:"],
  ["getAllUnpaidInstallments", (c) => c.getAllUnpaidInstallments(), emptyPage, "Error fetching unpaid installments:"],
  ["payInstallment", (c) => c.payInstallment(id, "i1", { amount: 10 }), null, "Error paying installment:"],
  ["settleInstallmentDebt", (c) => c.settleInstallmentDebt(id, 10, 0), null, "Error settling installment debt:"],
  ["setInstallmentCheque", (c) => c.setInstallmentCheque(id, "i1", {}), null, "Error saving installment cheque:"],
  ["setInstallmentGroupCheque", (c) => c.setInstallmentGroupCheque(id, ["i1"], {}), null, "Error saving installment group cheque:"],
  ["toggleInstallmentChequeCollected", (c) => c.toggleInstallmentChequeCollected(id, "i1", true), null, "Error toggling installment cheque:"],
  ["removeInstallmentGroupCheque", (c) => c.removeInstallmentGroupCheque(id, "i1"), null, "Error removing installment group cheque:"],
  ["removeInstallmentCheque", (c) => c.removeInstallmentCheque(id, "i1"), null, "Error removing installment cheque:"],
  ["syncInstallmentCheques", (c) => c.syncInstallmentCheques(id), null, "Error syncing installment cheques:"],
  ["fetchCustomerBalances", (c) => c.fetchCustomerBalances(id), {}, null],
  ["fetchSupplierBalances", (c) => c.fetchSupplierBalances(id), {}, null],
  ["fetchCustomerLedger", (c) => c.fetchCustomerLedger(id), [], null],
  ["fetchSupplierLedger", (c) => c.fetchSupplierLedger(id), [], null],
  ["handleAdjustCustomerBalance", (c) => c.handleAdjustCustomerBalance(id, 10, "IRT", "", "۱۴۰۳/۰۱/۰۱"), { success: false }, null],
  ["handleAdjustSupplierBalance", (c) => c.handleAdjustSupplierBalance(id, 10, "IRT", "", "۱۴۰۳/۰۱/۰۱"), { success: false }, null],
  ["handleDeleteLedgerEntry", (c) => c.handleDeleteLedgerEntry(id, "customer"), { success: false }, null],
  ["handleUpdateLedgerEntry", (c) => c.handleUpdateLedgerEntry(id, "customer", { amount: 1, date: "", description: "", currency: "IRT" }), { success: false }, null],
  ["addItem", (c) => c.addItem({ name: "x" }), { status: "error" }, "Error adding item:"],
  ["updateItem", (c) => c.updateItem(id, { price: 1 }), { status: "error" }, "Error updating item:"],
  ["updateItemQuantity", (c) => c.updateItemQuantity(id, 1), false, "Error updating item quantity:"],
  ["updateItemTotalSold", (c) => c.updateItemTotalSold(id, 1), false, "Error updating item totalSold:"],
  ["refreshItems", (c) => c.refreshItems(), undefined, "Error refreshing items:"],
  ["getItemCategoriesList", (c) => c.getItemCategoriesList(), [], "Error loading item categories:"],
  ["addItemCategory", (c) => c.addItemCategory("x"), null, "Error adding item category:"],
  ["renameItemCategory", (c) => c.renameItemCategory(id, "x"), null, "Error renaming item category:"],
  ["deleteItemCategory", (c) => c.deleteItemCategory(id), false, "Error deleting item category:"],
];

const STAND_ALONE_ROWS: [string, () => Promise<unknown>, unknown, string][] = [
  ["getPersonnelPaginated", () => payroll.getPersonnelPaginated(), emptyPage, "fetching paginated personnel"],
  ["getPersonnelList", () => payroll.getPersonnelList(), [], "fetching personnel"],
  ["getActivePersonnelList", () => payroll.getActivePersonnelList(), [], "fetching active personnel"],
  ["getPersonnelById", () => payroll.getPersonnelById(id), null, "fetching personnel by id"],
  ["findPersonnelDuplicate", () => payroll.findPersonnelDuplicate({ phone: "0912" }), null, "checking personnel duplicate"],
  ["addPersonnel", () => payroll.addPersonnel({ name: "x" }), null, "adding personnel"],
  ["updatePersonnel", () => payroll.updatePersonnel(id, { name: "x" }), null, "updating personnel"],
  ["archivePersonnel", () => payroll.archivePersonnel(id, false), null, "archiving personnel"],
  ["deletePersonnel", () => payroll.deletePersonnel(id), { status: "error" }, "deleting personnel"],
  ["deletePersonnelBatch", () => payroll.deletePersonnelBatch([id]), { deleted: [], skipped: [] }, "deleting personnel batch"],
  ["getPayrollItems", () => payroll.getPayrollItems(), [], "fetching payroll slips"],
  ["getPayrollItemsPaginated", () => payroll.getPayrollItemsPaginated(), emptyPage, "fetching paginated payroll slips"],
  ["getPayrollItemById", () => payroll.getPayrollItemById(id), null, "fetching payroll slip"],
  [
    "getPayrollSummary",
    () => payroll.getPayrollSummary(),
    { count: 0, gross: 0, net: 0, insuranceEmployee: 0, insuranceEmployer: 0, tax: 0 },
    "fetching payroll summary",
  ],
  ["deletePayrollItem", () => payroll.deletePayrollItem(id), null, "deleting payroll slip"],
  ["deletePayrollItemsBatch", () => payroll.deletePayrollItemsBatch([id]), null, "deleting payroll slips batch"],
  ["markPayrollPaid", () => payroll.markPayrollPaid(id), null, "marking payroll slip paid"],
  ["getPayrollYearSummary", () => payroll.getPayrollYearSummary(id, 1403), { person: null, years: [], year: null, summary: null }, "fetching payroll year summary"],
  ["buildMonthlyDraft", () => payroll.buildMonthlyDraft("1403/05/01"), null, "building monthly payroll draft"],
  ["savePayrollRun", () => payroll.savePayrollRun("1403/05/01", []), { saved: [], skipped: [] }, "saving payroll run"],
  ["ratesFor", () => payroll.ratesFor(1403), null, "reading payroll rates"],
  ["savePayrollRates", () => payroll.savePayrollRates(1403, {}), null, "saving payroll rates"],
  ["getRentalItemList", () => rentals.getRentalItemList(), [], "fetching rental items"],
  ["getRentalItemsPaginated", () => rentals.getRentalItemsPaginated(), emptyPage, "fetching paginated rental items"],
  ["getRentalItemById", () => rentals.getRentalItemById(id), null, "fetching rental item"],
  ["findRentalItemCodeConflict", () => rentals.findRentalItemCodeConflict("R-1"), null, "checking rental item code"],
  ["addRentalItem", () => rentals.addRentalItem({ name: "x" }), null, "adding rental item"],
  ["updateRentalItem", () => rentals.updateRentalItem(id, { name: "x" }), null, "updating rental item"],
  ["archiveRentalItem", () => rentals.archiveRentalItem(id, false), null, "archiving rental item"],
  ["deleteRentalItem", () => rentals.deleteRentalItem(id), { status: "error" }, "deleting rental item"],
  ["getRentalsList", () => rentals.getRentalsList(), [], "fetching rentals"],
  ["getRentalsPaginated", () => rentals.getRentalsPaginated(), emptyPage, "fetching paginated rentals"],
  ["getRentalById", () => rentals.getRentalById(id), null, "fetching rental"],
  ["updateRental", () => rentals.updateRental(id, { notes: "x" }), null, "updating rental"],
  ["setRentalStatus", () => rentals.setRentalStatus(id, "ended"), null, "changing rental status"],
  ["deleteRental", () => rentals.deleteRental(id), { status: "error" }, "deleting rental"],
  ["getRentalPayments", () => rentals.getRentalPayments(), [], "fetching rent payments"],
  ["addRentalPayment", () => rentals.addRentalPayment({ rentalId: id, amount: 10, paymentDate: "1403/05/01" }), null, "adding rent payment"],
  ["deleteRentalPayment", () => rentals.deleteRentalPayment(id), null, "deleting rent payment"],
];

const UNWRAPPED: [string, Call][] = [
  ["getCustomers", (c) => c.getCustomers()],
  ["getInvoicesPaginated", (c) => c.getInvoicesPaginated()],
  ["getInvoiceStats", (c) => c.getInvoiceStats()],
  ["getCustomerInvoiceStats", (c) => c.getCustomerInvoiceStats(id)],
  ["getPurchasesPaginated", (c) => c.getPurchasesPaginated()],
  ["getSupplierPurchaseStats", (c) => c.getSupplierPurchaseStats(id)],
  ["deleteItem", (c) => c.deleteItem(id)],
  ["deleteItemBatch", (c) => c.deleteItemBatch([id])],
  ["updateItemCategoryBatch", (c) => c.updateItemCategoryBatch([id], null)],
  ["addNote", (c) => c.addNote({ caption: "x" })],
  ["updateNote", (c) => c.updateNote(id, { caption: "x" })],
  ["deleteNote", (c) => c.deleteNote(id)],
  ["deleteNoteBatch", (c) => c.deleteNoteBatch([id])],
];

let host: RunningHost;
let data: RenderedData;

beforeAll(async () => {
  host = await startHost();
  connectBridge({ url: host.url, key: host.key });
  await updateUserSettingsBatch({ companyName: "فروشگاه آزمون", id: "b-1" });
  // The mount loads open the database and the settings store; then the host goes away.
  data = await renderData();
  await host.stop();
});
afterAll(async () => {
  cleanup();
  await host.stop();
});

async function expectContained(call: () => Promise<unknown>, failureValue: unknown, logText: string | null) {
  const errors = captureErrors();
  const events = countEvents();
  try {
    await expect(call()).resolves.toEqual(failureValue);
    if (logText === null) expect(errors).not.toHaveBeenCalled();
    else expect(loggedTexts(errors)).toContain(logText);
    expect(events.dataUpdated).toBe(0);
    expect(events.settingsChanged).toEqual([]);
  } finally {
    events.stop();
    errors.mockRestore();
  }
}

describe("with the host gone", () => {
  it.each(CONTEXT_ROWS)("%s answers its failure value", async (_name, call, failureValue, logText) => {
    await expectContained(() => data.call(call), failureValue, logText);
  });

  it.each(STAND_ALONE_ROWS)("%s (stand-alone) answers its failure value", async (_name, call, failureValue, action) => {
    await expectContained(call, failureValue, `Error ${action}:`);
  });

  it.each(UNWRAPPED)("%s lets the failure through", async (_name, call) => {
    await expect(data.call(call)).rejects.toThrow();
  });

  it("keeps the held settings when a read fails, and says that it failed", async () => {
    const errors = captureErrors();
    try {
      await data.call((c) => c.refreshSettings());
      expect(loggedTexts(errors)).toContain("Error loading settings:");
      expect(data.current.settings?.companyName).toBe("فروشگاه آزمون");
      expect(data.current.settingsError).not.toBeNull();
      expect(data.current.isSettingsLoading).toBe(false);
    } finally {
      errors.mockRestore();
    }
  });
});
