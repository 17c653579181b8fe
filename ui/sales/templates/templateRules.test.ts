// The templates' pure rules: title, derived page values, totals rows and labels, cheque and
// contact texts, instalment states.
import { describe, expect, it } from "vitest";
import type { Invoice } from "../../data/invoices";
import { chequeDetailLines } from "./blocks/chequeDetails";
import { contactGridLines, contactListLines } from "./blocks/contacts";
import { groupedCard } from "./blocks/BankBox";
import { installmentState } from "./blocks/InstallmentPage";
import { readSize } from "./blocks/Logo";
import { getTemplate, templates } from "./index";
import { BARE_LABELS, discountLabel, invoiceFigures, lineDiscount, lineNetAmount, totalsRows } from "./invoiceFigures";
import { invoiceTitleOf, resolveTemplateProps } from "./resolveTemplateProps";
import type { InvoiceTemplateProps } from "./types";

function invoice(fields: Partial<Invoice> = {}): Invoice {
  return {
    id: "i1",
    invoiceNumber: "12",
    customerId: null,
    issueDate: "1403/01/01",
    currency: "IRT",
    isPaid: false,
    customer: null,
    calculations: {},
    items: [
      {
        id: "a",
        description: "x",
        extraDescriptions: [],
        quantity: 2,
        unit: "عدد",
        unitPrice: 1000,
        total: 2000,
        discountType: "fixed",
        discountValue: 0,
      },
    ],
    paymentData: [],
    ...fields,
  } as Invoice;
}

function props(fields: Partial<InvoiceTemplateProps> = {}): InvoiceTemplateProps {
  return {
    pageItems: [],
    invoiceData: invoice(),
    settings: null,
    assets: { logo: null, stamp: null, signature: null },
    paperSize: "A5",
    isLastPage: true,
    pageIndex: 0,
    totalPages: 1,
    displayOptions: null,
    isMeasurement: false,
    ...fields,
  };
}

describe("registry", () => {
  it("holds the seven templates in order, each printing payments, and falls back to default", () => {
    expect(templates.map((t) => [t.id, t.name, t.paymentUnits])).toEqual([
      ["default", "پیش فرض", true], // spelling-allow: the name reads with a space
      ["vorna", "ورنا", true],
      ["nova", "بامداد", true],
      ["retro", "نوستالژیک", true],
      ["minimal", "مینیمال", true],
      ["modern", "مدرن", true],
      ["ledger", "حساب دار", true],
    ]);
    for (const unknown of ["nope", "", null, undefined]) expect(getTemplate(unknown).id).toBe("default");
    expect(getTemplate("ledger").id).toBe("ledger");
  });
});

describe("title", () => {
  it.each([
    ["an empty payment list", { paymentData: [] }, "پیش فاکتور"],
    ["a payment", { paymentData: [{ date: "1403/01/01", amount: 5, description: "" }] }, "فاکتور فروش"],
    ["no payment list at all", { paymentData: undefined }, "فاکتور فروش"],
    ["an instalment sale without payments", { isInstallment: true, paymentData: [] }, "فاکتور فروش اقساطی"],
  ])("%s", (_name, fields, title) => {
    expect(invoiceTitleOf(fields as Partial<Invoice>)).toBe(title);
  });
});

describe("resolveTemplateProps", () => {
  it("gives defaults, paper sizes, the business and the chosen account", () => {
    const a5 = resolveTemplateProps(props({ totalPages: 0 }));
    expect(a5.options).toEqual({});
    expect([a5.totalPages, a5.installmentTotalPages, a5.installmentCurrentPage]).toEqual([1, 1, 1]);
    expect(a5.installmentPageItems).toEqual([]);
    expect(a5.isInstallmentPage).toBe(false);
    expect(a5.isA5).toBe(true);
    expect(a5.sizes).toEqual({ base: 11, small: 10, tiny: 8, large: 18, medium: 14 });
    expect(a5.company.companyName).toBe("");
    expect(a5.selectedAccount).toBeNull();
    expect(a5.currencySymbol).not.toBe("");

    const account = { id: "7", bankName: "ملت", owner: "o", card: "", account: "", iban: "" };
    const a4 = resolveTemplateProps(
      props({
        paperSize: "A4",
        settings: { companyName: "ک", bankDetails: [{ ...account, id: "1" }, account] },
        invoiceData: invoice({ selectedBankAccount: ["7"], showPaymentInfo: true }),
        displayOptions: { showLogo: true },
      }),
      { base: 13 },
    );
    expect(a4.sizes).toEqual({ base: 13, small: 12, tiny: 10, large: 20, medium: 16 });
    expect(a4.selectedAccount?.id).toBe("7");
    expect(a4.withPayment).toBe(true);
    expect(a4.options.showLogo).toBe(true);
  });

  it.each([
    ["no line discount", { discountAmount: 0, discountValue: 0 }, undefined, false],
    ["a line discount on the line", { discountType: "fixed", discountValue: 100 }, undefined, true],
    ["the stored figure wins", { discountValue: 0 }, 50, true],
  ])("discount column: %s", (_name, line, stored, shown) => {
    const base = invoice();
    const doc = invoice({
      items: [{ ...base.items[0]!, ...line } as Invoice["items"][number]],
      calculations: stored === undefined ? {} : { itemDiscounts: stored },
    });
    expect(resolveTemplateProps(props({ invoiceData: doc })).showDiscountColumn).toBe(shown);
  });
});

describe("line amounts", () => {
  it.each([
    ["no discount", { total: 2000, quantity: 2, unitPrice: 1000 }, 0, 2000],
    ["a stored discount", { total: 2000, discountAmount: 150 }, 150, 1850],
    ["a percentage not stored", { total: 2000, discountType: "percentage", discountValue: 10 }, 200, 1800],
    ["a fixed one not stored, without a total", { quantity: 3, unitPrice: 100, discountType: "fixed", discountValue: 50 }, 50, 250],
  ] as const)("%s", (_name, item, discount, net) => {
    expect(lineDiscount(item)).toBe(discount);
    expect(lineNetAmount(item)).toBe(net);
  });
});

describe("totals", () => {
  it("reads a percentage discount as its label", () => {
    const doc = invoiceFigures(invoice({ discountType: "percentage", discountValue: 10 }));
    expect(discountLabel(doc)).toBe("تخفیف ۱۰%:");
    expect(discountLabel({ ...doc, itemDiscounts: 5 })).toBe("تخفیف فاکتور ۱۰%:");
    expect(discountLabel({ ...doc, discountType: "fixed" }, "")).toBe("تخفیف");
  });

  const unpaid = invoice({
    discountType: "fixed",
    discountValue: 200,
    taxRate: 10,
    paymentData: [{ date: "d", amount: 500, description: "" }],
  });
  it.each([
    ["unpaid with a payment", unpaid, true, ["subtotal", "quantity", "discount", "tax", "paidSoFar", "last"], "قابل پرداخت:", 1480],
    [
      "paid",
      { ...unpaid, isPaid: true, calculations: { actualPaid: 1980, debt: 0 } },
      false,
      ["subtotal", "discount", "tax", "grand", "last"],
      "پرداختی:",
      1980,
    ],
    ["unpaid, nothing paid", invoice(), false, ["subtotal", "last"], "قابل پرداخت:", 2000],
  ])("%s", (_name, doc, quantity, keys, lastLabel, lastValue) => {
    const rows = totalsRows(invoiceFigures(doc as Invoice), quantity);
    expect(rows.map((r) => r.key)).toEqual(keys);
    expect(rows.at(-1)).toMatchObject({ label: lastLabel, value: lastValue, emphasis: true });
  });

  it("uses bare labels where a template asks", () => {
    const rows = totalsRows(invoiceFigures(invoice({ taxRate: 9 })), true, BARE_LABELS);
    expect(rows.map((r) => r.label)).toEqual(["جمع فاکتور", "جمع اقلام", "مالیات (۹%)", "قابل پرداخت"]);
  });
});

describe("texts", () => {
  it("spells out a cheque payment, each part only when present", () => {
    const cheque = { payerName: "رضا", payeeName: "علی", bankName: "ملی", number: "123", dueDate: "1403/02/01", image: "" };
    expect(chequeDetailLines({ date: "d", amount: 1, description: "چک", isCheque: true, cheque })).toEqual([
      "چک | سررسید: ۱۴۰۳/۰۲/۰۱ ( در انتظار وصول)",
      "شماره چک: ۱۲۳| در وجه : علی| صاحب چک: رضا (ملی)",
    ]);
    expect(
      chequeDetailLines({
        date: "d",
        amount: 1,
        description: "",
        isCheque: true,
        isSubmitted: true,
        cheque: { ...cheque, number: "", payeeName: "", payerName: "", bankName: "" },
      }),
    ).toEqual(["سررسید: ۱۴۰۳/۰۲/۰۱ ( وصول شده)", ""]);
    expect(chequeDetailLines({ date: "d", amount: 1, description: "نقد" })).toBeNull();
  });

  it("lists and grids the business contacts that are on and filled", () => {
    const company = {
      companyName: "",
      address: "تهران",
      phone: "0912",
      secondphone: "0935",
      localPhone: "021",
      nationalCode: "",
      postalCode: "11",
      email: "a@b.c",
      website: "w.ir",
    };
    const all = {
      showCompanyPhone: true,
      showCompanySecondPhone: true,
      showCompanyLocalPhone: true,
      showCompanyWebsite: true,
      showCompanyEmail: false,
      showCompanyNCode: true,
      showCompanyPostalCode: true,
      showCompanyAddress: true,
    };
    expect(contactListLines(company, all).map((l) => `${l.label}${l.value}`)).toEqual([
      "تلفن همراه: ۰۹۱۲ - ۰۹۳۵",
      "تلفن ثابت: ۰۲۱",
      "وبسایت: w.ir",
      "کد پستی: ۱۱",
      "تهران",
    ]);
    expect(contactGridLines(company, { ...all, showCompanyEmail: true }).map((l) => `${l.label}${l.value}`)).toEqual([
      "تلفن: ۰۹۱۲ - ۰۹۳۵ - ۰۲۱",
      "وبسایت / ایمیل: w.ir - a@b.c",
      "تهران - ۱۱",
    ]);
  });

  it("groups a card by four, reads sizes, and names instalment states", () => {
    expect(groupedCard("6104337812345678")).toBe("۶۱۰۴-۳۳۷۸-۱۲۳۴-۵۶۷۸");
    expect([readSize("50%", 1), readSize(80, 1), readSize("", 64), readSize("abc", 32)]).toEqual([50, 80, 64, 32]);
    const inst = { id: "1", number: 1, dueDate: "1403/01/10", amount: 100, paidAmount: 0, isPaid: false };
    expect(installmentState({ ...inst, isPaid: true }, "1403/05/01")).toBe("paid");
    expect(installmentState(inst, "1403/05/01")).toBe("overdue");
    expect(installmentState({ ...inst, paidAmount: 10 }, "1403/01/01")).toBe("partial");
    expect(installmentState(inst, "1403/01/01")).toBe("waiting");
  });
});
