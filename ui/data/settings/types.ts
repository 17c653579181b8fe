// The settings object: everything the user configures, kept in "user-settings.json".
import type { DisplayOptions } from "./displayOptionsDefaults";

export interface BankAccount {
  /** Creation time in milliseconds, as text. */
  id: string;
  bankName: string;
  owner: string;
  card: string;
  account: string;
  iban: string;
}

export interface AutoBackupSettings {
  enabled: boolean;
  intervalMinutes: number;
  lastRun: string;
  lastStatus: string;
  path: string;
  lastError?: string;
}

/** Where the keys come from the store: every key with a default is always present. */
export interface UserSettingsDefaults {
  id: string;
  companyName: string;
  address: string;
  phone: string;
  /** Second business phone (the key is spelled with a lower-case p). */
  secondphone: string;
  localPhone: string;
  website: string;
  email: string;
  postalCode: string;
  nationalCode: string;
  whatsapp: string;
  instagram: string;
  telegram: string;
  bale: string;
  rubika: string;
  eita: string;
  defaultBankId: string;
  logoPath: string;
  stampPath: string;
  signaturePath: string;
  bankDetails: BankAccount[] | null;
  currency: string;
  locale: "fa" | "en" | "ar" | string;
  invoiceNumbering: number | string;
  invoiceNumberPrefix: string;
  templateId: string;
  useInvoiceSequence: boolean;
  showMascot: boolean;
  globalDisplayOptions: DisplayOptions;
  letterheadOptions: Record<string, unknown> | null;
  priceListOptions: Record<string, unknown> | null;
  dispatchLabelOptions: Record<string, unknown> | null;
  payrollSlipOptions: Record<string, unknown> | null;
  rentalPrintOptions: Record<string, unknown> | null;
  autoBackup: AutoBackupSettings;
}

/** Keys that exist only once written. */
export interface UserSettingsOptional {
  security?: Record<string, unknown>;
  payrollRates?: Record<string, unknown>;
  defaultUnit?: string;
  purchaseNumbering?: number;
  smsUsername?: string;
  /** Plain in memory; the file holds only its protected form. */
  smsPassword?: string;
  /** Plain in memory; the file holds only its protected form. */
  smsKey?: string;
  smsSender?: string;
  smsCompanyName?: string;
}

export type UserSettings = UserSettingsDefaults & UserSettingsOptional & Record<string, unknown>;
