// Which writes of the data context announce "data-updated" and "settings-changed", walked in
// order over one book, each row a write and the events it must (or must not) dispatch.
import "../testing/jsdomWindow";
import { cleanup } from "@testing-library/react";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { addCustomer as addStoredCustomer } from "../customers";
import { useHost } from "../testing/hostFixture";
import { getInvoiceById } from "../invoices";
import { getPurchaseById } from "../purchases";
import { updateUserSettingsBatch } from "../settings";
import type { AppDataContextValue } from "./AppDataContext";
import { payrollAccessors } from "./payrollAccessors";
import { rentalAccessors } from "./rentalAccessors";
import { cash, invoiceFor, line, purchaseFor, unique } from "../testing/contextFixtures";
import { countEvents, renderData, rows, type EventLog, type RenderedData } from "../testing/contextKit";

useHost();

/** Ids the rows hand on to later rows. */
const fx: Record<string, string> = {};

interface Row {
  write: string;
  run: (c: AppDataContextValue) => Promise<unknown>;
  /** What the write must answer (checked with toMatchObject / toBe). */
  answer?: unknown;
  dataUpdated: 0 | 1;
  settingsKeys?: string[];
}

const keysOf = (log: EventLog) =>
  log.settingsChanged.map((d) => (d as { key?: string }).key ?? Object.keys((d as { batch: object }).batch).join(","));

const instalmentSale = (customer: { name: string }) => ({
  ...invoiceFor(customer, { lines: [line(1, 1000)] }),
  isInstallment: true,
  installmentData: {
    finalTotal: 1000,
    installments: [
      { id: "i1", number: 1, dueDate: "۱۴۰۳/۰۶/۰۱", amount: 500, paidAmount: 0, isPaid: false },
      { id: "i2", number: 2, dueDate: "۱۴۰۳/۰۷/۰۱", amount: 500, paidAmount: 0, isPaid: false },
    ],
  },
});

const ROWS: Row[] = [
  // Parties.
  {
    write: "addCustomer",
    run: async (c) =>
      (fx.customer = ((await c.customers.addCustomer({ name: "مشتری الف", phone: "09120000011" })) as { party: { id: string } }).party.id),
    dataUpdated: 1,
  },
  {
    write: "addCustomer, a second",
    run: (c) => c.customers.addCustomer({ name: "مشتری ب", phone: "09350000099" }),
    answer: { status: "created" },
    dataUpdated: 1,
  },
  {
    write: "addCustomer, same phone",
    run: (c) => c.customers.addCustomer({ name: "دیگری", phone: "09120000011" }),
    answer: { status: "exists", field: "phone", message: "این مشتری با این شماره وجود دارد" },
    dataUpdated: 0,
  },
  {
    write: "updateCustomer",
    run: (c) => c.customers.updateCustomer(fx.customer!, { name: "مشتری الف", phone: "09120000011", address: "تهران" }),
    answer: { status: "updated" },
    dataUpdated: 1,
  },
  {
    // A customer stored earlier with the same phone (before the duplicate rule) does not stop an
    // edit that leaves the phone as it is.
    write: "updateCustomer, phone unchanged though shared",
    run: async (c) => {
      await addStoredCustomer({ id: crypto.randomUUID(), name: "همنام", phone: "09120000011" });
      return c.customers.updateCustomer(fx.customer!, { name: "مشتری الف", phone: "09120000011", address: "قم" });
    },
    answer: { status: "updated" },
    dataUpdated: 1,
  },
  {
    write: "updateCustomer to another customer's phone",
    run: (c) => c.customers.updateCustomer(fx.customer!, { name: "مشتری الف", phone: "09350000099" }),
    answer: { status: "exists", field: "phone" },
    dataUpdated: 0,
  },
  {
    write: "updateCustomer of a gone customer",
    run: (c) => c.customers.updateCustomer(crypto.randomUUID(), { name: "x" }),
    answer: { status: "not_found" },
    dataUpdated: 0,
  },
  {
    write: "addSupplier",
    run: async (c) =>
      (fx.supplier = ((await c.suppliers.addSupplier({ name: "تامین الف", phone: "09130000011" })) as { party: { id: string } }).party.id),
    dataUpdated: 1,
  },
  {
    write: "addSupplier, same phone",
    run: (c) => c.suppliers.addSupplier({ name: "دیگری", phone: "09130000011" }),
    answer: { status: "exists", field: "phone" },
    dataUpdated: 0,
  },
  {
    write: "updateSupplier",
    run: (c) => c.suppliers.updateSupplier(fx.supplier!, { name: "تامین الف", address: "کرج" }),
    answer: { status: "updated" },
    dataUpdated: 1,
  },

  // Sales documents and their payments.
  {
    write: "addInvoice",
    run: async (c) => (fx.invoice = (await c.invoices.addInvoice(invoiceFor({ id: fx.customer!, name: "مشتری الف" })))!.id),
    dataUpdated: 1,
    settingsKeys: ["invoiceNumbering"],
  },
  { write: "updateInvoice", run: (c) => c.invoices.updateInvoice(fx.invoice!, { notes: "یادداشت" }), answer: true, dataUpdated: 1 },
  { write: "addPayment", run: (c) => c.invoices.addPayment(fx.invoice!, cash(1000)), answer: true, dataUpdated: 1 },
  {
    write: "addPayment to a gone invoice",
    run: (c) => c.invoices.addPayment(crypto.randomUUID(), cash(10)),
    answer: false,
    dataUpdated: 0,
  },
  {
    write: "updatePayment",
    run: async (c) =>
      c.invoices.updatePayment(fx.invoice!, (await getInvoiceById(fx.invoice!))!.paymentData[0]!.id!, { description: "نقد" }),
    answer: true,
    dataUpdated: 1,
  },
  { write: "closeInvoice, paid", run: (c) => c.invoices.closeInvoice(fx.invoice!), answer: { success: true }, dataUpdated: 1 },
  {
    write: "deletePayment",
    run: async (c) => c.invoices.deletePayment(fx.invoice!, (await getInvoiceById(fx.invoice!))!.paymentData[0]!.id!),
    answer: true,
    dataUpdated: 1,
  },
  {
    write: "closeInvoice, unpaid",
    run: (c) => c.invoices.closeInvoice(fx.invoice!),
    answer: { success: false, error: "invoice_is_unpaid" },
    dataUpdated: 0,
  },
  {
    write: "closeInvoice of a gone invoice",
    run: (c) => c.invoices.closeInvoice(crypto.randomUUID()),
    answer: { success: false, error: "invoice_not_found" },
    dataUpdated: 0,
  },
  { write: "deleteInvoice", run: (c) => c.invoices.deleteInvoice(fx.invoice!), answer: true, dataUpdated: 1 },
  { write: "deleteInvoiceBatch", run: (c) => c.invoices.deleteInvoiceBatch([crypto.randomUUID()]), answer: true, dataUpdated: 1 },

  // Instalments.
  {
    write: "addInvoice, an instalment sale",
    run: async (c) => (fx.sale = (await c.invoices.addInvoice(instalmentSale({ name: "مشتری الف" })))!.id),
    dataUpdated: 1,
    settingsKeys: ["invoiceNumbering"],
  },
  {
    write: "payInstallment",
    run: (c) => c.instalments.payInstallment(fx.sale!, "i1", { amount: 500, date: "۱۴۰۳/۰۶/۰۱" }),
    answer: { isPaid: false },
    dataUpdated: 1,
  },
  { write: "syncInstallmentCheques", run: (c) => c.instalments.syncInstallmentCheques(fx.sale!), dataUpdated: 1 },

  // Purchases: adding one announces nothing, every other write does.
  {
    write: "addPurchase",
    run: async (c) => (fx.purchase = (await c.purchases.addPurchase(purchaseFor({ id: fx.supplier!, name: "تامین الف" })))!.id),
    dataUpdated: 0,
    settingsKeys: ["purchaseNumbering"],
  },
  { write: "updatePurchase", run: (c) => c.purchases.updatePurchase(fx.purchase!, { notes: "خرید" }), answer: true, dataUpdated: 1 },
  { write: "addPurchasePayment", run: (c) => c.purchases.addPurchasePayment(fx.purchase!, cash(500)), answer: true, dataUpdated: 1 },
  {
    write: "editPurchasePayment",
    run: async (c) =>
      c.purchases.editPurchasePayment(fx.purchase!, (await getPurchaseById(fx.purchase!))!.paymentData![0]!.id!, { description: "نقد" }),
    answer: true,
    dataUpdated: 1,
  },
  { write: "closePurchase, paid", run: (c) => c.purchases.closePurchase(fx.purchase!), answer: { success: true }, dataUpdated: 1 },
  {
    write: "deletePurchasePayment",
    run: async (c) => c.purchases.deletePurchasePayment(fx.purchase!, (await getPurchaseById(fx.purchase!))!.paymentData![0]!.id!),
    answer: true,
    dataUpdated: 1,
  },
  { write: "deletePurchase", run: (c) => c.purchases.deletePurchase(fx.purchase!), answer: true, dataUpdated: 1 },
  { write: "deletePurchaseBatch", run: (c) => c.purchases.deletePurchaseBatch([crypto.randomUUID()]), answer: true, dataUpdated: 1 },

  // Ledger rows by hand.
  {
    write: "handleAdjustCustomerBalance",
    run: async (c) =>
      (fx.row = ((await c.ledger.handleAdjustCustomerBalance(fx.customer!, -500, "IRT", "تعدیل", "۱۴۰۳/۰۵/۰۱")) as { id: string }).id),
    dataUpdated: 1,
  },
  {
    write: "handleAdjustCustomerBalance, no amount",
    run: (c) => c.ledger.handleAdjustCustomerBalance(fx.customer!, "x", "IRT", "", "۱۴۰۳/۰۵/۰۱"),
    answer: { success: false },
    dataUpdated: 0,
  },
  {
    write: "handleUpdateLedgerEntry",
    run: (c) =>
      c.ledger.handleUpdateLedgerEntry(fx.row!, "customer", { amount: -400, date: "۱۴۰۳/۰۵/۰۱", description: "تعدیل", currency: "IRT" }),
    answer: { success: true },
    dataUpdated: 1,
  },
  {
    write: "handleDeleteLedgerEntry",
    run: (c) => c.ledger.handleDeleteLedgerEntry(fx.row!, "customer"),
    answer: { success: true },
    dataUpdated: 1,
  },
  {
    write: "handleAdjustSupplierBalance",
    run: (c) => c.ledger.handleAdjustSupplierBalance(fx.supplier!, 100, "IRT", "تعدیل", "۱۴۰۳/۰۵/۰۱"),
    answer: { success: true },
    dataUpdated: 1,
  },
  { write: "deleteCustomer", run: (c) => c.customers.deleteCustomer(fx.customer!), answer: true, dataUpdated: 1 },
  { write: "deleteCustomerBatch", run: (c) => c.customers.deleteCustomerBatch([crypto.randomUUID()]), answer: true, dataUpdated: 1 },
  { write: "deleteSupplier", run: (c) => c.suppliers.deleteSupplier(fx.supplier!), answer: true, dataUpdated: 1 },
  { write: "deleteSupplierBatch", run: (c) => c.suppliers.deleteSupplierBatch([crypto.randomUUID()]), answer: true, dataUpdated: 1 },

  // Items, categories and texts keep the context's own lists and announce nothing.
  {
    write: "addItem",
    run: async (c) => (fx.item = ((await c.items.addItem({ name: unique("کالا"), price: 10 })) as { item: { id: string } }).item.id),
    dataUpdated: 0,
  },
  { write: "updateItem", run: (c) => c.items.updateItem(fx.item!, { price: 20 }), answer: { status: "updated" }, dataUpdated: 0 },
  { write: "updateItemQuantity", run: (c) => c.items.updateItemQuantity(fx.item!, 4), answer: true, dataUpdated: 0 },
  { write: "addItemCategory", run: async (c) => (fx.category = (await c.items.addItemCategory(unique("دسته")))!.id), dataUpdated: 0 },
  { write: "updateItemCategoryBatch", run: (c) => c.items.updateItemCategoryBatch([fx.item!], fx.category!), answer: 1, dataUpdated: 0 },
  {
    write: "updateItemPriceBatch",
    run: (c) => c.items.updateItemPriceBatch([{ id: fx.item!, price: 30 }]),
    answer: 1,
    dataUpdated: 0,
  },
  { write: "deleteItemCategory", run: (c) => c.items.deleteItemCategory(fx.category!), answer: true, dataUpdated: 0 },
  { write: "deleteItem", run: (c) => c.items.deleteItem(fx.item!), answer: true, dataUpdated: 0 },
  {
    write: "addNote",
    run: async (c) => (fx.note = (await c.notes.addNote({ caption: "متن", description: "با تشکر" })).id),
    dataUpdated: 0,
  },
  { write: "updateNote", run: (c) => c.notes.updateNote(fx.note!, { caption: "متن ۲" }), answer: true, dataUpdated: 0 },
  { write: "deleteNote", run: (c) => c.notes.deleteNote(fx.note!), answer: true, dataUpdated: 0 },

  // Settings announce "settings-changed" only.
  {
    write: "updateSetting",
    run: (c) => c.settings.updateSetting("currency", "IRT"),
    answer: true,
    dataUpdated: 0,
    settingsKeys: ["currency"],
  },
  {
    write: "updateSettings",
    run: (c) => c.settings.updateSettings({ locale: "fa", defaultUnit: "کیلوگرم" }),
    answer: true,
    dataUpdated: 0,
    settingsKeys: ["locale,defaultUnit"],
  },

  // The stand-alone sets.
  { write: "addPersonnel", run: () => payrollAccessors.addPersonnel({ name: "کارمند", phone: "09140000011" }), dataUpdated: 1 },
  {
    write: "addPersonnel, same phone",
    run: () => payrollAccessors.addPersonnel({ name: "دیگری", phone: "09140000011" }),
    answer: { status: "exists" },
    dataUpdated: 0,
  },
  {
    write: "savePayrollRates",
    run: () => payrollAccessors.savePayrollRates(1403, { insuredFloor: 100 }),
    answer: { "1403": { insuredFloor: 100 } },
    dataUpdated: 0,
    settingsKeys: ["payrollRates"],
  },
  { write: "addRentalItem", run: () => rentalAccessors.addRentalItem({ name: "بالابر", code: "R-1" }), dataUpdated: 1 },
  {
    write: "addRentalItem, same code",
    run: () => rentalAccessors.addRentalItem({ name: "دیگری", code: "R-1" }),
    answer: { status: "exists" },
    dataUpdated: 0,
  },
];

describe("the change events of the data context's writes", () => {
  let data: RenderedData;
  let events: EventLog;

  beforeAll(async () => {
    await updateUserSettingsBatch({ companyName: "فروشگاه آزمون", id: "b-1", invoiceNumbering: 1 });
    data = await renderData();
    events = countEvents();
  });
  afterAll(() => {
    events.stop();
    cleanup();
  });

  it.each(ROWS)("$write", async (row) => {
    events.reset();
    const answer = await data.call(row.run);
    if (row.answer !== undefined) {
      if (typeof row.answer === "object" && row.answer !== null) expect(answer).toMatchObject(row.answer);
      else expect(answer).toBe(row.answer);
    }
    expect(events.dataUpdated).toBe(row.dataUpdated);
    expect(keysOf(events)).toEqual(row.settingsKeys ?? []);
  });

  it("keeps the held settings equal to what the writes announced", async () => {
    expect(data.current.settings.settings).toMatchObject({ currency: "IRT", locale: "fa", defaultUnit: "کیلوگرم", purchaseNumbering: 1 });
    expect(data.current.settings.settings?.payrollRates).toMatchObject({ "1403": { insuredFloor: 100 } });
    expect(await rows("SELECT id FROM purchases")).toEqual([]);
  });
});
