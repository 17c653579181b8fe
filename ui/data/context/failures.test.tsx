// No failure reaches a screen through the data context: with the host gone, every wrapped
// accessor answers its failure value and logs its own text (the ledger reads and writes, the
// party reads by id and the party invoice pages log nothing), and announces nothing; the
// accessors handed on unwrapped let the failure through.
import "../testing/jsdomWindow";
import { cleanup } from "@testing-library/react";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { connectBridge } from "../bridge/client";
import { updateUserSettingsBatch } from "../settings";
import { startHost, type RunningHost } from "../../testing/host";
import { startDataLayer } from "../startup";
import type { AppDataContextValue } from "./AppDataContext";
import { payrollAccessors as payroll } from "./payrollAccessors";
import { rentalAccessors as rentals } from "./rentalAccessors";
import { cash, invoiceFor, purchaseFor } from "../testing/contextFixtures";
import { captureErrors, countEvents, loggedTexts, renderData, type RenderedData } from "../testing/contextKit";

const id = "00000000-0000-4000-8000-000000000000";
const emptyPage = { data: [], totalCount: 0 };

type Call = (c: AppDataContextValue) => Promise<unknown>;
// [accessor, call, failure value, log text (null: nothing logged)]
type Row = [string, Call, unknown, string | null];

const CONTEXT_ROWS: Row[] = [
  ["updateSetting", (c) => c.settings.updateSetting("currency", "USD"), false, "Error updating setting:"],
  ["updateSettings", (c) => c.settings.updateSettings({ currency: "USD" }), false, "Error updating settings:"],
  ["addCustomer", (c) => c.customers.addCustomer({ name: "x" }), { status: "error" }, "Error adding customer:"],
  ["updateCustomer", (c) => c.customers.updateCustomer(id, { name: "x" }), { status: "error" }, "Error updating customer:"],
  ["deleteCustomer", (c) => c.customers.deleteCustomer(id), false, "Error deleting customer:"],
  ["deleteCustomerBatch", (c) => c.customers.deleteCustomerBatch([id]), false, "Error deleting customer:"],
  ["getCustomersPaginated", (c) => c.customers.getCustomersPaginated(1, 30, "x"), emptyPage, "Error fetching paginated customers:"],
  ["getCustomersTotal", (c) => c.customers.getCustomersTotal(), 0, "Error fetching total customers:"],
  ["getCustomerById", (c) => c.customers.getCustomerById(id), null, null],
  ["getInvoicesByCustomerPaginated", (c) => c.invoices.getInvoicesByCustomerPaginated(id, 1, 30), emptyPage, null],
  ["ensureCustomer", (c) => c.customers.ensureCustomer({ name: "x" }), null, "Error ensuring customer:"],
  ["addSupplier", (c) => c.suppliers.addSupplier({ name: "x" }), { status: "error" }, "Error adding supplier:"],
  ["updateSupplier", (c) => c.suppliers.updateSupplier(id, { name: "x" }), { status: "error" }, "Error updating supplier:"],
  ["deleteSupplier", (c) => c.suppliers.deleteSupplier(id), false, "Error deleting supplier:"],
  ["deleteSupplierBatch", (c) => c.suppliers.deleteSupplierBatch([id]), false, "Error deleting suppliers:"],
  ["getSuppliers", (c) => c.suppliers.getSuppliers(), [], "Error fetching suppliers:"],
  ["getSuppliersPaginated", (c) => c.suppliers.getSuppliersPaginated(), emptyPage, "Error fetching paginated suppliers:"],
  ["getSuppliersTotal", (c) => c.suppliers.getSuppliersTotal(), 0, "Error fetching total suppliers:"],
  ["getSupplierById", (c) => c.suppliers.getSupplierById(id), null, null],
  ["addInvoice", (c) => c.invoices.addInvoice(invoiceFor({ name: "x" })), null, "Error adding invoice:"],
  ["updateInvoice", (c) => c.invoices.updateInvoice(id, { notes: "x" }), false, "Error updating invoice:"],
  ["closeInvoice", (c) => c.invoices.closeInvoice(id), { success: false, error: "unknown" }, "Error closing invoice:"],
  ["deleteInvoice", (c) => c.invoices.deleteInvoice(id), false, "Error deleting invoice:"],
  ["deleteInvoiceBatch", (c) => c.invoices.deleteInvoiceBatch([id]), false, "Error deleting invoice:"],
  ["addPayment", (c) => c.invoices.addPayment(id, cash(10)), false, "Error adding payment to invoice:"],
  ["updatePayment", (c) => c.invoices.updatePayment(id, id, { amount: 5 }), false, "Error updating payment:"],
  ["deletePayment", (c) => c.invoices.deletePayment(id, id), false, "Error deleting payment:"],
  ["getInvoiecsTotal", (c) => c.invoices.getInvoiecsTotal(), 0, "Error fetching total invoices:"],
  ["getInvoiceById", (c) => c.invoices.getInvoiceById(id), null, "Error fetching invoice by ID:"],
  ["addPurchase", (c) => c.purchases.addPurchase(purchaseFor({ name: "x" })), null, "Error adding purchase:"],
  ["updatePurchase", (c) => c.purchases.updatePurchase(id, { notes: "x" }), false, "Error updating purchase:"],
  ["closePurchase", (c) => c.purchases.closePurchase(id), { success: false, error: "unknown" }, "Error closing purchase:"],
  ["deletePurchase", (c) => c.purchases.deletePurchase(id), false, "Error deleting purchase:"],
  ["deletePurchaseBatch", (c) => c.purchases.deletePurchaseBatch([id]), false, "Error deleting purchases:"],
  ["addPurchasePayment", (c) => c.purchases.addPurchasePayment(id, cash(10)), false, "Error adding payment to purchase:"],
  ["editPurchasePayment", (c) => c.purchases.editPurchasePayment(id, id, { amount: 5 }), false, "Error updating payment:"],
  ["deletePurchasePayment", (c) => c.purchases.deletePurchasePayment(id, id), false, "Error deleting payment from purchase:"],
  ["getPurchaseById", (c) => c.purchases.getPurchaseById(id), null, "Error fetching purchase by ID:"],
  ["getPurchaseStats", (c) => c.purchases.getPurchaseStats(), { overall: {}, byCurrency: {} }, "Error fetching purchase stats:"],
  ["getPurchasesBySupplierPaginated", (c) => c.purchases.getPurchasesBySupplierPaginated(id), emptyPage, null],
  ["getInstallmentSalesPaginated", (c) => c.instalments.getInstallmentSalesPaginated(), emptyPage, "Error fetching installment sales:"],
  ["getAllUnpaidInstallments", (c) => c.instalments.getAllUnpaidInstallments(), emptyPage, "Error fetching unpaid installments:"],
  ["payInstallment", (c) => c.instalments.payInstallment(id, "i1", { amount: 10 }), null, "Error paying installment:"],
  ["settleInstallmentDebt", (c) => c.instalments.settleInstallmentDebt(id, 10, 0), null, "Error settling installment debt:"],
  ["setInstallmentCheque", (c) => c.instalments.setInstallmentCheque(id, "i1", {}), null, "Error saving installment cheque:"],
  [
    "setInstallmentGroupCheque",
    (c) => c.instalments.setInstallmentGroupCheque(id, ["i1"], {}),
    null,
    "Error saving installment group cheque:",
  ],
  [
    "toggleInstallmentChequeCollected",
    (c) => c.instalments.toggleInstallmentChequeCollected(id, "i1", true),
    null,
    "Error toggling installment cheque:",
  ],
  [
    "removeInstallmentGroupCheque",
    (c) => c.instalments.removeInstallmentGroupCheque(id, "i1"),
    null,
    "Error removing installment group cheque:",
  ],
  ["removeInstallmentCheque", (c) => c.instalments.removeInstallmentCheque(id, "i1"), null, "Error removing installment cheque:"],
  ["syncInstallmentCheques", (c) => c.instalments.syncInstallmentCheques(id), null, "Error syncing installment cheques:"],
  ["fetchCustomerBalances", (c) => c.ledger.fetchCustomerBalances(id), {}, null],
  ["fetchSupplierBalances", (c) => c.ledger.fetchSupplierBalances(id), {}, null],
  ["fetchCustomerLedger", (c) => c.ledger.fetchCustomerLedger(id), [], null],
  ["fetchSupplierLedger", (c) => c.ledger.fetchSupplierLedger(id), [], null],
  [
    "fetchPartyLedgerPage",
    (c) => c.ledger.fetchPartyLedgerPage("supplier", id, { page: 1 }),
    { rows: [], totalCount: 0, currencies: [] },
    null,
  ],
  ["handleAdjustCustomerBalance", (c) => c.ledger.handleAdjustCustomerBalance(id, 10, "IRT", "", "۱۴۰۳/۰۱/۰۱"), { success: false }, null],
  ["handleAdjustSupplierBalance", (c) => c.ledger.handleAdjustSupplierBalance(id, 10, "IRT", "", "۱۴۰۳/۰۱/۰۱"), { success: false }, null],
  ["handleDeleteLedgerEntry", (c) => c.ledger.handleDeleteLedgerEntry(id, "customer"), { success: false }, null],
  [
    "handleUpdateLedgerEntry",
    (c) => c.ledger.handleUpdateLedgerEntry(id, "customer", { amount: 1, date: "", description: "", currency: "IRT" }),
    { success: false },
    null,
  ],
  ["addItem", (c) => c.items.addItem({ name: "x" }), { status: "error" }, "Error adding item:"],
  ["updateItem", (c) => c.items.updateItem(id, { price: 1 }), { status: "error" }, "Error updating item:"],
  ["updateItemQuantity", (c) => c.items.updateItemQuantity(id, 1), false, "Error updating item quantity:"],
  ["updateItemTotalSold", (c) => c.items.updateItemTotalSold(id, 1), false, "Error updating item totalSold:"],
  ["refreshItems", (c) => c.items.refreshItems(), undefined, "Error refreshing items:"],
  ["getItemCategoriesList", (c) => c.items.getItemCategoriesList(), [], "Error loading item categories:"],
  ["addItemCategory", (c) => c.items.addItemCategory("x"), null, "Error adding item category:"],
  ["renameItemCategory", (c) => c.items.renameItemCategory(id, "x"), null, "Error renaming item category:"],
  ["deleteItemCategory", (c) => c.items.deleteItemCategory(id), false, "Error deleting item category:"],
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
  [
    "getPayrollYearSummary",
    () => payroll.getPayrollYearSummary(id, 1403),
    { person: null, years: [], year: null, summary: null },
    "fetching payroll year summary",
  ],
  ["buildMonthlyDraft", () => payroll.buildMonthlyDraft("1403/05/01"), null, "building monthly payroll draft"],
  ["savePayrollRun", () => payroll.savePayrollRun("1403/05/01", [{ personnelId: id }]), { saved: [], skipped: [] }, "saving payroll run"],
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
  [
    "addRentalPayment",
    () => rentals.addRentalPayment({ rentalId: id, amount: 10, paymentDate: "1403/05/01" }),
    null,
    "adding rent payment",
  ],
  ["deleteRentalPayment", () => rentals.deleteRentalPayment(id), null, "deleting rent payment"],
];

const UNWRAPPED: [string, Call][] = [
  ["getCustomers", (c) => c.customers.getCustomers()],
  ["getInvoicesPaginated", (c) => c.invoices.getInvoicesPaginated()],
  ["getInvoiceStats", (c) => c.invoices.getInvoiceStats()],
  ["getCustomerInvoiceStats", (c) => c.invoices.getCustomerInvoiceStats(id)],
  ["getPurchasesPaginated", (c) => c.purchases.getPurchasesPaginated()],
  ["getSupplierPurchaseStats", (c) => c.purchases.getSupplierPurchaseStats(id)],
  ["deleteItem", (c) => c.items.deleteItem(id)],
  ["deleteItemBatch", (c) => c.items.deleteItemBatch([id])],
  ["updateItemCategoryBatch", (c) => c.items.updateItemCategoryBatch([id], null)],
  ["updateItemPriceBatch", (c) => c.items.updateItemPriceBatch([{ id, price: 1 }])],
  ["addNote", (c) => c.notes.addNote({ caption: "x" })],
  ["updateNote", (c) => c.notes.updateNote(id, { caption: "x" })],
  ["deleteNote", (c) => c.notes.deleteNote(id)],
  ["deleteNoteBatch", (c) => c.notes.deleteNoteBatch([id])],
];

let host: RunningHost;
let data: RenderedData;

beforeAll(async () => {
  // Configured as the app is, so that the accessors below fail for the host being gone.
  startDataLayer();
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
      await data.call((c) => c.settings.refreshSettings());
      expect(loggedTexts(errors)).toContain("Error loading settings:");
      expect(data.current.settings.settings?.companyName).toBe("فروشگاه آزمون");
      expect(data.current.settings.loadError).not.toBeNull();
      expect(data.current.settings.isLoading).toBe(false);
    } finally {
      errors.mockRestore();
    }
  });
});
