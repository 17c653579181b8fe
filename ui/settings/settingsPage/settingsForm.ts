// The settings screen's form: taken once from the held settings over the defaults, written
// back as only the keys the screen edits, so keys that other screens own (automatic backup,
// payroll rates, the lock) are never written from a stale copy.
import { toLatinDigits } from "../../data/format/digits";
import { DEFAULT_USER_SETTINGS, type UserSettings } from "../../data/settings";
import { T } from "./texts";

export type SettingsForm = UserSettings;

/** Every key the three form tabs edit. */
export const EDITED_KEYS = Object.freeze([
  "companyName",
  "nationalCode",
  "postalCode",
  "address",
  "phone",
  "secondphone",
  "localPhone",
  "website",
  "email",
  "whatsapp",
  "instagram",
  "telegram",
  "bale",
  "rubika",
  "eita",
  "logoPath",
  "stampPath",
  "signaturePath",
  "useInvoiceSequence",
  "invoiceNumberPrefix",
  "invoiceNumbering",
  "defaultUnit",
  "currency",
  "locale",
  "showMascot",
  "bankDetails",
  "defaultBankId",
  "globalDisplayOptions",
] as const);

export type EditedKey = (typeof EDITED_KEYS)[number];

export const IMAGE_KEYS = Object.freeze(["logoPath", "stampPath", "signaturePath"] as const);
export type ImageKey = (typeof IMAGE_KEYS)[number];

function copy<T>(value: T): T {
  return value === undefined ? value : (structuredClone(value) as T);
}

/** The defaults with the stored settings laid over them, copied so edits never touch the held
 * object. */
export function initialForm(stored: UserSettings | null): SettingsForm {
  return copy({ ...DEFAULT_USER_SETTINGS, ...(stored ?? {}) }) as SettingsForm;
}

/** The batch a save writes: the edited keys only, with the start number as a whole number. */
export function formBatch(form: SettingsForm): Record<string, unknown> {
  const batch: Record<string, unknown> = {};
  for (const key of EDITED_KEYS) {
    if (key === "defaultUnit" && form.defaultUnit === undefined) continue;
    batch[key] = copy(form[key]);
  }
  batch.invoiceNumbering = startNumberOf(form.invoiceNumbering);
  batch.bankDetails = Array.isArray(form.bankDetails) ? form.bankDetails : [];
  return batch;
}

/** The keys of the form's batch whose values differ from the batch of `before` (the settings
 * as the form was taken or last saved): a save writes only those, so what another page saved
 * meanwhile under the other keys stays. */
export function changedBatch(before: SettingsForm, after: SettingsForm): Record<string, unknown> {
  const old = formBatch(before);
  const batch = formBatch(after);
  for (const key of Object.keys(batch)) {
    if (Object.hasOwn(old, key) && JSON.stringify(old[key]) === JSON.stringify(batch[key])) delete batch[key];
  }
  return batch;
}

/** Why a typed start number is refused (not a whole number of 1 or more, in any digit
 * script), or null when it is taken. An empty field is the unset start: 1. */
export function startNumberProblem(value: unknown): string | null {
  const text = toLatinDigits(String(value ?? "")).trim();
  if (text === "" || (/^\d{1,15}$/.test(text) && Number(text) >= 1)) return null;
  return T.startRefused;
}

/** The start number: max(1, the typed whole number), 1 when it is not a number. */
export function startNumberOf(value: unknown): number {
  const text = String(value ?? "")
    .replace(/[۰-۹]/g, (d) => String(d.charCodeAt(0) - 0x06f0))
    .replace(/[٠-٩]/g, (d) => String(d.charCodeAt(0) - 0x0660))
    .trim();
  const n = Number.parseInt(text, 10);
  return Number.isFinite(n) ? Math.max(1, n) : 1;
}

const pathOf = (value: unknown): string => (typeof value === "string" ? value : "");

/** The image files a successful save leaves unused: each stored image the form no longer
 * points to, and each file copied during this visit that the form does not keep. */
export function imagesToDelete(
  stored: Readonly<Record<ImageKey, string>>,
  form: SettingsForm,
  copiedThisVisit: readonly string[],
): string[] {
  const kept = new Set(IMAGE_KEYS.map((key) => pathOf(form[key])).filter(Boolean));
  const unused = new Set<string>();
  for (const key of IMAGE_KEYS) if (stored[key] && !kept.has(stored[key])) unused.add(stored[key]);
  for (const path of copiedThisVisit) if (path && !kept.has(path)) unused.add(path);
  return [...unused];
}

export function imagePaths(source: SettingsForm | UserSettings | null): Record<ImageKey, string> {
  return {
    logoPath: pathOf(source?.logoPath),
    stampPath: pathOf(source?.stampPath),
    signaturePath: pathOf(source?.signaturePath),
  };
}
