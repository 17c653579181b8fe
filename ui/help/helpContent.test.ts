// The help content: the sections in the how-to page's order with their titles and counts, the
// samples that must stand word for word, plain text only, and no answer naming a button or a
// field that the program's pages do not show.
import { fileURLToPath } from "node:url";
import { describe, expect, it } from "vitest";
import { FALLBACK_HELP, HELP_KEYS, MASCOT_HELP } from "./index";
import { HELP_SAMPLES } from "./testing/helpSamples";
import { collectProgramTexts, isProgramText, quotedNames } from "./testing/programTexts";

// [key, title, number of questions], in order.
const SECTIONS: readonly (readonly [string, string, number])[] = [
  ["create-invoice", "صدور فاکتور فروش", 8],
  ["invoice-list", "لیست فاکتورهای فروش", 7],
  ["invoice-preview", "جزئیات فاکتور", 6],
  ["invoice-edit", "ویرایش فاکتور", 6],
  ["installment-sale", "فروش اقساطی", 6],
  ["expenses", "مدیریت هزینه‌ها", 7],
  ["items", "مدیریت اقلام", 6],
  ["notes", "مدیریت یادداشت‌ها", 3],
  ["customers-list", "لیست مشتریان", 5],
  ["customer-details", "جزئیات مشتری", 5],
  ["customers-balances", "مانده حساب مشتریان", 4],
  ["cheques", "مدیریت چک‌ها", 10],
  ["suppliers-list", "لیست تامین‌کنندگان", 5],
  ["supplier-details", "جزئیات تامین‌کننده", 5],
  ["supplier-statement", "صورت‌حساب تامین‌کننده", 4],
  ["customer-statement", "صورت‌حساب مشتری", 5],
  ["suppliers-balances", "مانده حساب تامین‌کنندگان", 3],
  ["create-purchase", "ثبت فاکتور خرید", 5],
  ["purchase-list", "لیست فاکتورهای خرید", 5],
  ["purchase-preview", "جزئیات فاکتور خرید", 3],
  ["purchase-edit", "ویرایش فاکتور خرید", 3],
  ["general-ledger", "دفتر معین حساب", 4],
  ["parties-balances", "صورت‌حساب بدهکار/بستانکار اشخاص", 5],
  ["analytics", "تحلیل و آمار", 4],
  ["profit-loss", "سود و زیان", 8],
  ["notebook", "دفتر یادداشت شخصی", 4],
  ["installment-calculator", "ماشین حساب اقساط", 4],
  ["settings", "تنظیمات", 16],
  ["backup", "مدیریت پشتیبان و بازیابی", 7],
  ["templates-page", "قالب‌های فاکتور", 1],
  ["invoice-print", "چاپ فاکتور", 4],
  ["letterhead", "سربرگ", 14],
  ["price-list", "لیست قیمت", 12],
  ["dispatch-label", "برچسب ارسال", 7],
  ["sms-panel", "پنل پیامک", 9],
  ["payroll", "حقوق و دستمزد", 21],
  ["rentals", "اجاره‌دهی", 27],
];

// Quoted texts that are examples of what a page writes or proposes (a number, a file name),
// not names on a page.
const TYPED_EXAMPLES = new Set(["ویرایش فاکتور خرید (#...)", "صفحه ۲ از ۲", "dispatch-label-A5L.pdf"]);

const ALL = [...Object.values(MASCOT_HELP), FALLBACK_HELP];
const allQuestions = ALL.flatMap((section) => section.questions.map((question) => ({ title: section.title, ...question })));
// Samples are compared word by word: a zero-width non-joiner counts as a space (the sources'
// spelling check sees to the joiners themselves).
const plain = (text: string) => text.replace(/[\u200c\s]+/g, " ").trim();

describe("help content", () => {
  it("holds the 37 sections in order with their titles and counts, 258 questions in all", () => {
    expect(HELP_KEYS).toEqual(SECTIONS.map(([key]) => key));
    expect(Object.keys(MASCOT_HELP)).toEqual(SECTIONS.map(([key]) => key));
    const found = Object.entries(MASCOT_HELP).map(([key, section]) => [key, section.title, section.questions.length]);
    expect(found).toEqual(SECTIONS);
    expect(Object.values(MASCOT_HELP).reduce((sum, section) => sum + section.questions.length, 0)).toBe(258);
  });

  it.each(ALL.map((section) => [section.title, section] as const))("%s has no empty or repeated question", (_title, section) => {
    for (const { q, a } of section.questions) {
      expect(q.trim(), a).not.toBe("");
      expect(a.trim(), q).not.toBe("");
    }
    const questions = section.questions.map(({ q }) => plain(q.trim()));
    expect(new Set(questions).size).toBe(questions.length);
  });

  it("is plain text: no markup, no links, no stray quotes", () => {
    const markup = /<\/?[a-z][^>]*>|\*\*|__|`|\[[^\]]*\]\(|^#|&[a-z]+;|\\n/im;
    for (const { title, q, a } of allQuestions) {
      for (const text of [q, a]) {
        expect(markup.test(text), `${title}: ${text}`).toBe(false);
        const opened = (text.match(/«/g) ?? []).length;
        const closed = (text.match(/»/g) ?? []).length;
        expect(opened, `${title}: ${text}`).toBe(closed);
        expect(/«[^»]*«/.test(text), `${title}: ${text}`).toBe(false);
      }
    }
  });

  it.each(HELP_SAMPLES.map((sample) => [sample.key, sample] as const))("%s holds its sample word for word", (key, sample) => {
    const section = MASCOT_HELP[key as keyof typeof MASCOT_HELP];
    const found = section.questions.find(({ q }) => plain(q) === plain(sample.q));
    expect(found, sample.q).toBeDefined();
    expect(plain(found?.a ?? "")).toBe(plain(sample.a));
  });

  it("names only buttons, fields and menus that the pages show", () => {
    const texts = collectProgramTexts(fileURLToPath(new URL("..", import.meta.url)));
    const missing = allQuestions.flatMap(({ title, a }) =>
      quotedNames(a)
        .filter((name) => !TYPED_EXAMPLES.has(name) && !isProgramText(name, texts))
        .map((name) => `${title}: «${name}»`),
    );
    expect(missing).toEqual([]);
  });
});

describe("the quoted-name check", () => {
  const texts = new Set(["ثبت فاکتور", "شماره فاکتور:", "حذف گروهی (", "ذخیره تنظیمات کسب و کار"]);
  it.each([
    ["ثبت فاکتور", true],
    ["شماره فاکتور", true],
    ["حذف گروهی", true],
    ["ذخیره تنظیمات", true],
    ["ثبت فاکتور خرید", false],
    ["فاکتو", false],
    ["ذخیره فاکتور", false],
  ] as const)("«%s» found: %s", (name, found) => {
    expect(isProgramText(name, texts)).toBe(found);
  });

  it("reads every «» of an answer", () => {
    expect(quotedNames("دکمهٔ «ثبت» و بعد «تأیید» را بزنید")).toEqual(["ثبت", "تأیید"]);
  });
});
