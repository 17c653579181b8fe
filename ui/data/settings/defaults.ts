// The defaults handed to the store service when a store file is opened.
import { DEFAULT_DISPLAY_OPTIONS } from "./displayOptionsDefaults";
import type { UserSettingsDefaults } from "./types";

function deepFreeze<T>(value: T): T {
  if (value && typeof value === "object") {
    for (const inner of Object.values(value)) deepFreeze(inner);
    Object.freeze(value);
  }
  return value;
}

export const DEFAULT_USER_SETTINGS: Readonly<UserSettingsDefaults> = deepFreeze({
  id: "",
  companyName: "",
  address: "",
  phone: "",
  secondphone: "",
  localPhone: "",
  website: "",
  email: "",
  postalCode: "",
  nationalCode: "",
  whatsapp: "",
  instagram: "",
  telegram: "",
  bale: "",
  rubika: "",
  eita: "",
  defaultBankId: "",
  logoPath: "",
  stampPath: "",
  signaturePath: "",
  bankDetails: null,
  currency: "IRR",
  locale: "fa",
  invoiceNumbering: "",
  invoiceNumberPrefix: "",
  templateId: "default",
  useInvoiceSequence: true,
  showMascot: true,
  globalDisplayOptions: { ...DEFAULT_DISPLAY_OPTIONS },
  letterheadOptions: null,
  priceListOptions: null,
  dispatchLabelOptions: null,
  payrollSlipOptions: null,
  rentalPrintOptions: null,
  autoBackup: { enabled: false, intervalMinutes: 15, lastRun: "", lastStatus: "", path: "" },
});

/** The store name of the settings file ("user-settings.json"). */
export const USER_SETTINGS_STORE = "user-settings";

/** The default object of each store: the settings, and the legacy item and note files. */
export const inMemoryStores: Readonly<Record<string, Readonly<Record<string, unknown>>>> = deepFreeze({
  [USER_SETTINGS_STORE]: DEFAULT_USER_SETTINGS as unknown as Record<string, unknown>,
  items: { list: [] },
  notes: { list: [] },
});
