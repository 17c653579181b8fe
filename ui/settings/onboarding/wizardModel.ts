// The first-run wizard's rules: the form's starting values, the steps and their states, the
// start number, and the settings object that finishing writes.
import { toLatinDigits, toPersianDigits } from "../../data/format/digits";
import { type BankAccount, DEFAULT_USER_SETTINGS } from "../../data/settings";
import { validateCompanyName } from "../fields";

export interface WizardBackup {
  enabled: boolean;
  path: string;
  intervalMinutes: number;
  lastRun: string | null;
  lastStatus: string | null;
  lastError?: string;
}

export interface WizardFields {
  companyName: string;
  address: string;
  phone: string;
  localPhone: string;
  website: string;
  email: string;
  nationalCode: string;
  postalCode: string;
  logoPath: string;
  stampPath: string;
  signaturePath: string;
  bankDetails: BankAccount[];
  defaultBankId: string;
  currency: string;
  locale: string;
  invoiceNumbering: number;
  invoiceNumberPrefix: string;
  autoBackup: WizardBackup;
}

/** The form: the wizard's fields, and every other key the stored settings brought along. */
export type WizardForm = WizardFields & Record<string, unknown>;

export function startingForm(): WizardForm {
  return {
    companyName: "",
    address: "",
    phone: "",
    localPhone: "",
    website: "",
    email: "",
    nationalCode: "",
    postalCode: "",
    logoPath: "",
    stampPath: "",
    signaturePath: "",
    bankDetails: [],
    defaultBankId: "",
    currency: "IRT",
    locale: "fa",
    invoiceNumbering: 1,
    invoiceNumberPrefix: "",
    autoBackup: { enabled: true, path: "", intervalMinutes: 15, lastRun: null, lastStatus: null },
  };
}

const text = (value: unknown, fallback: string) => (typeof value === "string" ? value : fallback);

/** The starting values with every stored key laid over them; a stored value of the wrong kind
 * keeps the starting value of its field, and automatic backup is switched on. */
export function formFromStored(stored: Record<string, unknown> | null | undefined): WizardForm {
  const start = startingForm();
  if (!stored) return start;
  const form: WizardForm = { ...start, ...stored };
  for (const key of ["companyName", "address", "phone", "localPhone", "website", "email", "nationalCode", "postalCode"] as const) {
    form[key] = text(stored[key], start[key]);
  }
  for (const key of ["logoPath", "stampPath", "signaturePath", "defaultBankId", "invoiceNumberPrefix"] as const) {
    form[key] = text(stored[key], start[key]);
  }
  form.currency = text(stored.currency, "") || start.currency;
  form.locale = text(stored.locale, "") || start.locale;
  form.bankDetails = Array.isArray(stored.bankDetails) ? (stored.bankDetails as BankAccount[]) : [];
  form.invoiceNumbering = startNumberOf(stored.invoiceNumbering);
  const backup = stored.autoBackup && typeof stored.autoBackup === "object" ? (stored.autoBackup as Partial<WizardBackup>) : {};
  form.autoBackup = {
    ...start.autoBackup,
    ...backup,
    enabled: true,
    path: text(backup.path, ""),
    intervalMinutes: Number(backup.intervalMinutes) > 0 ? Number(backup.intervalMinutes) : start.autoBackup.intervalMinutes,
  };
  return form;
}

/** The start number of a typed text or a stored value: its whole number, at least 1 (text that
 * is no number, 0 and negative numbers give 1). */
export function startNumberOf(value: unknown): number {
  const n = Math.trunc(Number.parseInt(toLatinDigits(String(value ?? "")).trim(), 10));
  return Number.isFinite(n) ? Math.max(1, n) : 1;
}

/** The first invoice number: the prefix and the start number padded to five digits. */
export function numberPreview(prefix: string, start: number): string {
  return `${prefix}${toPersianDigits(String(start).padStart(5, "0"))}`;
}

export type StepId = 1 | 2 | 3 | 4 | 5 | 6 | 7;
export const STEP_IDS: readonly StepId[] = [1, 2, 3, 4, 5, 6, 7];
export const STEP_COUNT = 7;
export type StepKind = "choice" | "required" | "optional";

export const STEP_KINDS: Readonly<Record<StepId, StepKind>> = {
  1: "choice",
  2: "required",
  3: "optional",
  4: "optional",
  5: "optional",
  6: "required",
  7: "required",
};

export interface Progress {
  visited: ReadonlySet<StepId>;
  skipped: ReadonlySet<StepId>;
}

/** The done-test of each step. */
export function isStepDone(step: StepId, form: WizardForm, progress: Progress): boolean {
  switch (step) {
    case 1:
      return progress.visited.has(1);
    case 2:
      return validateCompanyName(form.companyName).valid;
    case 3:
      return Boolean(form.logoPath || form.stampPath || form.signaturePath);
    case 4:
      return form.bankDetails.length > 0;
    case 5:
      return Boolean(form.currency && form.locale && form.invoiceNumbering >= 1);
    case 6:
      return Boolean(form.autoBackup.enabled && form.autoBackup.path);
    case 7:
      return false;
  }
}

export type StepState = "current" | "done" | "skipped" | "error" | "upcoming";

export function stepState(step: StepId, current: StepId, form: WizardForm, progress: Progress): StepState {
  if (step === current) return "current";
  if (isStepDone(step, form, progress)) return "done";
  if (progress.skipped.has(step)) return "skipped";
  if ((step === 2 || step === 6) && progress.visited.has(step)) return "error";
  return "upcoming";
}

/** The first required step that keeps the wizard from finishing, or null. */
export function blockingStep(form: WizardForm, progress: Progress): 2 | 6 | null {
  if (!isStepDone(2, form, progress)) return 2;
  if (!isStepDone(6, form, progress)) return 6;
  return null;
}

/** The bar's share: (current - 1) / 6. */
export const progressShare = (current: StepId) => (current - 1) / (STEP_COUNT - 1);

/** The accounts after an edit; a default that no longer names an account is cleared. */
export function keepDefaultBank(accounts: BankAccount[], defaultBankId: string): { bankDetails: BankAccount[]; defaultBankId: string } {
  return { bankDetails: accounts, defaultBankId: accounts.some((a) => a.id === defaultBankId) ? defaultBankId : "" };
}

/** The settings object that finishing writes in one batch: the defaults, a new id, then the
 * form with its name trimmed and automatic backup on. The application lock is never part of it:
 * a batch must not write over a lock set up meanwhile. */
export function finishedSettings(form: WizardForm, id: string): Record<string, unknown> {
  const { security: _security, ...fields } = form;
  const storedId = typeof form.id === "string" && form.id !== "" ? form.id : null;
  return {
    ...structuredClone(DEFAULT_USER_SETTINGS),
    ...fields,
    // The stored settings carry the default empty id: it must not cover the new one.
    id: storedId ?? id,
    companyName: form.companyName.trim(),
    invoiceNumbering: startNumberOf(form.invoiceNumbering),
    autoBackup: { ...form.autoBackup, enabled: true },
  };
}
