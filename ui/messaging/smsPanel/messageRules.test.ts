// The panel's rules without a page: message building, signature, debt text, recency, and the
// texts counted over recipients.
import { describe, expect, it } from "vitest";
import { formatCurrency, toPersianDate } from "../../data/format";
import { bulkQuestion, bulkSummary, filterDebtors, recentLine, recipientNumber, resendQuestion } from "./recipients";
import { historyTime, relativeDayText } from "./relativeDay";
import { buildSmsText, debtText, isRecent, signatureName } from "./templates";

const NOW = Date.parse("2026-03-10T12:00:00.000Z");
const daysAgo = (d: number) => new Date(NOW - d * 86_400_000).toISOString();

describe("building a message", () => {
  const invoice = {
    invoiceNumber: "00042",
    issueDate: "1404/12/01",
    currency: "USD",
    calculations: { total: 120, actualPaid: 20, debt: 100 },
  };
  it.each<[string, Parameters<typeof buildSmsText>[0], string]>([
    [
      "a debt reminder with two currencies",
      { templateId: "debt", name: "رضا", signature: "فروشگاه", debtText: debtText({ IRT: 5000, USD: 12, EUR: -3 }), now: new Date(NOW) },
      `مشتری گرامی رضا،\nبدهی شما تا تاریخ ${toPersianDate(new Date(NOW))} مبلغ ${formatCurrency(5000, "IRT")} و ${formatCurrency(12, "USD")} می‌باشد. لطفاً نسبت به پرداخت اقدام فرمایید.\nبا احترام فروشگاه`,
    ],
    [
      "a debt reminder to a customer owing nothing, without a signature",
      { templateId: "debt", name: "", signature: "", debtText: debtText({ IRT: 0 }), now: new Date(NOW) },
      `مشتری گرامی ،\nبدهی شما تا تاریخ ${toPersianDate(new Date(NOW))} مبلغ - می‌باشد. لطفاً نسبت به پرداخت اقدام فرمایید.`,
    ],
    [
      "an invoice summary in the invoice's currency",
      { templateId: "invoice", name: "سارا", signature: "", debtText: "ignored", invoice },
      `مشتری گرامی سارا،\nفاکتور شماره 00042 به تاریخ 1404/12/01 صادر گردید.\nمبلغ کل: ${formatCurrency(120, "USD")}\nپرداخت‌شده: ${formatCurrency(20, "USD")}\nمانده بدهی: ${formatCurrency(100, "USD")}`,
    ],
    [
      "a thank-you for an invoice without a currency",
      { templateId: "thankyou", name: "سارا", signature: "ب", debtText: "", invoice: { ...invoice, currency: null } },
      `مشتری گرامی سارا،\nپرداخت شما به مبلغ ${formatCurrency(20, "IRT")} بابت فاکتور شماره 00042 دریافت گردید. سپاس از اعتماد شما.\nبا احترام ب`,
    ],
  ])("%s", (_what, input, expected) => {
    expect(buildSmsText(input)).toBe(expected);
  });

  it("puts a name holding braces in as it is, without filling it", () => {
    expect(buildSmsText({ templateId: "debt", name: "{unknown_1}", signature: "{company}", debtText: "" })).toContain("گرامی {unknown_1}،");
  });
});

describe("the signature name", () => {
  it.each<[string, string | null, Record<string, unknown> | null, string]>([
    ["typed on this visit wins", "تایپ‌شده", { smsCompanyName: "ذخیره", companyName: "شرکت" }, "تایپ‌شده"],
    ["typed empty means no signature", "", { smsCompanyName: "ذخیره" }, ""],
    ["the stored key, even empty", null, { smsCompanyName: "", companyName: "شرکت" }, ""],
    ["the company name without the key", null, { companyName: "شرکت" }, "شرکت"],
    ["nothing at all", null, null, ""],
  ])("%s", (_what, typed, settings, expected) => {
    expect(signatureName(typed, settings)).toBe(expected);
  });
});

describe("recency and days", () => {
  it.each<[string | null, boolean, string]>([
    [daysAgo(0.1), true, "امروز"],
    [daysAgo(1.5), true, "دیروز"],
    [daysAgo(6.99), true, "۶ روز پیش"],
    [daysAgo(7), false, "۷ روز پیش"],
    [daysAgo(8), false, "۸ روز پیش"],
    [new Date(NOW + 60_000).toISOString(), true, "امروز"],
    [null, false, "—"],
    ["not a time", false, "not a time"],
  ])("%s", (sentAt, recent, text) => {
    expect(isRecent(sentAt, NOW)).toBe(recent);
    expect(relativeDayText(sentAt, NOW)).toBe(text);
  });

  it("writes a stored time in the Persian locale, or as it is", () => {
    expect(historyTime("")).toBe("—");
    expect(historyTime("garbled")).toBe("garbled");
    expect(historyTime(daysAgo(0))).toMatch(/[۰-۹]/);
  });
});

describe("recipients", () => {
  it("takes the first usable mobile line, else the phone, and normalises it", () => {
    const none = { id: "", name: "", phone: "", secondPhone: "", localPhone: "" };
    expect(recipientNumber({ ...none, phone: "02188776655", secondPhone: "0912 123 4567" })).toEqual({
      phone: "0912 123 4567",
      number: "989121234567",
    });
    expect(recipientNumber({ ...none, phone: "02188776655", localPhone: "02133445566" })).toEqual({ phone: "02188776655", number: "" });
    expect(recipientNumber(null)).toEqual({ phone: "", number: "" });
  });

  it("filters debtors by name, any phone or national code, ignoring case", () => {
    const d = (id: string, name: string, extra: Partial<Record<string, string>> = {}) => ({
      id,
      name,
      phone: "",
      secondPhone: "",
      localPhone: "",
      nationalCode: "",
      ...extra,
    });
    const list = [d("a", "Ali Rezaei"), d("b", "سارا", { localPhone: "02155" }), d("c", "مینا", { nationalCode: "0012345678" })];
    const ids = (q: string) => filterDebtors(list, q).map((x) => x.id);
    expect([ids("  ali "), ids("0215"), ids("12345"), ids(""), ids("zzz")]).toEqual([["a"], ["b"], ["c"], ["a", "b", "c"], []]);
  });

  it("counts in its texts with Persian digits", () => {
    expect(bulkQuestion("یادآوری بدهی مشتری", 12, 0)).toBe("پیامک «یادآوری بدهی مشتری» برای ۱۲ مشتری ارسال می‌شود. ادامه می‌دهید؟");
    expect(bulkQuestion("ت", 3, 2)).toBe("پیامک «ت» برای ۳ مشتری ارسال می‌شود و ۲ نفر بدون شماره معتبر ارسال نمی‌شوند. ادامه می‌دهید؟");
    expect(recentLine(2, true)).toBe("۲ نفر در ۷ روز گذشته پیامک دریافت کرده‌اند و از این ارسال کنار گذاشته می‌شوند.");
    expect(recentLine(2, false)).toBe("۲ نفر در ۷ روز گذشته پیامک دریافت کرده‌اند؛ در صورت ادامه دوباره پیامک می‌گیرند.");
    expect(bulkSummary(5, [])).toBe("پیامک گروهی برای ۵ مشتری ارسال شد");
    expect(bulkSummary(1, ["الف", "ب", "ج"])).toBe("ارسال گروهی: ۱ موفق، ۳ ناموفق (الف، ب، ج)");
    expect(bulkSummary(0, ["الف", "ب", "ج", "د"])).toBe("ارسال گروهی: ۰ موفق، ۴ ناموفق (الف، ب، ج، ...)");
    expect(resendQuestion("", "دیروز", "خلاصه فاکتور")).toBe(
      "برای این مشتری دیروز پیامک «خلاصه فاکتور» ارسال شده است. آیا مطمئن هستید که می‌خواهید دوباره ارسال کنید؟",
    );
  });
});
