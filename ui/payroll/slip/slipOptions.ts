// The layout options of the payroll slip and year sheet (one settings entry for both), their
// papers and the switches each dialog offers.
import type { SheetPaper } from "../../documents/print/paperSizes";
import { type SheetFrameOptions, withSheetDefaults } from "../../documents/sheet";

export interface PayrollSlipOptions extends SheetFrameOptions {
  fontSize: number;
  showRates: boolean;
  showWords: boolean;
  showSignature: boolean;
  showAdvanceColumn: boolean;
  showYearTotals: boolean;
}

export const DEFAULT_PAYROLL_SLIP_OPTIONS: Readonly<PayrollSlipOptions> = deepFreeze({
  styleId: "classic",
  paperMode: "A5P",
  brandColor: "#8E1F2F",
  headerTextColor: "#FFFFFF",
  footerTextColor: "#374151",
  headerLogoWhite: true,
  companyNameSize: 14,
  fontSize: 9,
  showLogo: true,
  showBorder: false,
  showRates: true,
  showWords: true,
  showSignature: true,
  showWatermark: true,
  watermarkSize: 42,
  showVornaFooter: true,
  showAdvanceColumn: true,
  showYearTotals: true,
  header: { showName: true },
  blocks: { showDateNumber: true },
  footer: {
    showAddress: true,
    showPhone: true,
    showWebsite: true,
    showSecondPhone: false,
    showLocalPhone: false,
    showEmail: false,
    showPostalCode: false,
    showNationalCode: false,
    showSocial: false,
    social: {} as SheetFrameOptions["footer"]["social"],
  },
} satisfies PayrollSlipOptions);

function deepFreeze<T>(value: T): T {
  if (value && typeof value === "object") {
    for (const inner of Object.values(value)) deepFreeze(inner);
    Object.freeze(value);
  }
  return value;
}

/** The saved options over the defaults, the header, blocks and footer merged key by key. */
export function withSlipDefaults(saved: unknown): PayrollSlipOptions {
  return withSheetDefaults(DEFAULT_PAYROLL_SLIP_OPTIONS, saved);
}

export interface SlipPaper {
  key: SlipPaperKey;
  label: string;
  /** The page box's paper. */
  sheet: SheetPaper;
  pageSizeCss: string;
  orientation: "portrait" | "landscape";
}

export type SlipPaperKey = "A5P" | "A5L";

export const SLIP_PAPERS: Readonly<Record<SlipPaperKey, SlipPaper>> = Object.freeze({
  A5P: Object.freeze({ key: "A5P", label: "A5 عمودی", sheet: "A5", pageSizeCss: "A5 portrait", orientation: "portrait" }),
  A5L: Object.freeze({ key: "A5L", label: "A5 افقی", sheet: "A5L", pageSizeCss: "A5 landscape", orientation: "landscape" }),
} satisfies Record<SlipPaperKey, SlipPaper>);

export const SLIP_PAPER_KEYS: readonly SlipPaperKey[] = Object.freeze(["A5P", "A5L"]);

export function getSlipPaper(key: string | null | undefined): SlipPaper {
  return key && Object.hasOwn(SLIP_PAPERS, key) ? SLIP_PAPERS[key as SlipPaperKey] : SLIP_PAPERS.A5P;
}

export type SlipSwitch = "showLogo" | "showBorder" | "showRates" | "showWords" | "showSignature" | "showWatermark" | "showVornaFooter";
export type YearSwitch = "showLogo" | "showBorder" | "showAdvanceColumn" | "showYearTotals" | "showWatermark" | "showVornaFooter";

const LABELS = {
  showLogo: "لوگوی شرکت در هدر",
  showBorder: "کادر دور برگه",
  showRates: "سطر نرخ‌های اعمال‌شده (بیمه و مالیات)",
  showWords: "مبلغ قابل پرداخت به حروف",
  showSignature: "جا امضای کارفرما و دریافت‌کننده",
  showWatermark: "واترمارک لوگو",
  showVornaFooter: "سطر «ساخته‌شده با ورنا فاکتور»",
  showAdvanceColumn: "ستون «مساعده این ماه»",
  showYearTotals: "سطر جمع‌ها و میانگین سال",
} as const;

export const SLIP_CHECK_FIELDS: readonly { key: SlipSwitch; label: string }[] = Object.freeze(
  (["showLogo", "showBorder", "showRates", "showWords", "showSignature", "showWatermark", "showVornaFooter"] as const).map((key) => ({
    key,
    label: LABELS[key],
  })),
);

export const YEAR_CHECK_FIELDS: readonly { key: YearSwitch; label: string }[] = Object.freeze(
  (["showLogo", "showBorder", "showAdvanceColumn", "showYearTotals", "showWatermark", "showVornaFooter"] as const).map((key) => ({
    key,
    label: LABELS[key],
  })),
);
