// Which section each page path shows: every entry of the table, the two kinds of match and the
// paths that lie between entries.
import { describe, expect, it } from "vitest";
import { HELP_ROUTES, helpKeyForPath } from "./helpRoutes";
import { FALLBACK_HELP, getPageHelp, MASCOT_HELP } from "./index";

// [path, the key its entry decides (null: no entry matches)]
const CASES: readonly (readonly [string, string | null])[] = [
  // Every entry, in the table's order.
  ["/dashboard/installment-sales", "installment-sale"],
  ["/dashboard/invoices/print", "invoice-print"],
  ["/dashboard/invoices/preview", "invoice-preview"],
  ["/dashboard/invoices/edit", "invoice-edit"],
  ["/dashboard/invoices/create", "create-invoice"],
  ["/dashboard/invoices", "invoice-list"],
  ["/dashboard/invoice", "create-invoice"],
  ["/dashboard/customers/statement", "customer-statement"],
  ["/dashboard/customers/balances", "customers-balances"],
  ["/dashboard/customers/customer", "customer-details"],
  ["/dashboard/customers", "customers-list"],
  ["/dashboard/cheques", "cheques"],
  ["/dashboard/backup", "backup"],
  ["/dashboard/templates", "templates-page"],
  ["/dashboard/letterhead", "letterhead"],
  ["/dashboard/price-list", "price-list"],
  ["/dashboard/dispatch-label", "dispatch-label"],
  ["/dashboard/expenses", "expenses"],
  ["/dashboard/payroll", "payroll"],
  ["/dashboard/rentals", "rentals"],
  ["/dashboard/settings", "settings"],
  ["/dashboard/sale-statment", "general-ledger"],
  ["/dashboard/parties-balances", "parties-balances"],
  ["/dashboard/analytics", "analytics"],
  ["/dashboard/profit-loss", "profit-loss"],
  ["/dashboard/notebook", "notebook"],
  ["/dashboard/installment-calculator", "installment-calculator"],
  ["/dashboard/purchases/preview", "purchase-preview"],
  ["/dashboard/purchases/edit", "purchase-edit"],
  ["/dashboard/purchases/new", "create-purchase"],
  ["/dashboard/purchases", "purchase-list"],
  ["/dashboard/purchases/suppliers/balances", "suppliers-balances"],
  ["/dashboard/purchases/suppliers/statement", "supplier-statement"],
  ["/dashboard/purchases/suppliers/supplier", "supplier-details"],
  ["/dashboard/purchases/suppliers", "suppliers-list"],
  ["/dashboard/items", "items"],
  ["/dashboard/notes", "notes"],
  ["/dashboard/sms-panel", "sms-panel"],
  ["/dashboard", "dashboard"],
  // A path below a "below" entry, and its final "/".
  ["/dashboard/installment-sales/edit", "installment-sale"],
  ["/dashboard/invoices/print/", "invoice-print"],
  ["/dashboard/invoices/", "invoice-list"],
  ["/dashboard/invoices/x", "invoice-list"],
  ["/dashboard/purchases/suppliers/statement/x", "supplier-statement"],
  ["/dashboard/settings/lock", "settings"],
  // An "exact" entry takes a final "/" but nothing longer, and what lies below it matches nothing.
  ["/dashboard/invoice/", "create-invoice"],
  ["/dashboard/invoice/x", null],
  ["/dashboard/customers/", "customers-list"],
  ["/dashboard/customers/x", null],
  ["/dashboard/purchases/", "purchase-list"],
  ["/dashboard/purchases/print", null],
  ["/dashboard/purchases/suppliers/", "suppliers-list"],
  ["/dashboard/purchases/suppliers/x", null],
  ["/dashboard/", "dashboard"],
  // A path that only starts like an entry, and pages without an entry.
  ["/dashboard/invoicesx", null],
  ["/dashboard/itemsx", null],
  ["/dashboard/how-to", null],
  ["/dashboard/themes", null],
  ["/dashboard/updater", null],
  ["/onboarding", null],
  ["/", null],
  ["", null],
];

describe("page help lookup", () => {
  it("has the 39 entries", () => {
    expect(HELP_ROUTES).toHaveLength(39);
    expect(HELP_ROUTES.map((route) => route.path)).toEqual(CASES.slice(0, 39).map(([path]) => path));
  });

  it.each(CASES)("%s decides %s", (path, key) => {
    expect(helpKeyForPath(path)).toBe(key);
  });

  it.each(CASES)("%s shows the section of %s", (path, key) => {
    const expected = key !== null && key in MASCOT_HELP ? MASCOT_HELP[key as keyof typeof MASCOT_HELP] : null;
    expect(getPageHelp(path)).toBe(expected);
  });

  it("answers null for the home dashboard, a missing path and an empty one", () => {
    for (const path of ["/dashboard", "/dashboard/", "", null, undefined]) expect(getPageHelp(path)).toBeNull();
  });

  it("keeps the first match: the print page is not the invoice list", () => {
    expect(getPageHelp("/dashboard/invoices/print")?.title).toBe("چاپ فاکتور");
    expect(getPageHelp("/dashboard/invoices/preview")?.title).toBe("جزئیات فاکتور");
  });

  it("has the general section word for word", () => {
    expect(FALLBACK_HELP).toEqual({
      title: "راهنمای ورنا فاکتور",
      questions: [
        {
          q: "چطور از راهنمای ورنا فاکتور استفاده کنم؟",
          a: "ورنا کوچولو برای هر صفحه راهنمای مخصوص همان صفحه را نشان می‌دهد. کافی است روی تصویر او کلیک کنید، یک سؤال را انتخاب کنید و پاسخ را ببینید.",
        },
        {
          q: "چطور ورنا کوچولو را غیرفعال کنم؟",
          a: "به صفحه تنظیمات عمومی و سربرگ  «کسب و کار» بروید. در انتهای صفحه می‌توانید ورنا کوچولو را غیرفعال کنید.",
        },
        {
          q: "برای این صفحه هنوز راهنمایی آماده نشده است؟",
          a: "در حال حاضر راهنمای اختصاصی این صفحه آماده نشده است. راهنمای کامل برنامه در بخش «راهنمای استفاده» در دسترس است.",
        },
      ],
    });
  });
});
