import { describe, expect, it } from "vitest";
import type { UserSettings } from "../../data/settings";
import { invoiceFormProblems } from "../../documents/invoiceForm/formProblems";
import { initialInvoiceForm, type InvoiceFormState } from "../../documents/invoiceForm/invoiceForm";
import { INVOICE_DRAFT_KEY, restoreInvoiceDraft } from "../../documents/invoiceForm/invoiceDraft";
import { invoiceToSave, manualNumberOf } from "./invoiceToSave";
import { leavingLosesWork } from "./leaveForm";
import { duplicateLine, removeLine } from "../../documents/invoiceForm/lineEdits";
import { shownNextNumber } from "../../documents/invoiceForm/nextNumber";

const SETTINGS = {
  currency: "USD",
  locale: "en",
  templateId: "modern",
  defaultUnit: "کیلوگرم",
  bankDetails: [{ id: "b1", bankName: "ملت", owner: "", card: "", account: "", iban: "" }],
  defaultBankId: "b1",
} as unknown as UserSettings;

function memoryStorage(text: string | null) {
  const store = new Map<string, string>(text === null ? [] : [[INVOICE_DRAFT_KEY, text]]);
  return {
    getItem: (key: string) => store.get(key) ?? null,
    setItem: (key: string, value: string) => void store.set(key, value),
    removeItem: (key: string) => void store.delete(key),
  };
}

function withLines(form: InvoiceFormState, ...lines: Partial<InvoiceFormState["items"][number]>[]): InvoiceFormState {
  return { ...form, items: lines.map((fields, i) => ({ ...form.items[0]!, id: `l${i}`, ...fields })) };
}

describe("the form's first state", () => {
  it("takes the currency, calendar, template, unit and default bank from the settings", () => {
    const form = initialInvoiceForm(SETTINGS, new Date(2024, 2, 15));
    expect(form).toMatchObject({
      currency: "USD",
      dateType: "en",
      templateId: "modern",
      issueDate: "۲۰۲۴/۰۳/۱۵",
      showPaymentInfo: true,
      selectedBankAccount: ["b1"],
      paperSize: "A5",
    });
    expect(form.items).toEqual([expect.objectContaining({ unit: "کیلوگرم", quantity: 1, unitPrice: 0, description: "" })]);
  });

  it("has no bank account without settings", () => {
    expect(initialInvoiceForm(null)).toMatchObject({
      currency: "IRT",
      dateType: "fa",
      templateId: "default",
      showPaymentInfo: false,
      selectedBankAccount: [],
    });
  });
});

describe("restoring a draft", () => {
  const initial = initialInvoiceForm(SETTINGS);

  it("lays a draft with a described first line over the form, the customer field by field", () => {
    const draft = { customer: { name: "علی", id: 7 }, notes: "یادداشت", taxRate: "9", items: [{ description: "کالا", quantity: 2 }] };
    const restored = restoreInvoiceDraft(initial, memoryStorage(JSON.stringify(draft)));
    expect(restored?.customer).toEqual({ ...initial.customer, name: "علی" });
    expect(restored?.notes).toBe("یادداشت");
    expect(restored?.taxRate).toBe(0); // not a number: the form's value stays
    expect(restored?.items).toEqual([
      expect.objectContaining({ description: "کالا", quantity: 2, unit: "کیلوگرم", id: expect.any(String), extraDescriptions: [] }),
    ]);
  });

  it.each([
    ["no draft", null],
    ["a draft that is not JSON", "{"],
    ["a first line without a description", JSON.stringify({ notes: "x", items: [{ description: " " }, { description: "دوم" }] })],
    ["no lines", JSON.stringify({ notes: "x", items: [] })],
  ])("ignores %s", (_name, text) => {
    expect(restoreInvoiceDraft(initial, memoryStorage(text))).toBeNull();
  });
});

describe("checking the form", () => {
  const form = initialInvoiceForm(null);

  it("collects every problem in order, numbering the lines in Persian digits", () => {
    const bad = withLines(
      { ...form, issueDate: "" },
      { description: "کالا", quantity: 1 },
      { description: " ", quantity: "0" },
      { description: "ب", quantity: "" },
    );
    expect(invoiceFormProblems({ ...bad, customer: { ...bad.customer, name: "  " } })).toEqual([
      "انتخاب مشتری الزامی است",
      "تاریخ صدور الزامیست",
      "شرح آیتم ۲ الزامی است",
      "تعداد آیتم ۲ باید بیشتر از صفر باشد",
      "تعداد آیتم ۳ باید بیشتر از صفر باشد",
    ]);
  });

  it("asks for a line when there is none", () => {
    expect(invoiceFormProblems({ ...form, customer: { ...form.customer, name: "علی" }, items: [] })).toEqual([
      "حداقل یک آیتم باید اضافه شود",
    ]);
  });
});

describe("the invoice that is saved", () => {
  const base = withLines(
    { ...initialInvoiceForm(null), issueDate: "۱۴۰۳/۰۵/۰۱", taxRate: 9 },
    { description: "کالا", quantity: "2", unitPrice: 500, discountType: "percentage", discountValue: 10 },
  );

  it.each([
    { manual: { on: false, typed: "A-1" }, number: null },
    { manual: { on: true, typed: "   " }, number: null },
    { manual: { on: true, typed: "" }, number: null },
    { manual: { on: true, typed: " A-1 " }, number: " A-1 " },
  ])("numbers $manual.typed by hand: $number", ({ manual, number }) => {
    expect(manualNumberOf(manual)).toBe(number);
    const invoice = invoiceToSave({ ...base, invoiceNumberOverride: "stale" } as InvoiceFormState, manual);
    expect(invoice.invoiceNumberOverride).toBe(number ?? undefined);
  });

  it("carries numeric lines with their totals, the calculations and no payment", () => {
    const invoice = invoiceToSave(base, { on: false, typed: "" });
    expect(invoice.items?.[0]).toMatchObject({ quantity: 2, unitPrice: 500, total: 1000, discountAmount: 100 });
    expect(invoice.calculations).toEqual({
      subtotal: 1000,
      itemDiscounts: 100,
      discountAmount: 0,
      amountAfterDiscount: 900,
      taxAmount: 81,
      total: 981,
      actualPaid: 0,
      debt: 981,
    });
    expect(invoice).toMatchObject({ paymentData: [], isPaid: false, paidDate: "" });
  });

  it("pays the whole total at issue when asked, never an invoice of 0", () => {
    const paid = invoiceToSave({ ...base, isPaid: true }, { on: false, typed: "" }, () => "p1");
    expect(paid.paymentData).toEqual([{ id: "p1", description: "تسویه هنگام صدور", date: "۱۴۰۳/۰۵/۰۱", amount: 981 }]);
    expect(paid).toMatchObject({ isPaid: true, paidDate: "۱۴۰۳/۰۵/۰۱", calculations: { actualPaid: 981, debt: 0 } });
    const free = invoiceToSave({ ...withLines(base, { description: "رایگان", unitPrice: 0 }), isPaid: true }, { on: false, typed: "" });
    expect(free).toMatchObject({ isPaid: false, paymentData: [] });
  });
});

describe("editing the lines", () => {
  const form = withLines(initialInvoiceForm(null), { description: "الف", orgId: "item-1", extraDescriptions: ["x"] }, { description: "ب" });

  it("duplicates a line with its catalogue link right after it, under a new id", () => {
    const lines = duplicateLine(form.items, "l0");
    expect(lines.map((l) => l.description)).toEqual(["الف", "الف", "ب"]);
    expect(lines[1]).toMatchObject({ orgId: "item-1", extraDescriptions: ["x"] });
    expect(lines[1]!.id).not.toBe("l0");
    lines[1]!.extraDescriptions.push("y");
    expect(lines[0]!.extraDescriptions).toEqual(["x"]);
  });

  it("never removes the last line", () => {
    const one = removeLine(form.items, "l1");
    expect(removeLine(one, "l0")).toEqual(one);
  });
});

describe("the next number shown", () => {
  it.each([
    { answer: "00007", settings: { invoiceNumberPrefix: "INV-", invoiceNumbering: 3 }, shown: "INV-00007" },
    { answer: "", settings: { invoiceNumberPrefix: "", invoiceNumbering: 41 }, shown: "00042" },
    { answer: "", settings: { invoiceNumberPrefix: "", invoiceNumbering: "" }, shown: "00001" },
  ])("$answer with $settings shows $shown", ({ answer, settings, shown }) => {
    expect(shownNextNumber(answer, settings)).toBe(shown);
  });
});

describe("leaving for the instalment sale", () => {
  const initial = initialInvoiceForm(SETTINGS);
  const off = { on: false, typed: "" };
  const emptyFirst = (form: InvoiceFormState): InvoiceFormState => ({
    ...form,
    items: [{ ...form.items[0]!, id: "other-id" }, ...form.items.slice(1)],
  });

  it.each([
    { name: "an untouched form", form: initial, manual: off, changed: false, loses: false },
    { name: "a form changed and changed back (new line ids aside)", form: emptyFirst(initial), manual: off, changed: true, loses: false },
    {
      name: "a customer picked from the directory, which goes along",
      form: { ...initial, customer: { ...initial.customer, name: "علی", id: "c1" } },
      manual: off,
      changed: true,
      loses: false,
    },
    { name: "a note typed under an empty first line", form: { ...initial, notes: "گارانتی" }, manual: off, changed: true, loses: true },
    {
      name: "a customer typed by name only",
      form: { ...initial, customer: { ...initial.customer, name: "علی" } },
      manual: off,
      changed: true,
      loses: true,
    },
    {
      name: "a price on an undescribed first line",
      form: withLines(initial, { unitPrice: 5000 }),
      manual: off,
      changed: true,
      loses: true,
    },
    {
      name: "a described second line under an empty first one",
      form: withLines(initial, {}, { description: "دوم" }),
      manual: off,
      changed: true,
      loses: true,
    },
    {
      name: "a described first line, which the draft restores",
      form: withLines({ ...initial, notes: "x" }, { description: "کالا" }),
      manual: off,
      changed: true,
      loses: false,
    },
    {
      name: "a typed invoice number, which no draft keeps",
      form: withLines(initial, { description: "کالا" }),
      manual: { on: true, typed: "A-7" },
      changed: false,
      loses: true,
    },
    { name: "the manual switch on with nothing typed", form: initial, manual: { on: true, typed: "" }, changed: false, loses: false },
  ])("$name: loses work $loses", ({ form, manual, changed, loses }) => {
    expect(leavingLosesWork({ form, initial, manual, changed })).toBe(loses);
  });
});
