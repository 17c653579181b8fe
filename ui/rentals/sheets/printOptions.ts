// The layout options the contract and receipt sheets share (one settings entry for both), their
// one paper, the switches each sheet offers and the names of the exported files.
import { toLatinDigits } from "../../data/format/digits";
import { type SheetFrameOptions, withSheetDefaults } from "../../documents/sheet";

export interface RentalPrintOptions extends SheetFrameOptions {
  fontSize: number;
  showSchedule: boolean;
  showDeposit: boolean;
  showTerms: boolean;
  showWords: boolean;
  showSignature: boolean;
  showContractBox: boolean;
  showRemaining: boolean;
}

export const RENTAL_SETTINGS_KEY = "rentalPrintOptions";
export const FONT_MIN = 7;
export const FONT_MAX = 13;
export const FONT_STEP = 0.5;

function deepFreeze<T>(value: T): T {
  if (value && typeof value === "object") {
    for (const inner of Object.values(value)) deepFreeze(inner);
    Object.freeze(value);
  }
  return value;
}

export const DEFAULT_RENTAL_PRINT_OPTIONS: Readonly<RentalPrintOptions> = deepFreeze({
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
  showSchedule: true,
  showDeposit: true,
  showTerms: true,
  showWords: true,
  showSignature: true,
  showContractBox: true,
  showRemaining: true,
  showWatermark: true,
  watermarkSize: 42,
  showVornaFooter: true,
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
} satisfies RentalPrintOptions);

/** The font size on the slider's steps inside its range; anything unreadable is the default. */
export function clampFontSize(value: unknown): number {
  const n = Number(value);
  if (value === null || value === "" || !Number.isFinite(n)) return DEFAULT_RENTAL_PRINT_OPTIONS.fontSize;
  return Math.min(FONT_MAX, Math.max(FONT_MIN, Math.round(n / FONT_STEP) * FONT_STEP));
}

/** The saved options over the defaults key by key, the header, blocks and footer one level
 * deeper. A saved font size outside the slider's range is brought into it, so a hand-edited
 * entry never prints an unreadable or page-breaking body. */
export function withRentalPrintDefaults(saved: unknown): RentalPrintOptions {
  const merged = withSheetDefaults(DEFAULT_RENTAL_PRINT_OPTIONS, saved);
  return { ...merged, fontSize: clampFontSize(merged.fontSize) };
}

/** The only paper of both sheets; any other key falls back to it. */
export const RENTAL_PAPER = Object.freeze({
  key: "A5P",
  label: "A5 عمودی",
  sheet: "A5",
  pageSizeCss: "A5 portrait",
  orientation: "portrait",
} as const);

export type RentalSheetKind = "contract" | "receipt";

export type RentalSwitch =
  | "showLogo"
  | "showBorder"
  | "showSchedule"
  | "showDeposit"
  | "showTerms"
  | "showWords"
  | "showSignature"
  | "showContractBox"
  | "showRemaining"
  | "showWatermark"
  | "showVornaFooter";

const SIGNATURE = "جا امضای موجر و مستأجر";
const CREDIT = "سطر «ساخته‌شده با ورنا فاکتور»";

export const RENTAL_SWITCHES: Readonly<Record<RentalSheetKind, readonly { key: RentalSwitch; label: string }[]>> = deepFreeze({
  contract: [
    { key: "showLogo", label: "لوگوی شرکت در هدر" },
    { key: "showBorder", label: "کادر دور برگه" },
    { key: "showSchedule", label: "جدول سررسیدهای اجاره" },
    { key: "showDeposit", label: "سطر بیعانه" },
    { key: "showTerms", label: "سطر یادداشتِ قرارداد" },
    { key: "showWords", label: "جمع اجاره به حروف" },
    { key: "showSignature", label: SIGNATURE },
    { key: "showWatermark", label: "واترمارک لوگو" },
    { key: "showVornaFooter", label: CREDIT },
  ],
  receipt: [
    { key: "showLogo", label: "لوگوی شرکت در هدر" },
    { key: "showBorder", label: "کادر دور برگه" },
    { key: "showContractBox", label: "کادر مشخصات قرارداد" },
    { key: "showWords", label: "مبلغ به حروف" },
    { key: "showRemaining", label: "ماندهٔ قرارداد پس از این رسید" },
    { key: "showSignature", label: SIGNATURE },
    { key: "showWatermark", label: "واترمارک لوگو" },
    { key: "showVornaFooter", label: CREDIT },
  ],
});

export const RENTAL_FILE_PREFIXES: Readonly<Record<RentalSheetKind, string>> = Object.freeze({
  contract: "rental-contract",
  receipt: "rent-receipt",
});

/** Every run of characters other than Latin letters, digits, ".", "_" and "-" becomes "-".
 * Persian and Arabic digits are read as Latin ones first, so "۱۴۰۳-۰۰۷" and "1403-007" name the
 * same file instead of every Persian-numbered contract collapsing to dashes. */
export const cleanFilePart = (text: string): string => toLatinDigits(text).replace(/[^A-Za-z0-9._-]+/g, "-");

/** The paper key, the contract number (or "draft") and, for a receipt, its due date when it
 * has one. */
export function rentalFileSuffix(contractNumber: string | null | undefined, receiptDueDate?: string | null): string {
  const parts = [RENTAL_PAPER.key, contractNumber?.trim() ? contractNumber : "draft"];
  if (receiptDueDate?.trim()) parts.push(receiptDueDate);
  return parts.map((p) => cleanFilePart(p)).join("-");
}
