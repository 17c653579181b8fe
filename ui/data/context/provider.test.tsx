// The provider itself: the three loads at mount, the settings kept in step with
// "settings-changed", a settings file that cannot be read (set aside), and the settings selectors.
import "../testing/jsdomWindow";
import { act, cleanup, renderHook, waitFor } from "@testing-library/react";
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import type { ReactNode } from "react";
import { afterAll, afterEach, describe, expect, it } from "vitest";
import { addItem } from "../catalogue";
import { useHost } from "../testing/hostFixture";
import { addNote } from "../notes";
import { updateUserSettingsBatch } from "../settings";
import { AppDataProvider } from "./AppDataProvider";
import type { AppDataFamily } from "./AppDataContext";
import {
  useAppData,
  useCustomers,
  useInstallmentSales,
  useInvoices,
  useItems,
  useLedger,
  useNotes,
  usePurchases,
  useSettings,
  useSuppliers,
} from "./hooks";
import { usePayroll } from "./payrollAccessors";
import { useRentals } from "./rentalAccessors";
import { dispatchSettingsChanged } from "./settingsEvents";
import { useBankDetails, useCurrency, useDefaultUnit, useLocale } from "./settingsSelectors";
import { captureErrors, countEvents, exec, loggedTexts, renderData } from "../testing/contextKit";

// The application folder starts with a settings file that cannot be read.
const appDir = mkdtempSync(join(tmpdir(), "vorna-context-"));
const settingsFile = join(appDir, "user-settings.json");
writeFileSync(settingsFile, "{ not json");
useHost({ appDir });
afterEach(cleanup);
afterAll(() => rmSync(appDir, { recursive: true, force: true }));

const wrapper = ({ children }: { children: ReactNode }) => <AppDataProvider>{children}</AppDataProvider>;

describe("a settings file that cannot be read", () => {
  it("is set aside whole under a dated name, and the run goes on as a first run, never as an error", async () => {
    const errors = captureErrors();
    try {
      const { result } = renderHook(() => useSettings(), { wrapper });
      await waitFor(() => expect(result.current.isLoading).toBe(false));
      // No business yet and no error: the first-run wizard, whose first step offers the restore.
      expect(result.current.settings).toBeNull();
      expect(result.current.loadError).toBeNull();
      const aside = readdirSync(appDir).filter((name) => /^user-settings-damaged-\d{8}-\d{6}(-\d+)?\.json$/.test(name));
      expect(aside).toHaveLength(1);
      expect(readFileSync(join(appDir, aside[0]!), "utf8")).toBe("{ not json");
      expect(loggedTexts(errors).some((text) => String(text).startsWith("The settings file could not be read"))).toBe(true);

      // The wizard's save starts the new settings.
      await act(async () => {
        await result.current.updateSettings({ companyName: "فروشگاه آزمون", id: "b-1" });
      });
      expect(result.current.loadError).toBeNull();
      expect(result.current.settings).toMatchObject({ companyName: "فروشگاه آزمون", id: "b-1", templateId: "default" });
      expect(readFileSync(join(appDir, aside[0]!), "utf8")).toBe("{ not json");

      // A business without a name is "no settings": null, and no error.
      await act(async () => {
        await result.current.updateSetting("companyName", "");
        await result.current.refreshSettings();
      });
      expect(result.current.settings).toBeNull();
      expect(result.current.loadError).toBeNull();
    } finally {
      errors.mockRestore();
      await updateUserSettingsBatch({ companyName: "فروشگاه آزمون" });
    }
  });
});

describe("the loads at mount", () => {
  it("holds the catalogue items and the ready-made texts", async () => {
    const item = await addItem({ name: "کالای نمونه", price: 5 });
    if (item.status !== "created") throw new Error("item not created");
    const { note } = await addNote({ caption: "تشکر", description: "با تشکر از خرید شما" });
    const { result } = renderHook(() => ({ items: useItems(), notes: useNotes() }), { wrapper });
    expect(result.current.items.isLoading).toBe(true);
    await waitFor(() => expect([result.current.items.isLoading, result.current.notes.isLoading]).toEqual([false, false]));
    expect(result.current.items.items.map((i) => i.id)).toContain(item.item.id);
    expect(result.current.notes.notes).toContainEqual(note);
  });

  it("ends every load, failed or not, and logs the failures", async () => {
    const errors = captureErrors();
    await exec("ALTER TABLE items RENAME TO items_away");
    await exec("ALTER TABLE notes RENAME TO notes_away");
    try {
      const data = await renderData();
      expect(data.current.items.items).toEqual([]);
      expect(data.current.notes.notes).toEqual([]);
      expect(data.current.settings.settings?.companyName).toBe("فروشگاه آزمون");
      expect(loggedTexts(errors)).toEqual(expect.arrayContaining(["Error loading items:", "Error loading notes:"]));
    } finally {
      await exec("ALTER TABLE items_away RENAME TO items");
      await exec("ALTER TABLE notes_away RENAME TO notes");
      errors.mockRestore();
    }
  });
});

describe("settings written outside the context", () => {
  it.each([
    ["a batch", { batch: { autoBackup: { enabled: true, intervalMinutes: 30 } } }, { autoBackup: { enabled: true, intervalMinutes: 30 } }],
    ["one key", { key: "currency", value: "USD" }, { currency: "USD" }],
  ])('reach the held settings through %s of "settings-changed", without a read', async (_name, detail, expected) => {
    const data = await renderData();
    act(() => dispatchSettingsChanged(detail));
    expect(data.current.settings.settings).toMatchObject(expected);
  });

  it("change nothing when the event names no change", async () => {
    const data = await renderData();
    const before = data.current.settings.settings;
    act(() => window.dispatchEvent(new CustomEvent("settings-changed", { detail: { other: 1 } })));
    expect(data.current.settings.settings).toBe(before);
  });
});

describe("the settings selectors", () => {
  const selectors = () => ({ bank: useBankDetails(), currency: useCurrency(), locale: useLocale(), unit: useDefaultUnit() });

  it("answer the settings with their fallbacks and write one key each", async () => {
    await updateUserSettingsBatch({
      bankDetails: [
        { id: "1", bankName: "ملت", owner: "الف", card: "", account: "", iban: "" },
        { id: "2", bankName: "ملی", owner: "ب", card: "", account: "", iban: "" },
      ],
      defaultBankId: "2",
      currency: "XYZ",
      locale: "en",
    });
    const { result } = renderHook(selectors, { wrapper });
    await waitFor(() => expect(result.current.bank.bankDetails).toHaveLength(2));
    expect(result.current.bank.getDefaultBank()?.bankName).toBe("ملی");
    expect(result.current.currency).toMatchObject({ currency: "XYZ", currencyName: "XYZ", currencySymbol: "" });
    expect(result.current.locale.userLocaleCode).toMatchObject({ value: "en", key: "en-US" });
    expect(result.current.unit.defaultUnit).toBe("عدد");

    const events = countEvents();
    try {
      await act(async () => {
        await result.current.bank.setDefaultBank("1");
        await result.current.currency.changeCurrency("USD");
        await result.current.unit.changeDefaultUnit("متر");
      });
      expect(events.settingsChanged).toEqual([
        { key: "defaultBankId", value: "1" },
        { key: "currency", value: "USD" },
        { key: "defaultUnit", value: "متر" },
      ]);
      expect(result.current.bank.getDefaultBank()?.bankName).toBe("ملت");
      expect(result.current.currency).toMatchObject({ currencyName: "دلار آمریکا", currencySymbol: "دلار" });
      expect(result.current.unit.defaultUnit).toBe("متر");
    } finally {
      events.stop();
    }
  });

  it("fall back to an empty list, IRT and the Jalali calendar without settings", async () => {
    await updateUserSettingsBatch({ bankDetails: null, defaultBankId: "", currency: "", locale: "" });
    const { result } = renderHook(selectors, { wrapper });
    await waitFor(() => expect(result.current.currency.currency).toBe("IRT"));
    expect(result.current.bank).toMatchObject({ bankDetails: [], defaultBankId: "" });
    expect(result.current.bank.getDefaultBank()).toBeNull();
    expect(result.current.currency).toMatchObject({ currencyName: "تومان ایران", currencySymbol: "تومان" });
    expect(result.current.locale).toMatchObject({ userLocale: "fa", userLocaleCode: { value: "fa" } });
  });
});

// What each selector answers: the names screens pick from it, and the family it reads.
const SELECTORS: [string, () => object, AppDataFamily, string[]][] = [
  ["useSettings", useSettings, "settings", ["settings", "isLoading", "loadError", "updateSetting", "updateSettings", "refreshSettings"]],
  [
    "useCustomers",
    useCustomers,
    "customers",
    [
      "addCustomer",
      "updateCustomer",
      "deleteCustomer",
      "deleteCustomerBatch",
      "getCustomers",
      "getCustomersPaginated",
      "getCustomersTotal",
      "getCustomerById",
      "ensureCustomer",
    ],
  ],
  [
    "useSuppliers",
    useSuppliers,
    "suppliers",
    [
      "addSupplier",
      "updateSupplier",
      "deleteSupplier",
      "deleteSupplierBatch",
      "getSuppliers",
      "getSuppliersPaginated",
      "getSuppliersTotal",
      "getSupplierById",
      "ensureSupplier",
    ],
  ],
  [
    "useInvoices",
    useInvoices,
    "invoices",
    [
      "addInvoice",
      "updateInvoice",
      "closeInvoice",
      "deleteInvoice",
      "deleteInvoiceBatch",
      "addPayment",
      "updatePayment",
      "deletePayment",
      "getInvoicesPaginated",
      "getNextInvoiceNumber",
      "getInvoiceStats",
      "getCustomerInvoiceStats",
      "getInvoiecsTotal",
      "getInvoicesByCustomerPaginated",
      "getInvoiceById",
    ],
  ],
  [
    "usePurchases",
    usePurchases,
    "purchases",
    [
      "addPurchase",
      "updatePurchase",
      "closePurchase",
      "deletePurchase",
      "deletePurchaseBatch",
      "addPurchasePayment",
      "editPurchasePayment",
      "deletePurchasePayment",
      "getPurchaseById",
      "getPurchaseStats",
      "getPurchasesBySupplierPaginated",
      "getPurchasesPaginated",
      "getSupplierPurchaseStats",
    ],
  ],
  [
    "useInstallmentSales",
    useInstallmentSales,
    "instalments",
    [
      "getInstallmentSalesPaginated",
      "getAllUnpaidInstallments",
      "payInstallment",
      "settleInstallmentDebt",
      "setInstallmentCheque",
      "setInstallmentGroupCheque",
      "toggleInstallmentChequeCollected",
      "removeInstallmentGroupCheque",
      "removeInstallmentCheque",
      "syncInstallmentCheques",
    ],
  ],
  [
    "useItems",
    useItems,
    "items",
    [
      "items",
      "isLoading",
      "addItem",
      "updateItem",
      "deleteItem",
      "deleteItemBatch",
      "updateItemCategoryBatch",
      "updateItemPriceBatch",
      "updateItemQuantity",
      "updateItemTotalSold",
      "refreshItems",
      "getItemCategoriesList",
      "addItemCategory",
      "renameItemCategory",
      "deleteItemCategory",
    ],
  ],
  ["useNotes", useNotes, "notes", ["notes", "isLoading", "addNote", "updateNote", "deleteNote", "deleteNoteBatch"]],
  [
    "useLedger",
    useLedger,
    "ledger",
    [
      "fetchCustomerBalances",
      "fetchSupplierBalances",
      "fetchCustomerLedger",
      "fetchSupplierLedger",
      "fetchPartyLedgerPage",
      "handleAdjustCustomerBalance",
      "handleAdjustSupplierBalance",
      "handleDeleteLedgerEntry",
      "handleUpdateLedgerEntry",
    ],
  ],
];

describe("the family selectors", () => {
  const renderSelectors = () => renderHook(() => ({ whole: useAppData(), picked: SELECTORS.map(([, select]) => select()) }), { wrapper });

  it.each(SELECTORS.map((row, index) => [...row, index] as const))(
    "%s answers its names and nothing else, read from the %s family",
    async (_name, _select, family, names, index) => {
      const { result } = renderSelectors();
      await waitFor(() => expect(result.current.whole.settings.isLoading).toBe(false), { timeout: 30_000 });
      const picked = result.current.picked[index]!;
      expect(Object.keys(picked).sort()).toEqual([...names].sort());
      expect(picked).toBe(result.current.whole[family]);
      const held = new Set(["settings", "items", "notes", "isLoading", "loadError"]);
      for (const name of names.filter((n) => !held.has(n))) {
        expect(typeof (picked as Record<string, unknown>)[name]).toBe("function");
      }
    },
  );

  it("keeps every other family the same object when the settings change", async () => {
    const { result } = renderSelectors();
    await waitFor(() => expect([result.current.whole.settings.isLoading, result.current.whole.items.isLoading]).toEqual([false, false]), {
      timeout: 30_000,
    });
    const before = result.current.whole;
    await act(async () => {
      expect(await before.settings.updateSetting("currency", "EUR")).toBe(true);
    });
    const after = result.current.whole;
    expect(after.settings.settings?.currency).toBe("EUR");
    expect(after.settings).not.toBe(before.settings);
    for (const family of ["items", "notes", "customers", "suppliers", "invoices", "purchases", "instalments", "ledger"] as const) {
      expect(after[family]).toBe(before[family]);
    }
  });
});

describe("outside the provider", () => {
  it("the context selectors fail, the stand-alone sets work", async () => {
    const errors = captureErrors();
    try {
      expect(() => renderHook(() => useAppData())).toThrow("useAppData must be used within an AppDataProvider");
      expect(() => renderHook(() => useSettings())).toThrow("useAppData must be used within an AppDataProvider");
    } finally {
      errors.mockRestore();
    }
    const { result } = renderHook(() => ({ payroll: usePayroll(), rentals: useRentals() }));
    expect(await result.current.payroll.getPersonnelList()).toEqual([]);
    expect(await result.current.rentals.getRentalItemList()).toEqual([]);
  });
});
