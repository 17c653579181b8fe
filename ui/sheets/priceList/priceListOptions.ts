// The price list's layout options, their ranges and the merge of a stored set over the
import type { NumberRange } from "../panelRules";
// defaults (the header and validity sections key by key).

export type ValidityHours = 24 | 48 | 72;

export const VALIDITY_HOURS: readonly ValidityHours[] = Object.freeze([24, 48, 72] as const);

export interface PriceListHeaderOptions {
  showName: boolean;
  showPhone: boolean;
  showAddress: boolean;
  showWebsite: boolean;
}

export interface PriceListValidityOptions {
  enabled: boolean;
  hours: ValidityHours;
  fontSize: number;
}

export interface PriceListOptions {
  brandColor: string;
  /** Null: the settings' currency. */
  currency: string | null;
  headerTextColor: string;
  headerLogoWhite: boolean;
  companyNameSize: number;
  fontSize: number;
  rowMinHeight: number;
  twoColumns: boolean;
  showDate: boolean;
  showBorder: boolean;
  validity: PriceListValidityOptions;
  header: PriceListHeaderOptions;
  showLogo: boolean;
  showWatermark: boolean;
  watermarkSize: number;
  showVornaFooter: boolean;
}

/** The ranges the options panel offers; a stored number outside is brought inside. */
export const PRICE_LIST_RANGES = Object.freeze({
  companyNameSize: { min: 12, max: 26, step: 1 },
  fontSize: { min: 7, max: 16, step: 0.5 },
  rowMinHeight: { min: 5, max: 12, step: 0.5 },
  validityFontSize: { min: 8, max: 18, step: 0.5 },
  watermarkSize: { min: 10, max: 100, step: 5 },
} satisfies Record<string, NumberRange>);

export const BRAND_SWATCHES: readonly string[] = Object.freeze(["#8E1F2F", "#1E3A8A", "#065F46"]);
export const HEADER_TEXT_SWATCHES: readonly string[] = Object.freeze(["#FFFFFF", "#111827"]);

export const DEFAULT_PRICE_LIST_OPTIONS: Readonly<PriceListOptions> = deepFreeze({
  brandColor: "#8E1F2F",
  currency: null,
  headerTextColor: "#FFFFFF",
  headerLogoWhite: true,
  companyNameSize: 18,
  fontSize: 10,
  rowMinHeight: 6.5,
  twoColumns: true,
  showDate: true,
  showBorder: false,
  validity: { enabled: true, hours: 48, fontSize: 11 },
  header: { showName: true, showPhone: true, showAddress: true, showWebsite: true },
  showLogo: true,
  showWatermark: true,
  watermarkSize: 45,
  showVornaFooter: true,
} satisfies PriceListOptions);

function deepFreeze<T>(value: T): T {
  if (value && typeof value === "object") {
    for (const inner of Object.values(value)) deepFreeze(inner);
    Object.freeze(value);
  }
  return value;
}

const isRecord = (value: unknown): value is Record<string, unknown> => typeof value === "object" && value !== null && !Array.isArray(value);

function flag(saved: unknown, fallback: boolean): boolean {
  return typeof saved === "boolean" ? saved : fallback;
}

function colour(saved: unknown, fallback: string): string {
  return typeof saved === "string" && saved.trim() !== "" ? saved : fallback;
}

/** A stored number inside its range; anything else (text, NaN) keeps the default, so a hand-
 * edited settings file can never make the capacity a NaN. */
function measure(saved: unknown, fallback: number, range: NumberRange): number {
  if (typeof saved !== "number" || !Number.isFinite(saved)) return fallback;
  return Math.min(Math.max(saved, range.min), range.max);
}

function hoursOf(saved: unknown, fallback: ValidityHours): ValidityHours {
  return VALIDITY_HOURS.find((h) => h === saved) ?? fallback;
}

/** The stored options over the defaults: without a stored set a fresh copy of the defaults;
 * `header` and `validity` merged key by key, so keys added later keep their defaults. A value
 * of the wrong kind keeps its default. */
export function withPriceListDefaults(saved: unknown): PriceListOptions {
  const d = DEFAULT_PRICE_LIST_OPTIONS;
  const s = isRecord(saved) ? saved : {};
  const header = isRecord(s.header) ? s.header : {};
  const validity = isRecord(s.validity) ? s.validity : {};
  const R = PRICE_LIST_RANGES;
  return {
    brandColor: colour(s.brandColor, d.brandColor),
    currency: typeof s.currency === "string" && s.currency !== "" ? s.currency : null,
    headerTextColor: colour(s.headerTextColor, d.headerTextColor),
    headerLogoWhite: flag(s.headerLogoWhite, d.headerLogoWhite),
    companyNameSize: measure(s.companyNameSize, d.companyNameSize, R.companyNameSize),
    fontSize: measure(s.fontSize, d.fontSize, R.fontSize),
    rowMinHeight: measure(s.rowMinHeight, d.rowMinHeight, R.rowMinHeight),
    twoColumns: flag(s.twoColumns, d.twoColumns),
    showDate: flag(s.showDate, d.showDate),
    showBorder: flag(s.showBorder, d.showBorder),
    validity: {
      enabled: flag(validity.enabled, d.validity.enabled),
      hours: hoursOf(validity.hours, d.validity.hours),
      fontSize: measure(validity.fontSize, d.validity.fontSize, R.validityFontSize),
    },
    header: {
      showName: flag(header.showName, d.header.showName),
      showPhone: flag(header.showPhone, d.header.showPhone),
      showAddress: flag(header.showAddress, d.header.showAddress),
      showWebsite: flag(header.showWebsite, d.header.showWebsite),
    },
    showLogo: flag(s.showLogo, d.showLogo),
    showWatermark: flag(s.showWatermark, d.showWatermark),
    watermarkSize: measure(s.watermarkSize, d.watermarkSize, R.watermarkSize),
    showVornaFooter: flag(s.showVornaFooter, d.showVornaFooter),
  };
}

/** The list's currency: its own choice, else the settings' currency, else "IRT". */
export function listCurrency(options: Pick<PriceListOptions, "currency">, settingsCurrency: unknown): string {
  if (options.currency) return options.currency;
  return typeof settingsCurrency === "string" && settingsCurrency !== "" ? settingsCurrency : "IRT";
}
