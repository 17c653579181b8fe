// The purchase screens' pure rules: the form's problems and saved documents, the bank details,
// the list's sort and status words, and the detail page's figures.
import { describe, expect, it } from "vitest";
import type { PaymentRecord } from "../data/invoices";
import { historySum, paymentsNewestFirst, purchaseDetailStatus } from "./purchaseDetail/detailFigures";
import { buildBankDetailsText, normalizeBankDetails, withBankLine, withoutBankLine } from "./purchaseForm/bankDetails";
import { purchaseFormProblems } from "./purchaseForm/formProblems";
import { editedPurchaseToSave, latestCountedDate, newPurchaseToSave } from "./purchaseForm/purchaseAmounts";
import { initialPurchaseForm, type PurchaseFormState } from "./purchaseForm/purchaseForm";
import { purchaseRowStatus, toggledPurchaseSort } from "./purchaseList/listSort";

const form = (changes: Partial<PurchaseFormState> = {}): PurchaseFormState => ({
  ...initialPurchaseForm({ currency: "IRT", calendar: "fa", unit: "عدد" }, new Date("2024-05-01T10:00:00Z")),
  supplier: { name: "پخش البرز", phone: "", address: "", nationalCode: "", id: "s1" },
  ...changes,
});
const line = (description: string, quantity: unknown, unitPrice: unknown) =>
  ({
    id: description || "l",
    description,
    extraDescriptions: [],
    quantity,
    unitPrice,
    total: 0,
    unit: "عدد",
  }) as unknown as PurchaseFormState["items"][number];
const cash = (amount: number, date: string): PaymentRecord => ({ id: date, amount, date, description: "" });
const cheque = (amount: number, date: string, collected: boolean): PaymentRecord => ({
  id: `c${date}`,
  amount,
  date,
  description: "",
  method: "cheque",
  isCheque: true,
  isSubmitted: collected,
});

describe("purchase form problems", () => {
  it.each([
    ["a sound form", form({ items: [line("پیچ", 1, 10)] }), []],
    [
      "no supplier, no date, quantity and price 0",
      form({ supplier: { name: " ", phone: "", address: "", nationalCode: "", id: "" }, issueDate: "", items: [line("پیچ", 0, 0)] }),
      [
        "انتخاب تامین‌کننده الزامی است",
        "تاریخ صدور الزامیست",
        "تعداد آیتم ۱ باید بیشتر از صفر باشد",
        "قیمت واحد آیتم ۱ باید بیشتر از صفر باشد",
      ],
    ],
    ["no lines", form({ items: [] }), ["حداقل یک آیتم باید اضافه شود"]],
    [
      "line by line, each line's three rules",
      form({ items: [line("", "", 5), line("مهره", 2, "")] }),
      ["شرح آیتم ۱ الزامی است", "تعداد آیتم ۱ باید بیشتر از صفر باشد", "قیمت واحد آیتم ۲ باید بیشتر از صفر باشد"],
    ],
  ])("%s", (_name, value, problems) => {
    expect(purchaseFormProblems(value)).toEqual(problems);
  });
});

describe("the documents the pages save", () => {
  it("settles a new purchase at issue with one payment of the total on the issue date", () => {
    const saved = newPurchaseToSave(form({ isPaid: true, items: [line("لوله", 3, 400)] }), "p1");
    expect(saved.paymentData).toEqual([{ id: "p1", description: "تسویه هنگام صدور", date: saved.issueDate, amount: 1200 }]);
    expect(saved.paidDate).toBe(saved.issueDate);
    expect(saved.calculations).toMatchObject({ subtotal: 1200, total: 1200 });
    expect(newPurchaseToSave(form({ items: [line("لوله", 3, 400)] })).paymentData).toEqual([]);
  });

  it.each([
    ["a pending cheque equal to the total leaves it unpaid", [cheque(1000, "۱۴۰۳/۰۲/۱۰", false)], false, null, 1000],
    ["collected, it is paid on the cheque's date", [cheque(1000, "۱۴۰۳/۰۲/۱۰", true)], true, "۱۴۰۳/۰۲/۱۰", 0],
    ["the latest counted date wins, Latin digits included", [cash(400, "1403/03/01"), cash(600, "۱۴۰۳/۰۲/۲۰")], true, "1403/03/01", 0],
  ])("%s", (_name, payments, paid, paidDate, debt) => {
    const saved = editedPurchaseToSave(form({ items: [line("سیمان", 1, 1000)], paymentData: payments }));
    expect(saved).toMatchObject({ isPaid: paid, paidDate });
    expect(saved.calculations).toMatchObject({ total: 1000, debt });
  });

  it("compares payment dates as business dates", () => {
    expect(latestCountedDate([cash(1, "۱۴۰۳/۱۰/۰۱"), cash(1, "1403/09/30")])).toBe("۱۴۰۳/۱۰/۰۱");
    expect(latestCountedDate([cheque(1, "۱۴۰۳/۱۰/۰۱", false)])).toBe("");
  });
});

describe("bank details", () => {
  const full = { holderName: " رضا ", bankName: "ملی", card: "6037", iban: "IR05", account: "" };
  it("trims, drops an empty block and writes one line", () => {
    expect(normalizeBankDetails({ holderName: " ", bankName: "", card: "", iban: "", account: "" })).toBeNull();
    expect(normalizeBankDetails(full)).toEqual({ holderName: "رضا", bankName: "ملی", card: "6037", iban: "IR05", account: "" });
    expect(buildBankDetailsText(full)).toBe("اطلاعات بانکی:  رضا -  ملی - کارت 6037 - شبا IR05");
    expect(buildBankDetailsText(null)).toBe("");
  });

  it("puts the line before a typed description and takes exactly it away again", () => {
    const bank = buildBankDetailsText(full);
    expect(withBankLine("", bank)).toBe(bank);
    const on = withBankLine("پیش پرداخت", bank);
    expect(on).toBe(`${bank}\nپیش پرداخت`);
    expect(withoutBankLine(on, bank)).toBe("پیش پرداخت");
    expect(withoutBankLine("نوشته کاربر", bank)).toBe("نوشته کاربر");
  });
});

describe("list and detail rules", () => {
  it("toggles the sort: up first, down from up", () => {
    const start = { key: "purchaseNumber" as const, direction: "desc" as const };
    expect(toggledPurchaseSort(start, "purchaseNumber")).toEqual({ key: "purchaseNumber", direction: "asc" });
    expect(toggledPurchaseSort({ key: "total", direction: "asc" }, "total")).toEqual({ key: "total", direction: "desc" });
    expect(toggledPurchaseSort({ key: "total", direction: "asc" }, "debt")).toEqual({ key: "debt", direction: "asc" });
  });

  it("reads a pending cheque alone as partial in the list, waiting on the detail page", () => {
    const purchase = { isPaid: false, paymentData: [cheque(500, "۱۴۰۳/۰۱/۰۱", false)], calculations: { actualPaid: 0 } };
    expect(purchaseRowStatus(purchase)).toBe("partial");
    expect(purchaseDetailStatus(purchase)).toBe("waiting");
    expect(purchaseRowStatus({ isPaid: false, paymentData: [] })).toBe("waiting");
    expect(purchaseDetailStatus({ isPaid: true })).toBe("paid");
  });

  it("sums the history without credit uses and pending cheques, newest first by business date", () => {
    const payments = [
      cash(100, "۱۴۰۳/۰۲/۰۵"),
      { ...cash(50, "۱۴۰۳/۰۲/۰۵"), id: "credit", method: "credit" },
      cheque(500, "1403/11/01", false),
      cash(200, "1403/01/20"),
    ];
    expect(historySum(payments)).toBe(300);
    expect(paymentsNewestFirst(payments).map((p) => p.date)).toEqual(["1403/11/01", "۱۴۰۳/۰۲/۰۵", "۱۴۰۳/۰۲/۰۵", "1403/01/20"]);
    expect(paymentsNewestFirst(payments)[1]?.id).toBe("۱۴۰۳/۰۲/۰۵");
  });
});
