// Which switches of the options sheet can be used: a switch whose content is missing (no file
// uploaded, an empty business field, a field the invoice lacks) is off limits, with a hint.
import { BUSINESS_FIELD, SOCIAL_FIELD } from "../../documents/print/displaySwitches";
import type { BooleanOptionKey } from "./displayOptions";
import type { UploadedImages } from "./displayOptions";
import { OPTIONS_SHEET_TEXTS } from "./texts";

export interface AvailabilityFacts {
  images: UploadedImages;
  business: Readonly<Record<string, unknown>> | null;
  invoice: {
    dueDate?: unknown;
    isInstallment?: unknown;
    customer?: Readonly<Record<string, unknown>> | null;
  } | null;
}

const CUSTOMER_FIELD: Partial<Record<BooleanOptionKey, string>> = {
  showCustomerPhone: "phone",
  showCustomerAddress: "address",
  showCustomerNCode: "nationalCode",
};

const filled = (value: unknown) =>
  (typeof value === "string" && value.trim() !== "") || (typeof value === "number" && Number.isFinite(value));

/** The hint of a switch that cannot be used, or null when it can. */
export function unavailableHint(key: BooleanOptionKey, facts: AvailabilityFacts): string | null {
  if (key === "showLogo") return facts.images.logo ? null : OPTIONS_SHEET_TEXTS.noLogo;
  if (key === "showSignature") return facts.images.signature ? null : OPTIONS_SHEET_TEXTS.noSignature;
  if (key === "showStamp") return facts.images.stamp ? null : OPTIONS_SHEET_TEXTS.noStamp;
  if (key === "showDueDate") return filled(facts.invoice?.dueDate) ? null : OPTIONS_SHEET_TEXTS.noDueDate;
  if (key === "showInstallments") return facts.invoice?.isInstallment === true ? null : OPTIONS_SHEET_TEXTS.notInstalment;
  const business = BUSINESS_FIELD[key];
  if (business) return filled(facts.business?.[business]) ? null : OPTIONS_SHEET_TEXTS.businessEmpty;
  const social = SOCIAL_FIELD[key];
  if (social) return filled(facts.business?.[social]) ? null : OPTIONS_SHEET_TEXTS.socialEmpty;
  const customer = CUSTOMER_FIELD[key];
  if (customer) return filled(facts.invoice?.customer?.[customer]) ? null : OPTIONS_SHEET_TEXTS.customerMissing;
  return null;
}
