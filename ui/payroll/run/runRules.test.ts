import { describe, expect, it } from "vitest";
import type { MonthlyDraft, PayrollItem, PayrollRates, Personnel } from "../../data/payroll";
import { pickRates } from "../../data/payroll";
import { fieldNumber, oneOffChoice, paymentAmount, ratesFormOf, ratesOfForm } from "./dialogRules";
import {
  advanceCell,
  buildAnswerOf,
  buildMessage,
  deleteQuestion,
  listNotice,
  monthInputOf,
  ratesSummary,
  recomputeRow,
  rowFigures,
  type RunList,
  type RunRow,
  runSlipTitle,
  runTotals,
  saveCheck,
  saveMessage,
  withRecordedAdvance,
} from "./runRules";

const rates: PayrollRates = {
  year: "1403",
  insuranceEmployeePercent: 7,
  insuranceEmployerPercent: 23,
  insuredFloor: null,
  insuredCeiling: null,
  exemptFromInsurance: [],
  exemptFromTax: [],
  taxBrackets: [
    { upTo: 10_000, percent: 0 },
    { upTo: null, percent: 10 },
  ],
};

const person = (id: string, data: Personnel["data"] = { baseSalary: 10_000, overtimeRatePerHour: 100 }): Personnel => ({
  id,
  name: `شخص ${id}`,
  fatherName: "",
  nationalCode: "",
  phone: "",
  jobTitle: "",
  insuranceCode: "",
  startDate: "1400/01/01",
  isActive: 1,
  data,
  createdAt: "",
  updatedAt: "",
});

const savedItem = (fields: Partial<PayrollItem> = {}): PayrollItem => ({
  id: "item-1",
  personnelId: "p1",
  kind: "monthly",
  period: "1403/05/01",
  payDate: "",
  number: "1",
  gross: 500,
  benefitsTotal: 500,
  deductionsTotal: 0,
  insuranceEmployee: 35,
  insuranceEmployer: 115,
  tax: 0,
  net: 465,
  currency: "IRT",
  status: "saved",
  data: {},
  createdAt: "",
  updatedAt: "",
  ...fields,
});

function draft(rows: MonthlyDraft extends infer D ? (D extends { rows: infer R } ? R : never) : never, notStarted = 0): MonthlyDraft {
  return { period: "1403/05/01", year: 1403, rates, rows, notStarted };
}

function builtList(rows: RunRow[] = [], fields: Partial<RunList> = {}): RunList {
  return { period: "1403/05/01", currency: "IRT", year: 1403, rates, rows, notStarted: 0, ...fields };
}

function unsaved(id: string, fields: Partial<RunRow> = {}): RunRow {
  const base: RunRow = {
    person: person(id),
    slip: { error: "no-rates" },
    isSaved: false,
    outstandingAdvances: [],
    monthInput: { overtimeHours: "", extraEarnings: "", extraDeductions: "" },
    selectedAdvances: [],
    ...fields,
  };
  return recomputeRow(base, rates);
}

const saved = (item: PayrollItem): RunRow => ({
  person: person(item.personnelId),
  slip: item,
  isSaved: true,
  outstandingAdvances: [],
  monthInput: { overtimeHours: "", extraEarnings: "", extraDeductions: "" },
  selectedAdvances: [],
});

describe("a built list", () => {
  it("keeps the draft with every month input empty, and tells what was built", () => {
    const cases: { name: string; draft: MonthlyDraft | null; tone: string; title: string; description?: string }[] = [
      { name: "no answer", draft: null, tone: "error", title: "خطا در ساخت لیست حقوق" },
      {
        name: "no rates",
        draft: { period: "1403/05/01", error: "no-rates", year: 1403 },
        tone: "warning",
        title: "نرخ‌های ۱۴۰۳ ثبت نشده است",
        description: "اول نرخ‌های این سال را وارد کنید، بعد لیست ساخته می‌شود.",
      },
      {
        name: "no rows, two not started",
        draft: draft([], 2),
        tone: "warning",
        title: "ردیفی برای این ماه ساخته نشد",
        description: "۲ نفر تاریخ شروع کارشان بعد از این ماه است.",
      },
      {
        name: "no rows, nobody",
        draft: draft([]),
        tone: "warning",
        title: "ردیفی برای این ماه ساخته نشد",
        description: "از تب «پرسنل» پرونده بسازید یا بایگانی‌شان را بازگردانی کنید.",
      },
      {
        name: "a saved slip comes first",
        draft: draft([{ person: person("p1"), slip: savedItem(), isSaved: true }], 3),
        tone: "success",
        title: "۱ ردیف لیست شد",
        description: "۱ فیش ذخیره‌شده از قبل هست و از نو ساخته نشد.",
      },
      {
        name: "then the not started",
        draft: draft([{ person: person("p1"), slip: unsaved("p1").slip, isSaved: false }], 1),
        tone: "success",
        title: "۱ ردیف لیست شد",
        description: "۱ نفر چون تاریخ شروع کارشان بعد از این ماه است در لیست نیستند.",
      },
      {
        name: "else nothing saved yet",
        draft: draft([{ person: person("p1"), slip: unsaved("p1").slip, isSaved: false }]),
        tone: "success",
        title: "۱ ردیف لیست شد",
        description: "هنوز چیزی ذخیره نشده — بعد از بررسی مبالغ، «ذخیره لیست» را بزنید.",
      },
    ];
    for (const c of cases) {
      const answer = buildAnswerOf(c.draft, "IRT");
      const message = buildMessage(answer);
      expect({ name: c.name, ...message }).toEqual({ name: c.name, tone: c.tone, title: c.title, description: c.description });
      if (answer.kind === "built") {
        for (const row of answer.list.rows) {
          expect(row.monthInput).toEqual({ overtimeHours: "", extraEarnings: "", extraDeductions: "" });
          expect(row.selectedAdvances).toEqual([]);
          expect(row.outstandingAdvances).toEqual([]);
        }
      }
    }
  });
});

describe("an unsaved row", () => {
  const advances = [
    { id: "a1", period: "1403/04/01", amount: 300 },
    { id: "a2", period: "1403/05/01", amount: 200 },
  ];

  it("orders the lines: the extras, then each ticked advance naming itself, and overtime at the person's rate", () => {
    const row = unsaved("p1", {
      monthInput: { overtimeHours: "۱۰", extraEarnings: "1000", extraDeductions: "50" },
      outstandingAdvances: advances,
      selectedAdvances: ["a2"],
    });
    expect(monthInputOf(row)).toEqual({
      earnings: [{ key: "manual", title: "مزایای موردی", amount: 1000 }],
      deductions: [
        { key: "manual", title: "کسورات موردی", amount: 50 },
        { key: null, title: "مساعده مرداد ۱۴۰۳", amount: 200, refItemId: "a2" },
      ],
      overtime: { hours: 10, unitPrice: 100 },
    });
  });

  it("recomputes the net from what is typed and ticked", () => {
    // Base 10,000; insurance 7 % of the gross; tax 10 % of what the gross less insurance
    // passes 10,000.
    const cases: { name: string; input: Partial<RunRow>; gross: number; insurance: number; tax: number; net: number; overflow: boolean }[] =
      [
        { name: "contract only", input: {}, gross: 10_000, insurance: 700, tax: 0, net: 9_300, overflow: false },
        {
          name: "overtime, extras and a ticked advance",
          input: {
            monthInput: { overtimeHours: "10", extraEarnings: "2000", extraDeductions: "100" },
            outstandingAdvances: advances,
            selectedAdvances: ["a1"],
          },
          gross: 13_000,
          insurance: 910,
          tax: 209,
          net: 13_000 - 910 - 209 - 100 - 300,
          overflow: false,
        },
        {
          name: "an unticked advance costs nothing",
          input: { outstandingAdvances: advances, selectedAdvances: [] },
          gross: 10_000,
          insurance: 700,
          tax: 0,
          net: 9_300,
          overflow: false,
        },
        {
          name: "deductions above the gross",
          input: { monthInput: { overtimeHours: "", extraEarnings: "", extraDeductions: "20000" } },
          gross: 10_000,
          insurance: 700,
          tax: 0,
          net: 9_300 - 20_000,
          overflow: true,
        },
        {
          name: "unreadable and negative entries count nothing",
          input: { monthInput: { overtimeHours: "abc", extraEarnings: "-500", extraDeductions: "" } },
          gross: 10_000,
          insurance: 700,
          tax: 0,
          net: 9_300,
          overflow: false,
        },
      ];
    for (const c of cases) {
      const f = rowFigures(unsaved("p1", c.input));
      expect({ name: c.name, ...f }).toEqual({
        name: c.name,
        gross: c.gross,
        insuranceEmployee: c.insurance,
        tax: c.tax,
        net: c.net,
        overflow: c.overflow,
      });
    }
  });

  it("never recomputes a saved row", () => {
    const row = saved(savedItem());
    expect(recomputeRow(row, rates)).toBe(row);
    expect(rowFigures(row)).toEqual({ gross: 500, insuranceEmployee: 35, tax: 0, net: 465, overflow: false });
  });

  it("shows the advances of a row", () => {
    const cases: { name: string; row: RunRow; cell: ReturnType<typeof advanceCell> }[] = [
      { name: "unsaved without advances", row: unsaved("p1"), cell: { kind: "none" } },
      {
        name: "unsaved with one ticked of two",
        row: unsaved("p1", { outstandingAdvances: advances, selectedAdvances: ["a1"] }),
        cell: { kind: "open", label: "۲ مساعده معوق", tip: "۲ مساعده پرداخت‌نشده باقی است", tickedSum: 300 },
      },
      {
        name: "saved, repaying one",
        row: saved(
          savedItem({
            data: {
              deductions: [
                { key: "manual", title: "کسورات موردی", amount: 5, refItemId: null },
                { key: null, title: "مساعده تیر ۱۴۰۳", amount: 300, refItemId: "a1" },
              ],
            },
          }),
        ),
        cell: { kind: "repaid", text: "۱ مساعده کسر شده" },
      },
      { name: "saved without advances", row: saved(savedItem()), cell: { kind: "none" } },
    ];
    for (const c of cases) expect({ name: c.name, cell: advanceCell(c.row) }).toEqual({ name: c.name, cell: c.cell });
  });

  it("offers a recorded advance once, on the list of its period and currency only", () => {
    const advance = savedItem({ id: "a9", kind: "advance", personnelId: "p1", net: 400, status: "paid" });
    const list = builtList([unsaved("p1"), unsaved("p2"), saved(savedItem({ personnelId: "p3" }))]);
    const once = withRecordedAdvance(list, advance);
    const twice = withRecordedAdvance(once, advance);
    expect(twice?.rows.map((r) => r.outstandingAdvances.map((a) => a.id))).toEqual([["a9"], [], []]);
    expect(withRecordedAdvance(builtList([unsaved("p1")], { currency: "USD" }), advance)?.rows[0]?.outstandingAdvances).toEqual([]);
    expect(withRecordedAdvance(builtList([unsaved("p1")], { period: "1403/06/01" }), advance)?.rows[0]?.outstandingAdvances).toEqual([]);
    expect(withRecordedAdvance(null, advance)).toBeNull();
  });
});

describe("saving the list", () => {
  it("writes only the unsaved rows, and nothing while any overflows", () => {
    const overflowing = unsaved("p2", { monthInput: { overtimeHours: "", extraEarnings: "", extraDeductions: "99999" } });
    const cases: { name: string; rows: RunRow[]; answer: unknown }[] = [
      {
        name: "all saved",
        rows: [saved(savedItem())],
        answer: { problem: { tone: "warning", title: "فیش ذخیره‌نشده‌ای در این لیست نیست" } },
      },
      {
        name: "one overflowing blocks all",
        rows: [unsaved("p1"), overflowing, saved(savedItem())],
        answer: {
          problem: {
            tone: "error",
            title: "۱ نفر کسوراتشان از ناخالص بیشتر است",
            description: "«کسورات از ناخالص بیشتر است» — مبلغ‌ها را اصلاح کنید.",
          },
        },
      },
    ];
    for (const c of cases) expect({ name: c.name, answer: saveCheck(builtList(c.rows)) }).toEqual({ name: c.name, answer: c.answer });
    const fine = saveCheck(builtList([unsaved("p1"), saved(savedItem()), unsaved("p2")]));
    expect("rows" in fine && fine.rows.map((r) => r.person.id)).toEqual(["p1", "p2"]);
  });

  it("tells what was saved and what was skipped", () => {
    const cases: { name: string; result: Parameters<typeof saveMessage>[0]; message: unknown }[] = [
      {
        name: "none, nothing skipped",
        result: { saved: [], skipped: [] },
        message: { tone: "error", title: "هیچ فیشی ذخیره نشد", description: "دوباره «ساخت لیست از قراردادها» را بزنید." },
      },
      {
        name: "none, skipped as existing",
        result: { saved: [], skipped: [{ personnelId: "p1", reason: "exists" }] },
        message: { tone: "error", title: "هیچ فیشی ذخیره نشد", description: "از قبل فیش این دوره را دارد" },
      },
      {
        name: "none, an unknown reason",
        result: { saved: [], skipped: [{ personnelId: "p1", reason: "incomplete" }] },
        message: { tone: "error", title: "هیچ فیشی ذخیره نشد", description: "خطای نامشخص" },
      },
      {
        name: "two saved",
        result: { saved: [savedItem(), savedItem()], skipped: [] },
        message: { tone: "success", title: "۲ فیش حقوقی ذخیره شد و در سود و زیان مرداد ۱۴۰۳ نشست", description: undefined },
      },
      {
        name: "one saved, one overflowing",
        result: { saved: [savedItem()], skipped: [{ personnelId: "p2", reason: "overflow" }] },
        message: {
          tone: "success",
          title: "۱ فیش حقوقی ذخیره شد و در سود و زیان مرداد ۱۴۰۳ نشست",
          description: "۱ ردیف ذخیره نشد — کسورات از ناخالص بیشتر است",
        },
      },
    ];
    for (const c of cases) {
      expect({ name: c.name, message: saveMessage(c.result, "1403/05/01") }).toEqual({ name: c.name, message: c.message });
    }
  });

  it("notices a list built on another period or currency", () => {
    const label = (code: string) => (code === "USD" ? "دلار" : "تومان");
    const list = builtList();
    expect(listNotice(null, "1403/05/01", "IRT", label)).toBeNull();
    expect(listNotice(list, "1403/05/01", "IRT", label)).toBeNull();
    const notice = "لیست روی مرداد ۱۴۰۳ و تومان ساخته شده؛ برای دورهٔ تازه دوباره «ساخت لیست از قراردادها» را بزنید.";
    expect(listNotice(list, "1403/05/01", "USD", label)).toBe(notice);
    expect(listNotice(list, "1403/06/01", "IRT", label)).toBe(notice);
  });
});

describe("the run's texts", () => {
  it("sums the rows and reads the rates", () => {
    const rows = [unsaved("p1"), saved(savedItem({ personnelId: "p2" }))];
    expect(runTotals(rows)).toEqual({ count: 2, gross: 10_500, insuranceEmployee: 735, tax: 0, net: 9_765 });
    expect(ratesSummary(rates, 1403, "IRT")).toEqual([
      "نرخ‌های ۱۴۰۳",
      "بیمه کارمند ۷٪",
      "بیمه کارفرما ۲۳٪",
      "کف بیمه بی‌سقف",
      "سقف بیمه بی‌سقف",
      "پله‌های مالیات ۲",
    ]);
    expect(ratesSummary({ ...rates, insuranceEmployeePercent: null, insuredFloor: 1000 }, 1403, "IRT").slice(1, 4)).toEqual([
      "بیمه کارمند -٪",
      "بیمه کارفرما ۲۳٪",
      `کف بیمه ${"۱٬۰۰۰"} تومان`,
    ]);
  });

  it("names each kind and asks before a delete", () => {
    expect(["monthly", undefined, "bonus", "senovatat", "advance", "other"].map((k) => runSlipTitle(k))).toEqual([
      "فیش حقوقی",
      "فیش حقوقی",
      "عیدی",
      "سنوات",
      "مساعده",
      "فیش",
    ]);
    expect(deleteQuestion(savedItem({ kind: "advance" }), "مریم")).toEqual({
      title: "حذف مساعده",
      text: "مساعدهٔ «مریم» در مرداد ۱۴۰۳ حذف می‌شود. اگر فیش ماهی آن را کسر کرده باشد، سطر کسوراتِ فیش دست‌نخورده می‌ماند. این عملیات قابل بازگشت نیست.",
    });
    expect(deleteQuestion(savedItem({ kind: "bonus" }), "مریم")).toEqual({
      title: "حذف عیدی",
      text: "عیدی «مریم» برای مرداد ۱۴۰۳ حذف می‌شود و مبلغش از سود و زیان همان ماه بیرون می‌رود. این عملیات قابل بازگشت نیست.",
    });
  });
});

describe("the rates form", () => {
  it("reads typed fields as numbers, never the empty text", () => {
    const cases: [string, number | null][] = [
      ["", null],
      ["  ", null],
      ["۷", 7],
      ["1,000,000", 1_000_000],
      ["۱٬۵۰۰", 1500],
      ["2.5", 2.5],
      ["abc", null],
      ["-3", -3],
    ];
    for (const [text, n] of cases) expect({ text, n: fieldNumber(text) }).toEqual({ text, n });
  });

  it("stores what the form says, as the year's rates are read back", () => {
    const form = {
      ...ratesFormOf(null),
      employer: "",
      floor: "1000",
      ceiling: "",
      brackets: [
        { upTo: "5000", percent: "0" },
        { upTo: "", percent: "10" },
        { upTo: "0", percent: "15" },
        { upTo: "9000", percent: "" },
        { upTo: "8000", percent: "-1" },
      ],
      exemptFromTax: ["senovatat"],
    };
    const stored = ratesOfForm(form);
    expect(stored).toEqual({
      insuranceEmployeePercent: 7,
      insuranceEmployerPercent: 0,
      insuredFloor: 1000,
      insuredCeiling: null,
      exemptFromInsurance: [],
      exemptFromTax: ["senovatat"],
      taxBrackets: [
        { upTo: 5000, percent: 0 },
        { upTo: null, percent: 10 },
        { upTo: null, percent: 15 },
      ],
    });
    // Two brackets left open: the last one is the open bracket once read back.
    expect(pickRates({ 1403: stored }, 1403)?.taxBrackets).toEqual([
      { upTo: 5000, percent: 0 },
      { upTo: null, percent: 15 },
    ]);
    expect(ratesFormOf(pickRates({ 1403: stored }, 1403))).toMatchObject({ floor: "1000", ceiling: "", employer: "0" });
  });

  it("fills a year without rates with the defaults", () => {
    expect(ratesFormOf(null)).toEqual({
      employee: "7",
      employer: "23",
      floor: "",
      ceiling: "",
      brackets: [],
      exemptFromInsurance: [],
      exemptFromTax: [],
    });
  });
});

describe("a slip's payment", () => {
  it("takes the net when empty, any other amount as typed, and refuses a negative one", () => {
    const cases: [string, unknown][] = [
      ["", { amount: 9300 }],
      ["9300", { amount: 9300 }],
      ["۵٬۰۰۰", { amount: 5000 }],
      ["-1", { problem: "مبلغ پرداختی نمی‌تواند منفی باشد" }],
    ];
    for (const [text, answer] of cases) expect({ text, answer: paymentAmount(text, 9300) }).toEqual({ text, answer });
  });
});

describe("a one-off slip's suggestion", () => {
  it("fills the amount and the switches from the person, the kind and the year's rates", () => {
    const recent = { ...person("p1"), startDate: "1403/01/01" };
    const veteran = { ...person("p2"), startDate: "1400/05/01" };
    const exempt = { ...rates, exemptFromInsurance: ["bonus"], exemptFromTax: ["senovatat"] };
    const cases: { name: string; args: Parameters<typeof oneOffChoice>; choice: ReturnType<typeof oneOffChoice> }[] = [
      // Five months of 1403 at two days' wage of 10,000 a month.
      { name: "bonus", args: [recent, "bonus", "1403/05/01", rates], choice: { amount: "3333", insurance: true, tax: true } },
      {
        name: "severance under a year",
        args: [recent, "senovatat", "1403/05/01", rates],
        choice: { amount: "", insurance: false, tax: false },
      },
      {
        name: "severance of three full years",
        args: [veteran, "senovatat", "1403/05/01", rates],
        choice: { amount: "30000", insurance: false, tax: false },
      },
      {
        name: "a bonus the rates exempt from insurance",
        args: [recent, "bonus", "1403/05/01", exempt],
        choice: { amount: "3333", insurance: false, tax: true },
      },
      { name: "no person", args: [null, "bonus", "1403/05/01", null], choice: { amount: "", insurance: true, tax: true } },
    ];
    for (const c of cases) expect({ name: c.name, choice: oneOffChoice(...c.args) }).toEqual({ name: c.name, choice: c.choice });
  });
});
