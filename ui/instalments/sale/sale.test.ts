import { describe, expect, it } from "vitest";
import { toPersianDigits } from "../../data/format";
import type { Installment } from "../../data/instalments";
import { renumberAfterRemoval } from "./chequeDrafts";
import { INSTALMENT_DRAFT_KEY, restoreInstalmentDraft } from "./instalmentDraft";
import { formPlan, initialInstalmentForm, withCalendar, type InstalmentFormState } from "./instalmentForm";
import { instalmentToSave } from "./instalmentToSave";
import { instalmentFormProblems } from "./planProblems";

const NOW = new Date(2024, 3, 1); // 1403/01/13
const fa = toPersianDigits;

function formWith(total: number, change: Partial<InstalmentFormState["installmentData"]> = {}): InstalmentFormState {
  const form = initialInstalmentForm(null, NOW);
  const [line] = form.items;
  return {
    ...form,
    customer: { ...form.customer, name: "مریم احمدی" },
    issueDate: fa("1403/01/13"),
    items: [{ ...line!, description: "یخچال", quantity: 1, unitPrice: total }],
    installmentData: { ...form.installmentData, ...change },
  };
}

function memoryStorage(entries: Record<string, string> = {}) {
  const data = new Map(Object.entries(entries));
  return {
    getItem: (key: string) => data.get(key) ?? null,
    setItem: (key: string, value: string) => void data.set(key, value),
    removeItem: (key: string) => void data.delete(key),
  };
}

describe("the instalment form", () => {
  it("starts yearly at 25 % over 12 from today, with the due date today", () => {
    const form = initialInstalmentForm(null, NOW);
    expect(form.installmentData).toMatchObject({ interestRate: 25, interestType: "yearly", installmentCount: 12, mode: "auto" });
    expect(form.installmentData.startDate).toBe(fa("1403/01/13"));
    expect(form.dueDate).toBe(fa("1403/01/13"));
    expect(form.isInstallment).toBe(true);
  });

  it("writes every date in a new calendar when the calendar changes", () => {
    const form = withCalendar(formWith(1_000_000), "en", NOW);
    expect([form.dateType, form.issueDate, form.dueDate, form.installmentData.startDate]).toEqual([
      "en",
      "",
      fa("2024/04/01"),
      fa("2024/04/01"),
    ]);
    // The issue date is picked again before the plan can be saved.
    expect(instalmentFormProblems(form, formPlan(form, NOW))).toEqual(["تاریخ صدور الزامیست"]);
  });

  it.each([
    { name: "a full automatic plan", change: {}, problems: [] },
    { name: "a zero count is 12", change: { installmentCount: 0 }, problems: [] },
    { name: "no start date", change: { startDate: "" }, problems: ["تاریخ شروع اقساط الزامی است"] },
    {
      name: "a manual plan without rows",
      change: { mode: "manual" as const },
      problems: ["حداقل یک قسط دستی باید اضافه شود", "مجموع اقساط (۰ تومان) کمتر از باقی‌مانده فاکتور (۱٬۲۰۰٬۰۰۰ تومان) است"],
    },
    {
      name: "manual rows of nothing and without a date",
      change: {
        mode: "manual" as const,
        manualInstallments: [
          { id: "a", dueDate: "", amount: 0 },
          { id: "b", dueDate: fa("1403/03/01"), amount: 1_300_000 },
        ],
      },
      problems: ["مبلغ قسط ۱ باید بیشتر از صفر باشد", "تاریخ سررسید قسط ۱ الزامی است"],
    },
  ])("checks $name", ({ change, problems }) => {
    const form = formWith(1_200_000, change);
    expect(instalmentFormProblems(form, formPlan(form, NOW))).toEqual(problems);
  });

  it("refuses lines without a price, and an automatic row of nothing", () => {
    const form = formWith(0, { installmentCount: 3 });
    expect(instalmentFormProblems(form, formPlan(form, NOW))).toEqual(["قیمت واحد آیتم ۱ باید بیشتر از صفر باشد"]);
    const tiny = formWith(2, { interestRate: 0, installmentCount: 3 });
    expect(instalmentFormProblems(tiny, formPlan(tiny, NOW))).toEqual([
      "مبلغ قسط ۲ باید بیشتر از صفر باشد",
      "مبلغ قسط ۳ باید بیشتر از صفر باشد",
    ]);
  });
});

describe("saving an instalment sale", () => {
  it("pays the advance and the collected cheque of instalment 3, over the plan's figures", () => {
    let n = 0;
    const newId = () => `id-${++n}`;
    const form = formWith(100_000_000, { advanceAmount: 20_000_000 });
    const plan = formPlan(form, NOW);
    const cheque = { payerName: "مریم", payeeName: "", bankName: "ملت", number: "123", dueDate: fa("1403/04/13"), image: "" };
    const saved = instalmentToSave(
      form,
      plan,
      { 3: { isSubmitted: true, cheque, date: fa("1403/04/10"), paidAmountBeforeCheque: 0 } },
      { on: false, typed: "" },
      newId,
    );
    const rows = saved.installmentData!.installments as Installment[];
    expect(rows[2]).toMatchObject({ isCheque: true, isSubmitted: true, isPaid: true, paidDate: fa("1403/04/10"), paymentId: "id-1" });
    expect(saved.paymentData?.map((p) => [p.description, p.amount, p.method ?? "", p.installmentId ?? ""])).toEqual([
      ["پیش پرداخت", 20_000_000, "", ""],
      ["چک قسط شماره ۳", 8_330_000, "cheque", rows[2]!.id],
    ]);
    expect(saved.calculations).toMatchObject({
      total: 120_000_000,
      cashPrice: 100_000_000,
      subtotal: 120_000_000,
      actualPaid: 28_330_000,
      debt: 91_670_000,
    });
    expect(saved.installmentData).toMatchObject({
      finalTotal: 120_000_000,
      totalInterest: 20_000_000,
      installmentCount: 12,
      remainingAmount: 100_000_000,
    });
    expect(saved.isPaid).toBe(false);
    expect("invoiceNumberOverride" in saved).toBe(false);
  });

  it("counts the typed rows of a manual plan and keeps a typed number", () => {
    const form = formWith(1_000_000, {
      mode: "manual",
      manualInstallments: [
        { id: "a", dueDate: fa("1403/02/13"), amount: 600_000 },
        { id: "b", dueDate: fa("1403/03/13"), amount: 600_000 },
      ],
    });
    const saved = instalmentToSave(form, formPlan(form, NOW), {}, { on: true, typed: "A-7" });
    expect(saved.installmentData).toMatchObject({
      installmentCount: 2,
      totalInterest: 200_000,
      finalTotal: 1_200_000,
      isFullyCovered: true,
    });
    expect(saved.invoiceNumberOverride).toBe("A-7");
    expect(saved.paymentData).toEqual([]);
  });
});

describe("the stored draft and the cheque drafts", () => {
  it.each([
    { name: "a described line", description: "یخچال", restored: true },
    { name: "an empty first line", description: "", restored: false },
  ])("restores a draft with $name only when described", ({ description, restored }) => {
    const stored = formWith(5_000_000, { advanceAmount: 1_000_000 });
    stored.items[0]!.description = description;
    const drafts = { 2: { isSubmitted: false, cheque: { number: "9" }, date: "", paidAmountBeforeCheque: 0 } };
    const storage = memoryStorage({ [INSTALMENT_DRAFT_KEY]: JSON.stringify({ invoiceData: stored, installmentCheques: drafts }) });
    const answer = restoreInstalmentDraft(initialInstalmentForm(null, NOW), storage);
    if (!restored) {
      expect(answer).toBeNull();
      return;
    }
    expect(answer?.form.installmentData.advanceAmount).toBe(1_000_000);
    expect(answer?.form.customer.name).toBe("مریم احمدی");
    expect(answer?.drafts).toEqual(drafts);
  });

  it("ignores a draft that cannot be read", () => {
    expect(restoreInstalmentDraft(initialInstalmentForm(null, NOW), memoryStorage({ [INSTALMENT_DRAFT_KEY]: "{" }))).toBeNull();
  });

  it("renumbers the drafts above a removed row", () => {
    const d = (k: string) => ({ isSubmitted: false, cheque: { number: k } });
    expect(renumberAfterRemoval({ 1: d("a"), 2: d("b"), 3: d("c") }, 2)).toEqual({ 1: d("a"), 2: d("c") });
  });
});
