// What a sheet hands its frame: the business fields of the settings, the displayable images
// and the page's own date, number and footer note.
import type { CompanyField, SocialKey } from "./vocabulary";

export type SheetCompany = Partial<Record<CompanyField | SocialKey | "companyName", string | null>>;

export interface SheetAssets {
  /** The logo as an address the page can show (already resolved from its stored path). */
  logo?: string | null;
}

export interface SheetMeta {
  date?: string | null;
  number?: string | number | null;
  hideNumber?: boolean;
  footerText?: string | null;
}
