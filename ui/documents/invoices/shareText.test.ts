import { describe, expect, it } from "vitest";
import type { Invoice } from "../../data/invoices";
import { INITIAL_SHARE_OPTIONS, invoiceShareText, type ShareBusiness, type ShareOptions } from "./shareText";

const SEP = "━━━━━━━━━━━━━━━━━━━━";

const BUSINESS: ShareBusiness = {
  companyName: "فروشگاه ورنا",
  phone: "02188776655",
  localPhone: "",
  email: "info@vorna.ir",
  website: "",
  address: "تهران، خیابان آزادی",
  bankDetails: [
    { id: "other", bankName: "بانک ملی", owner: "کسی دیگر", card: "6037990000000000", account: "", iban: "" },
    {
      id: "1700000000000",
      bankName: "بانک ملت",
      owner: "علی رضایی",
      card: "6104337812345678",
      account: "",
      iban: "IR120000000000000000000001",
    },
  ],
};

/** An unpaid sale of three lines with line discounts, a document discount and tax: 206,000
 * less 17,600 on the lines, less 8,400 on the document, plus 9 % tax = 196,200; 50,000 paid. */
const SALE = {
  id: "s1",
  invoiceNumber: "00012",
  issueDate: "1403/05/10",
  dueDate: "1403/06/10",
  currency: "IRT",
  isPaid: false,
  customer: { id: "c1", name: "سعید توکلی", phone: "09131112233", secondPhone: "", localPhone: "03132223344" },
  items: [
    {
      id: "a",
      description: "خودکار آبی",
      quantity: 2,
      unit: "عدد",
      unitPrice: 15000,
      total: 30000,
      discountType: "fixed",
      discountValue: 0,
    },
    {
      id: "b",
      description: "دفتر صد برگ",
      quantity: 3,
      unit: "جلد",
      unitPrice: 42000,
      total: 126000,
      discountType: "percentage",
      discountValue: 10,
    },
    { id: "c", description: "", quantity: 1, unit: "", unitPrice: 50000, total: 50000, discountType: "fixed", discountValue: 5000 },
  ],
  discountType: "fixed",
  discountValue: 8400,
  taxRate: 9,
  calculations: {
    subtotal: 206000,
    itemDiscounts: 17600,
    discountAmount: 8400,
    amountAfterDiscount: 180000,
    taxAmount: 16200,
    total: 196200,
    actualPaid: 50000,
    debt: 146200,
  },
  paymentData: [{ id: "p1", date: "1403/05/11", amount: 50000, description: "" }],
  showPaymentInfo: true,
  selectedBankAccount: ["1700000000000"],
  notes: "تحویل در محل",
} as unknown as Invoice;

/** A Gregorian instalment sale: one instalment paid, one due before "today" (2026-12-16), one after. */
const INSTALMENT_SALE = {
  id: "s2",
  invoiceNumber: "00013",
  issueDate: "2026/10/01",
  currency: "IRT",
  isPaid: false,
  dateType: "en",
  isInstallment: true,
  customer: { id: "c2", name: "مریم احمدی", phone: "", secondPhone: "", localPhone: "" },
  items: [
    {
      id: "a",
      description: "یخچال",
      quantity: 1,
      unit: "دستگاه",
      unitPrice: 3000000,
      total: 3000000,
      discountType: "fixed",
      discountValue: 0,
    },
  ],
  calculations: {
    subtotal: 3000000,
    itemDiscounts: 0,
    discountAmount: 0,
    taxAmount: 0,
    total: 3000000,
    actualPaid: 1000000,
    debt: 2000000,
  },
  paymentData: [{ id: "p1", date: "2026/11/01", amount: 1000000, description: "" }],
  installmentData: {
    installments: [
      { id: "i1", number: 1, dueDate: "2026/11/01", amount: 1000000, paidAmount: 1000000, isPaid: true },
      { id: "i2", number: 2, dueDate: "2026/12/01", amount: 1000000, paidAmount: 0, isPaid: false },
      { id: "i3", number: 3, dueDate: "2027/01/01", amount: 1000000, paidAmount: 0, isPaid: false },
    ],
  },
  showPaymentInfo: false,
  notes: "",
} as unknown as Invoice;

const PAID_SALE = {
  ...SALE,
  isPaid: true,
  discountValue: 0,
  items: [SALE.items[0]],
  calculations: { subtotal: 30000, itemDiscounts: 0, discountAmount: 0, taxAmount: 0, total: 30000, actualPaid: 30000, debt: 0 },
  customer: { id: "c1", name: "", phone: "", secondPhone: "", localPhone: "" },
  dueDate: "",
  notes: "",
} as unknown as Invoice;

const NOW = new Date(2026, 11, 16, 12, 0, 0);
const lines = (...rows: string[]) => rows.join("\n");
const opts = (changes: Partial<ShareOptions>): ShareOptions => ({ ...INITIAL_SHARE_OPTIONS, ...changes });

describe("the invoice as a shared text", () => {
  it.each<[string, Invoice, ShareOptions, string]>([
    [
      "detailed, with line and document discounts, tax, part paid and the bank",
      SALE,
      opts({ format: "detailed" }),
      lines(
        "🧾 فاکتور فروش شماره: ۰۰۰۱۲",
        "📅 تاریخ: ۱۴۰۳/۰۵/۱۰",
        "📅 تاریخ سررسید: ۱۴۰۳/۰۶/۱۰",
        "👤 مشتری: سعید توکلی",
        "📞 تلفن: ۰۹۱۳۱۱۱۲۲۳۳ - ۰۳۱۳۲۲۲۳۳۴۴",
        SEP,
        "📦 اقلام فاکتور:",
        "۱. خودکار آبی",
        "   ۲ عدد × ۱۵٬۰۰۰ = ۳۰٬۰۰۰ تومان",
        "۲. دفتر صد برگ",
        "   ۳ جلد × ۴۲٬۰۰۰ (تخفیف: -۱۲٬۶۰۰ تومان) = ۱۲۶٬۰۰۰ تومان",
        "۳. ---",
        "   ۱ عدد × ۵۰٬۰۰۰ (تخفیف: -۵٬۰۰۰ تومان) = ۵۰٬۰۰۰ تومان",
        SEP,
        "💵 جمع کل: ۲۰۶٬۰۰۰ تومان",
        "📉 تخفیف اقلام: -۱۷٬۶۰۰ تومان",
        "📉 تخفیف فاکتور: -۸٬۴۰۰ تومان",
        "📈 مالیات: ۱۶٬۲۰۰ تومان",
        "✅ پرداختی: ۵۰٬۰۰۰ تومان",
        "💰 مانده قابل پرداخت: ۱۴۶٬۲۰۰ تومان",
        SEP,
        "بانک: بانک ملت",
        "صاحب حساب: علی رضایی",
        "💳 شماره کارت: ۶۱۰۴۳۳۷۸۱۲۳۴۵۶۷۸",
        "🏧 شماره شبا: IR۱۲۰۰۰۰۰۰۰۰۰۰۰۰۰۰۰۰۰۰۰۰۰۱",
        "📝 توضیحات:",
        "تحویل در محل",
        "",
      ),
    ],
    [
      "compact, the same sale: one discount line, the bank after the separator",
      SALE,
      opts({}),
      lines(
        "🧾 فاکتور فروش شماره: ۰۰۰۱۲",
        "📅 تاریخ: ۱۴۰۳/۰۵/۱۰",
        "👤 مشتری: سعید توکلی",
        "📞 تلفن: ۰۹۱۳۱۱۱۲۲۳۳ - ۰۳۱۳۲۲۲۳۳۴۴",
        SEP,
        "💵 جمع کل: ۲۰۶٬۰۰۰ تومان",
        "📉 تخفیف: -۸٬۴۰۰ تومان",
        "📈 مالیات: ۱۶٬۲۰۰ تومان",
        "✅ پرداختی: ۵۰٬۰۰۰ تومان",
        "💰 مانده قابل پرداخت: ۱۴۶٬۲۰۰ تومان",
        SEP,
        "بانک: بانک ملت",
        "صاحب حساب: علی رضایی",
        "💳 شماره کارت: ۶۱۰۴۳۳۷۸۱۲۳۴۵۶۷۸",
        "🏧 شماره شبا: IR۱۲۰۰۰۰۰۰۰۰۰۰۰۰۰۰۰۰۰۰۰۰۰۱",
        "",
      ),
    ],
    [
      "compact with the business and without the payment details",
      SALE,
      opts({ showBusiness: true, showPayment: false }),
      lines(
        "🏢 فروشگاه ورنا",
        "📞 تلفن: ۰۲۱۸۸۷۷۶۶۵۵",
        "📧 ایمیل: info@vorna.ir",
        "📍 آدرس: تهران، خیابان آزادی",
        SEP,
        "🧾 فاکتور فروش شماره: ۰۰۰۱۲",
        "📅 تاریخ: ۱۴۰۳/۰۵/۱۰",
        "👤 مشتری: سعید توکلی",
        "📞 تلفن: ۰۹۱۳۱۱۱۲۲۳۳ - ۰۳۱۳۲۲۲۳۳۴۴",
        SEP,
        "💵 جمع کل: ۲۰۶٬۰۰۰ تومان",
        "📉 تخفیف: -۸٬۴۰۰ تومان",
        "📈 مالیات: ۱۶٬۲۰۰ تومان",
        "✅ پرداختی: ۵۰٬۰۰۰ تومان",
        "💰 مانده قابل پرداخت: ۱۴۶٬۲۰۰ تومان",
        SEP,
        "",
      ),
    ],
    [
      "compact, paid, no customer name: no payment details even with the switch on",
      PAID_SALE,
      opts({}),
      lines(
        "🧾 فاکتور فروش شماره: ۰۰۰۱۲",
        "📅 تاریخ: ۱۴۰۳/۰۵/۱۰",
        "👤 مشتری: ---",
        SEP,
        "💵 جمع کل: ۳۰٬۰۰۰ تومان",
        "💰 پرداخت شده: ۳۰٬۰۰۰ تومان",
        SEP,
        "",
      ),
    ],
    [
      "detailed, paid, no customer name: the open last line",
      PAID_SALE,
      opts({ format: "detailed" }),
      lines(
        "🧾 فاکتور فروش شماره: ۰۰۰۱۲",
        "📅 تاریخ: ۱۴۰۳/۰۵/۱۰",
        "📦 اقلام فاکتور:",
        "۱. خودکار آبی",
        "   ۲ عدد × ۱۵٬۰۰۰ = ۳۰٬۰۰۰ تومان",
        SEP,
        "💵 جمع کل: ۳۰٬۰۰۰ تومان",
        "💰 مبلغ پرداخت شده: ۳۰٬۰۰۰ تومان",
      ),
    ],
    [
      "compact instalment sale: the paid count",
      INSTALMENT_SALE,
      opts({}),
      lines(
        "🧾 فاکتور فروش شماره: ۰۰۰۱۳",
        "📅 تاریخ: ۲۰۲۶/۱۰/۰۱",
        "👤 مشتری: مریم احمدی",
        "🗓️ اقساط: ۱ از ۳ قسط پرداخت شده",
        SEP,
        "💵 جمع کل: ۳٬۰۰۰٬۰۰۰ تومان",
        "✅ پرداختی: ۱٬۰۰۰٬۰۰۰ تومان",
        "💰 مانده قابل پرداخت: ۲٬۰۰۰٬۰۰۰ تومان",
        SEP,
        "",
      ),
    ],
    [
      "detailed Gregorian instalment sale: overdue is judged in the sale's own calendar",
      INSTALMENT_SALE,
      opts({ format: "detailed", showInstalments: true }),
      lines(
        "🧾 فاکتور فروش شماره: ۰۰۰۱۳",
        "📅 تاریخ: ۲۰۲۶/۱۰/۰۱",
        "👤 مشتری: مریم احمدی",
        "📦 اقلام فاکتور:",
        "۱. یخچال",
        "   ۱ دستگاه × ۳٬۰۰۰٬۰۰۰ = ۳٬۰۰۰٬۰۰۰ تومان",
        SEP,
        "💵 جمع کل: ۳٬۰۰۰٬۰۰۰ تومان",
        "✅ پرداختی: ۱٬۰۰۰٬۰۰۰ تومان",
        "💰 مانده قابل پرداخت: ۲٬۰۰۰٬۰۰۰ تومان",
        SEP,
        "🗓️ جدول اقساط:",
        "۱. مبلغ: ۱٬۰۰۰٬۰۰۰ تومان | سررسید: ۲۰۲۶/۱۱/۰۱ | وضعیت: ✅ پرداخت شده",
        "۲. مبلغ: ۱٬۰۰۰٬۰۰۰ تومان | سررسید: ۲۰۲۶/۱۲/۰۱ | وضعیت: 🔴 سررسید گذشته",
        "۳. مبلغ: ۱٬۰۰۰٬۰۰۰ تومان | سررسید: ۲۰۲۷/۰۱/۰۱ | وضعیت: ⏳ در انتظار",
      ),
    ],
  ])("%s", (_name, invoice, options, expected) => {
    expect(invoiceShareText(invoice, BUSINESS, options, NOW)).toBe(expected);
  });

  it("leaves the bank out when the invoice's account is no longer in the settings or the invoice hides it", () => {
    const gone = invoiceShareText({ ...SALE, selectedBankAccount: ["deleted"] } as Invoice, BUSINESS, opts({}), NOW);
    const hidden = invoiceShareText({ ...SALE, showPaymentInfo: false } as Invoice, BUSINESS, opts({}), NOW);
    for (const text of [gone, hidden]) {
      expect(text).not.toContain("بانک:");
      expect(text.endsWith(`${SEP}\n`)).toBe(true);
    }
  });

  it("computes the amounts of a document stored without them", () => {
    const bare = { ...SALE, calculations: { actualPaid: 0, debt: 196200 }, isPaid: false } as unknown as Invoice;
    const text = invoiceShareText(bare, BUSINESS, opts({ format: "detailed", showPayment: false }), NOW);
    expect(text).toContain(
      "💵 جمع کل: ۲۰۶٬۰۰۰ تومان\n📉 تخفیف اقلام: -۱۷٬۶۰۰ تومان\n📉 تخفیف فاکتور: -۸٬۴۰۰ تومان\n📈 مالیات: ۱۶٬۲۰۰ تومان\n",
    );
    // Lines stored with a total of 0 show their quantity times their price.
    const unfilled = { ...bare, items: SALE.items.map((item) => ({ ...item, total: 0 })) } as unknown as Invoice;
    expect(invoiceShareText(unfilled, BUSINESS, opts({ format: "detailed" }), NOW)).toContain(
      "   ۳ جلد × ۴۲٬۰۰۰ (تخفیف: -۱۲٬۶۰۰ تومان) = ۱۲۶٬۰۰۰ تومان\n",
    );
  });
});
