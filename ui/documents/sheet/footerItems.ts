// Which contact items and social networks a sheet's footer prints, in their order: only the
// switched-on fields the business has filled in.
import { toPersianDigits } from "../../data/format";
import type { SheetFooterOptions } from "./sheetOptions";
import type { SheetCompany, SheetMeta } from "./sheetTypes";
import { SHEET_TEXTS } from "./texts";
import { FOOTER_FIELD_ORDER, FOOTER_FIELD_SOURCE, type FooterFieldKey, SOCIAL_KEYS, type SocialKey } from "./vocabulary";

export interface FooterItem {
  /** The footer switch it comes from; "footerText" for the page's own note (no icon). */
  key: FooterFieldKey | "footerText";
  text: string;
}

const PHONE_FIELDS: ReadonlySet<FooterFieldKey> = new Set(["showPhone", "showSecondPhone", "showLocalPhone"]);

const PREFIXES: Partial<Record<FooterFieldKey, string>> = {
  showPostalCode: SHEET_TEXTS.postalCodePrefix,
  showNationalCode: SHEET_TEXTS.nationalCodePrefix,
};

function filled(value: unknown): string {
  return typeof value === "string" ? value.trim() : typeof value === "number" ? String(value) : "";
}

export function footerContactItems(footer: SheetFooterOptions, company: SheetCompany, meta: SheetMeta = {}): FooterItem[] {
  const items: FooterItem[] = [];
  for (const key of FOOTER_FIELD_ORDER) {
    if (!footer[key]) continue;
    const value = filled(company[FOOTER_FIELD_SOURCE[key]]);
    if (!value) continue;
    const shown = PHONE_FIELDS.has(key) ? toPersianDigits(value) : value;
    items.push({ key, text: `${PREFIXES[key] ?? ""}${shown}` });
  }
  const note = filled(meta.footerText);
  if (note) items.push({ key: "footerText", text: note });
  return items;
}

/** The networks a sheet's footer shows: its social switch on, the network's own switch not
 * false, and a handle that is not blank. */
export function footerSocialKeys(footer: SheetFooterOptions, company: SheetCompany): SocialKey[] {
  if (!footer.showSocial) return [];
  return SOCIAL_KEYS.filter((key) => footer.social?.[key] !== false && filled(company[key]) !== "");
}

export function socialHandle(company: SheetCompany, key: SocialKey): string {
  return filled(company[key]);
}
