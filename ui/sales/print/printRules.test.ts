import { describe, expect, it } from "vitest";
import type { Invoice } from "../../data/invoices";
import { DEFAULT_DISPLAY_OPTIONS } from "../../data/settings/displayOptionsDefaults";
import { DISPLAY_OPTION_KEYS, displayOptionFallbacks, resolveDisplayOptions, sizeNumber } from "./displayOptions";
import { unavailableHint, type AvailabilityFacts } from "./optionAvailability";
import { OPTION_GROUPS } from "./optionGroups";
import { instalmentRowsOf, mainRowKey, mainRowsOf } from "./printRows";
import { OPTIONS_SHEET_TEXTS as T } from "./texts";

const ALL_IMAGES = { logo: true, signature: true, stamp: true };
const NO_IMAGES = { logo: false, signature: false, stamp: false };

describe("display options", () => {
  it("has 43 keys, the stored defaults' keys, each listed once in the sheet", () => {
    expect(DISPLAY_OPTION_KEYS).toHaveLength(43);
    expect([...DISPLAY_OPTION_KEYS].sort()).toEqual(Object.keys(DEFAULT_DISPLAY_OPTIONS).sort());
    const inSheet = OPTION_GROUPS.flatMap((g) =>
      g.switches.flatMap((s) => [s.key, ...(s.size ? [s.size.key] : []), ...(s.children ?? []).map((c) => c.key)]),
    );
    expect(new Set(inSheet).size).toBe(inSheet.length);
    expect([...inSheet].sort()).toEqual([...DISPLAY_OPTION_KEYS].sort());
    expect(OPTION_GROUPS.map((g) => g.title)).toEqual([
      "لوگو، امضا، مهر و واترمارک",
      "ساختار صفحه",
      "جدول کالا",
      "اطلاعات کسب‌وکار",
      "اطلاعات مشتری",
      "پرداخت و توضیحات",
    ]);
  });

  const cases: { name: string; own: unknown; global: unknown; images?: typeof ALL_IMAGES; expect: Record<string, unknown> }[] = [
    {
      name: "an invoice never printed takes the settings' defaults",
      own: undefined,
      global: { ...DEFAULT_DISPLAY_OPTIONS, showNotes: false },
      expect: { showNotes: false, logoSize: "80", showCustomerPayments: true },
    },
    {
      name: "an invoice with its own record takes it, not the settings'",
      own: { showNotes: true, logoSize: 120 },
      global: { ...DEFAULT_DISPLAY_OPTIONS, showNotes: false },
      expect: { showNotes: true, logoSize: 120 },
    },
    {
      name: "a record without logoSize prints the logo at 64",
      own: { showLogo: true },
      global: DEFAULT_DISPLAY_OPTIONS,
      expect: { logoSize: "64", watermarkSize: "50%", signatureSize: "32", stampSize: "32" },
    },
    {
      name: "a record without showCustomerPayments shows no payments",
      own: { showNotes: true },
      global: DEFAULT_DISPLAY_OPTIONS,
      expect: { showCustomerPayments: false, showCompanyEmail: true, showCompanyPostalCode: true, showCustomerPhone: true },
    },
    {
      name: "no record anywhere: the fallbacks; images follow what is uploaded",
      own: null,
      global: null,
      images: { logo: true, signature: false, stamp: true },
      expect: { showLogo: true, showSignature: false, showStamp: true, showWatermark: true },
    },
    {
      name: "values of the wrong kind take the fallback",
      own: { showNotes: "yes", logoSize: null, showLogo: 1 },
      global: null,
      images: NO_IMAGES,
      expect: { showNotes: true, logoSize: "64", showLogo: false },
    },
    {
      name: "an empty own record counts as none",
      own: {},
      global: { showNotes: false },
      expect: { showNotes: false },
    },
  ];
  it.each(cases)("$name", (c) => {
    const resolved = resolveDisplayOptions(c.own, c.global, c.images ?? ALL_IMAGES);
    expect(resolved).toMatchObject(c.expect);
    expect(Object.keys(resolved)).toHaveLength(43);
  });

  it.each([
    ["55", 55],
    ["50%", 50],
    [64, 64],
    ["px", 0],
    ["-12.5mm", -12.5],
    [null, 0],
    [Number.NaN, 0],
  ] as const)("size %j reads %d", (size, expected) => {
    expect(sizeNumber(size)).toBe(expected);
  });

  it("differs from the stored defaults only where older records need it", () => {
    const fallbacks = displayOptionFallbacks(ALL_IMAGES) as unknown as Record<string, unknown>;
    const defaults = DEFAULT_DISPLAY_OPTIONS as unknown as Record<string, unknown>;
    const differing = DISPLAY_OPTION_KEYS.filter((k) => fallbacks[k] !== defaults[k]).sort();
    expect(differing).toEqual(
      [
        "watermarkSize",
        "logoSize",
        "signatureSize",
        "stampSize",
        "showCompanyEmail",
        "showCompanyPostalCode",
        "showCustomerPhone",
        "showCustomerPayments",
      ].sort(),
    );
  });
});

describe("which switches can be used", () => {
  const full: AvailabilityFacts = {
    images: ALL_IMAGES,
    business: {
      phone: "0912",
      secondphone: "0913",
      localPhone: "021",
      website: "w",
      email: "e",
      nationalCode: "1",
      postalCode: "2",
      address: "a",
      instagram: "i",
    },
    invoice: { dueDate: "1403/01/01", isInstallment: true, customer: { phone: "0935", address: "x", nationalCode: "3" } },
  };
  const bare: AvailabilityFacts = {
    images: NO_IMAGES,
    business: { phone: "", website: "  " },
    invoice: { dueDate: "", isInstallment: false, customer: { name: "علی" } },
  };
  const cases = [
    ["showLogo", T.noLogo],
    ["showSignature", T.noSignature],
    ["showStamp", T.noStamp],
    ["showDueDate", T.noDueDate],
    ["showInstallments", T.notInstalment],
    ["showCompanyPhone", T.businessEmpty],
    ["showCompanyWebsite", T.businessEmpty],
    ["showCompanySecondPhone", T.businessEmpty],
    ["showCompanyInstagram", T.socialEmpty],
    ["showCustomerPhone", T.customerMissing],
    ["showCustomerAddress", T.customerMissing],
    ["showCustomerNCode", T.customerMissing],
  ] as const;
  it.each(cases)("%s is off limits when missing, usable when present", (key, hint) => {
    expect(unavailableHint(key, bare)).toBe(hint);
    expect(unavailableHint(key, full)).toBeNull();
  });
  it("switches that need nothing are always usable", () => {
    for (const key of ["showNotes", "showHeaderAllPages", "showCustomerPayments", "showWatermark"] as const) {
      expect(unavailableHint(key, bare)).toBeNull();
    }
  });
});

const line = (i: number, description = `کالا ${i}`, extra: string[] = []) => ({
  id: `l${i}`,
  description,
  extraDescriptions: extra,
  quantity: 1,
  unit: "عدد",
  unitPrice: 100,
  total: 100,
  discountType: "fixed" as const,
  discountValue: 0,
});

describe("the paginated rows", () => {
  const invoice = {
    items: [line(1), line(2)],
    paymentData: [{ date: "1403/01/01", amount: 50, description: "" }],
    isInstallment: true,
    installmentData: {
      installments: [
        { id: "a", number: 1, dueDate: "1403/02/01", amount: 10, paidAmount: 0, isPaid: false },
        {
          id: "b",
          number: 2,
          dueDate: "1403/03/01",
          amount: 10,
          paidAmount: 0,
          isPaid: false,
          isCheque: true,
          cheque: { number: "77", bankName: "ملت", dueDate: "1403/03/01", payerName: "", payeeName: "", image: "" },
        },
      ],
    },
  } as unknown as Invoice;
  const on = { ...DEFAULT_DISPLAY_OPTIONS };

  it("lines, then payments only when the payments are shown", () => {
    expect(mainRowsOf(invoice, on).map((r) => r.kind)).toEqual(["item", "item", "payment"]);
    expect(mainRowsOf(invoice, { ...on, showCustomerPayments: false }).map((r) => r.kind)).toEqual(["item", "item"]);
  });

  it("instalments each followed by its cheque, only on sheet paper with the schedule on", () => {
    expect(instalmentRowsOf(invoice, on, "A5").map((r) => [r.showRow, r.showCheque])).toEqual([
      [true, false],
      [true, false],
      [false, true],
    ]);
    expect(instalmentRowsOf(invoice, on, "80mm")).toEqual([]);
    expect(instalmentRowsOf(invoice, { ...on, showInstallments: false }, "A4")).toEqual([]);
    expect(instalmentRowsOf({ ...invoice, isInstallment: false }, on, "A4")).toEqual([]);
  });

  it("a line with a longer text in the same place is another row", () => {
    const short = mainRowsOf({ items: [line(1)], paymentData: [] } as unknown as Invoice, on)[0]!;
    const long = mainRowsOf({ items: [line(1, "کالا با شرحی بسیار بلندتر")], paymentData: [] } as unknown as Invoice, on)[0]!;
    expect(mainRowKey(short)).not.toBe(mainRowKey(long));
  });
});
