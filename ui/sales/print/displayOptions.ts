// The invoice print's 43 display options: what a key takes when the loaded record lacks it,
// which record an invoice starts from, and how a stored size reads as a slider number.
import type { DisplayOptions } from "../../data/settings/displayOptionsDefaults";

export type DisplayOptionKey = keyof DisplayOptions;
export type BooleanOptionKey = { [K in DisplayOptionKey]: DisplayOptions[K] extends boolean ? K : never }[DisplayOptionKey];
export type SizeOptionKey = Exclude<DisplayOptionKey, BooleanOptionKey>;

/** Whether each business image has been uploaded: their switches fall back to that. */
export interface UploadedImages {
  logo: boolean;
  signature: boolean;
  stamp: boolean;
}

/** The page's fallbacks. Several differ from a new settings file's defaults on purpose: an
 * older stored record lacks keys that were added later, and those print as they did before. */
export function displayOptionFallbacks(images: UploadedImages): DisplayOptions {
  return {
    showWatermark: true,
    watermarkSize: "50%",
    showLogo: images.logo,
    logoSize: "64",
    showSignature: images.signature,
    signatureSize: "32",
    showStamp: images.stamp,
    stampSize: "32",
    showInvoiceFull: false,
    showHeaderAllPages: true,
    showDueDate: true,
    showVornaFooter: true,
    showItemDescription: true,
    withItemUnit: true,
    showCurrency: false,
    showTotalQuantity: true,
    showPersianNumber: true,
    showInstallments: true,
    showCompanyPhone: true,
    showCompanySecondPhone: false,
    showCompanyLocalPhone: true,
    showCompanyWebsite: true,
    showCompanyEmail: true,
    showCompanyNCode: false,
    showCompanyPostalCode: true,
    showCompanyAddress: true,
    showSocial: false,
    showCompanyInstagram: false,
    showCompanyWhatsapp: false,
    showCompanyTelegram: false,
    showCompanyRubika: false,
    showCompanyBale: false,
    showCompanyEita: false,
    showCustomerNameFirstPage: true,
    showCustomerPhone: true,
    showCustomerAddress: false,
    showCustomerNCode: false,
    showCustomerPayments: false,
    showCustomerPaymentsDesc: false,
    showCustomerSignature: true,
    showPaymentStamp: true,
    showPaymentInfo: true,
    showNotes: true,
  };
}

export const DISPLAY_OPTION_KEYS: readonly DisplayOptionKey[] = Object.freeze(
  Object.keys(displayOptionFallbacks({ logo: false, signature: false, stamp: false })) as DisplayOptionKey[],
);

export const SIZE_OPTION_KEYS: readonly SizeOptionKey[] = Object.freeze(["watermarkSize", "logoSize", "signatureSize", "stampSize"]);

function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

function hasOwnRecord(value: unknown): value is Record<string, unknown> {
  return isRecord(value) && Object.keys(value).length > 0;
}

/** A stored value is taken only when it has the key's kind: a switch a boolean, a size a
 * number or text; anything else (a damaged record) takes the fallback. */
function acceptable(key: DisplayOptionKey, value: unknown): boolean {
  if ((SIZE_OPTION_KEYS as readonly string[]).includes(key)) {
    return (typeof value === "number" && Number.isFinite(value)) || typeof value === "string";
  }
  return typeof value === "boolean";
}

/** The invoice's own record when it has one, else the settings' defaults, else nothing; each
 * key then takes the record's value when present, else its fallback. */
export function resolveDisplayOptions(invoiceOptions: unknown, globalOptions: unknown, images: UploadedImages): DisplayOptions {
  const record = hasOwnRecord(invoiceOptions) ? invoiceOptions : isRecord(globalOptions) ? globalOptions : {};
  const resolved = displayOptionFallbacks(images) as unknown as Record<string, unknown>;
  for (const key of DISPLAY_OPTION_KEYS) {
    if (Object.hasOwn(record, key) && acceptable(key, record[key])) resolved[key] = record[key];
  }
  return resolved as unknown as DisplayOptions;
}

/** A size as a number: its digits, point and minus sign kept ("50%" reads 50), 0 when nothing
 * readable remains. */
export function sizeNumber(size: unknown): number {
  if (typeof size === "number") return Number.isFinite(size) ? size : 0;
  if (typeof size !== "string") return 0;
  const kept = size.replace(/[^0-9.-]/g, "");
  const n = Number.parseFloat(kept);
  return Number.isFinite(n) ? n : 0;
}

export { SIZE_RANGES, type SliderRange } from "../../documents/print/displaySwitches";
