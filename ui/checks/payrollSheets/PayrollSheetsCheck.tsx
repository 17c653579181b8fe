// The payroll slip and year sheet for the desktop window: "?sheet=slip|year&paper=A5P|A5L"
// ("&long=1": a slip of seven earning lines for a person with a 60-character name). The slip
// opens in its own print dialog after the paper is saved as the layout; the year sheet is drawn
// with a sample year. Ready once the layout reads back and the fonts have loaded.
import { useEffect, useMemo, useRef, useState } from "react";
import { useSettings } from "../../data/context";
import { buildYearSummary, type PayrollItem } from "../../data/payroll";
import { PageColumn } from "../../documents/print/PageBox";
import { useSheetExport } from "../../documents/print/useSheetExport";
import type { SheetCompany } from "../../documents/sheet";
import { PayslipPrintDialog } from "../../payroll/slip/PayslipPrintDialog";
import { getSlipPaper, type PayrollSlipOptions, type SlipPaperKey, withSlipDefaults } from "../../payroll/slip/slipOptions";
import { PayrollYearSheet } from "../../payroll/year/PayrollYearSheet";
import { yearSheetSuffix } from "../../payroll/year/yearRules";
import { CheckStatus } from "../CheckStatus";

const BUSINESS = "فروشگاه نمونه";
const PERSON = { name: "مریم احمدی", jobTitle: "حسابدار", nationalCode: "0012345678", insuranceCode: "9876543", startDate: "1401/03/15" };

function sampleSlip(period: string, kind: PayrollItem["kind"], gross: number, status: PayrollItem["status"] = "paid"): PayrollItem {
  const insurance = Math.round(gross * 0.07);
  const tax = Math.round(gross * 0.05);
  return {
    id: `${kind}-${period}`,
    personnelId: "p1",
    kind,
    period,
    payDate: period.replace(/01$/, "28"),
    number: `${period.slice(0, 7).replace("/", "")}-1`,
    gross,
    benefitsTotal: gross,
    deductionsTotal: insurance + tax,
    insuranceEmployee: insurance,
    insuranceEmployer: Math.round(gross * 0.23),
    tax,
    net: gross - insurance - tax,
    currency: "IRT",
    status,
    data: {
      titleSnapshot: PERSON.name,
      earnings: [
        { key: "baseSalary", title: "حق پایه", amount: gross - 3_000_000 },
        { key: "housing", title: "حق مسکن", amount: 2_000_000 },
        { key: "overtime", title: "ساعات اضافه‌کاری", amount: 1_000_000 },
      ],
      deductions: [],
      appliedRates: {
        insuranceEmployeePercent: 7,
        insuranceEmployerPercent: 23,
        insuredFloor: null,
        insuredCeiling: null,
        exemptFromInsurance: [],
        exemptFromTax: [],
        taxBrackets: [{ upTo: null, percent: 5 }],
      },
      insuredBase: gross,
    },
    createdAt: "",
    updatedAt: "",
  };
}

const YEAR_ITEMS: PayrollItem[] = [
  ...Array.from({ length: 8 }, (_, i) => sampleSlip(`1403/${String(i + 1).padStart(2, "0")}/01`, "monthly", 18_000_000 + i * 250_000)),
  sampleSlip("1403/09/01", "monthly", 20_000_000, "saved"),
  sampleSlip("1403/04/01", "advance", 2_500_000),
  sampleSlip("1403/12/01", "bonus", 36_000_000),
];

const LONG_NAME = "سیدمحمدرضا حسین‌زاده طباطبایی‌نژاد اصفهانی فرزند غلامحسین کارمند";
const LONG_EARNINGS = [
  "حق پایه",
  "حق مسکن",
  "بن خواربار",
  "حق اولاد",
  "ساعات اضافه‌کاری",
  "حق ایاب و ذهاب و مأموریت‌های خارج از شهر در فصل گذشته",
  "پاداش فروش",
];

/** The slip with seven earning lines, for a person whose name runs to 60 characters. */
function longSlip(item: PayrollItem): { item: PayrollItem; name: string; person: typeof PERSON } {
  const earnings = LONG_EARNINGS.map((title, i) => ({ key: `line-${i}`, title, amount: 3_000_000 + i * 125_000 }));
  const gross = earnings.reduce((s, e) => s + e.amount, 0);
  return {
    item: { ...item, gross, benefitsTotal: gross, data: { ...item.data, titleSnapshot: LONG_NAME, earnings } },
    name: LONG_NAME,
    person: { ...PERSON, name: LONG_NAME, jobTitle: "کارشناس ارشد حسابداری و امور مالی" },
  };
}

function queryOf(): { sheet: "slip" | "year"; paper: SlipPaperKey; long: boolean } {
  const query = new URLSearchParams(window.location.search);
  return {
    sheet: query.get("sheet") === "year" ? "year" : "slip",
    paper: getSlipPaper(query.get("paper")).key,
    long: query.get("long") === "1",
  };
}

function YearSheetCheck({ options }: { options: PayrollSlipOptions }) {
  const ref = useRef<HTMLDivElement>(null);
  const summary = useMemo(() => buildYearSummary(YEAR_ITEMS, { year: 1403, currency: "IRT" })!, []);
  const paper = getSlipPaper(options.paperMode);
  const exporter = useSheetExport({
    contentRef: ref,
    filePrefix: "payroll-year",
    fileSuffix: yearSheetSuffix(paper.key, summary.year),
    pageSizeCss: paper.pageSizeCss,
    orientation: paper.orientation,
    entityLabel: "کارکرد سالانه",
  });
  return (
    <>
      <button type="button" data-testid="year-pdf" disabled={!exporter.canExport} onClick={() => void exporter.handleDownloadPDF()}>
        PDF
      </button>
      <div ref={ref}>
        <PageColumn>
          <PayrollYearSheet
            options={options}
            summary={summary}
            person={PERSON}
            company={{} as SheetCompany}
            assets={{ logo: null }}
            today="1403/12/20"
          />
        </PageColumn>
      </div>
    </>
  );
}

export default function PayrollSheetsCheck() {
  const { sheet, paper, long } = useMemo(queryOf, []);
  const { settings, isLoading, updateSettings } = useSettings();
  const options = useMemo(() => ({ ...withSlipDefaults(null), paperMode: paper }), [paper]);
  const [stored, setStored] = useState(false);
  const [fontsReady, setFontsReady] = useState(false);
  const started = useRef(false);

  useEffect(() => {
    if (isLoading || started.current) return;
    started.current = true;
    // The slip dialog takes its paper from the saved layout, as it does for a user. The held
    // settings stay empty until a business is named, so the book gets a name with it.
    void updateSettings({ companyName: settings?.companyName || BUSINESS, payrollSlipOptions: options });
  }, [isLoading, updateSettings, options, settings]);
  // Ready once the held settings carry the saved paper, so the dialog opens on it.
  useEffect(() => {
    const saved = settings?.payrollSlipOptions as { paperMode?: unknown } | undefined;
    if (saved?.paperMode === paper) setStored(true);
  }, [settings, paper]);
  useEffect(() => {
    let live = true;
    void document.fonts.ready.then(() => {
      if (live) setFontsReady(true);
    });
    return () => {
      live = false;
    };
  }, []);

  const slip = useMemo(() => {
    const item = sampleSlip("1403/05/01", "monthly", 21_000_000);
    return long ? longSlip(item) : { item, name: PERSON.name, person: PERSON };
  }, [long]);
  return (
    <main className="grid gap-4 p-4">
      {sheet === "year" ? <YearSheetCheck options={options} /> : stored && <PayslipPrintDialog slip={slip} onClose={() => {}} />}
      <CheckStatus ready={stored && fontsReady} />
    </main>
  );
}
