// The layout options of a sheet (the letterhead's defaults; the other sheets use the same keys
// with defaults of their own) and the merge of a stored set over the defaults.
import type { SocialKey, TextAlign } from "./vocabulary";

export interface SheetFooterOptions {
  showAddress: boolean;
  showPhone: boolean;
  showSecondPhone: boolean;
  showLocalPhone: boolean;
  showEmail: boolean;
  showWebsite: boolean;
  showPostalCode: boolean;
  showNationalCode: boolean;
  showSocial: boolean;
  social: Record<SocialKey, boolean>;
}

/** What the shared frame reads: the design, the colours, the header, the footer and the
 * page's decorations. */
export interface SheetFrameOptions {
  styleId: string;
  paperMode: string;
  brandColor: string;
  headerTextColor: string;
  footerTextColor: string;
  headerLogoWhite: boolean;
  companyNameSize: number;
  showLogo: boolean;
  showWatermark: boolean;
  watermarkSize: number;
  showVornaFooter: boolean;
  showBorder: boolean;
  header: { showName: boolean };
  footer: SheetFooterOptions;
  blocks: { showDateNumber: boolean };
}

export interface LetterheadOptions extends SheetFrameOptions {
  bismillah: string;
  bismillahFontSize: number;
  subjectAlign: Exclude<TextAlign, "justify">;
  subjectFontSize: number;
  bodyFontSize: number;
  bodyLineHeight: number;
  bodyAlign: TextAlign;
  blocks: { showDateNumber: boolean; showSubject: boolean; showSignatureLine: boolean };
}

export const DEFAULT_LETTERHEAD_OPTIONS: Readonly<LetterheadOptions> = deepFreeze({
  styleId: "classic",
  paperMode: "A5",
  brandColor: "#8E1F2F",
  headerTextColor: "#FFFFFF",
  footerTextColor: "#374151",
  headerLogoWhite: true,
  companyNameSize: 16,
  bismillah: "bismillah",
  bismillahFontSize: 10.5,
  subjectAlign: "center",
  subjectFontSize: 11,
  bodyFontSize: 12,
  bodyLineHeight: 1.9,
  bodyAlign: "justify",
  showLogo: true,
  showWatermark: true,
  watermarkSize: 45,
  showVornaFooter: true,
  showBorder: false,
  header: { showName: true },
  footer: {
    showAddress: true,
    showPhone: true,
    showSecondPhone: false,
    showLocalPhone: true,
    showEmail: true,
    showWebsite: true,
    showPostalCode: false,
    showNationalCode: false,
    showSocial: true,
    social: { whatsapp: true, instagram: true, telegram: true, rubika: true, bale: true, eita: true },
  },
  blocks: { showDateNumber: true, showSubject: true, showSignatureLine: true },
});

function deepFreeze<T>(value: T): T {
  if (value && typeof value === "object") {
    for (const inner of Object.values(value)) deepFreeze(inner);
    Object.freeze(value);
  }
  return value;
}

type PlainObject = Record<string, unknown>;

function isPlainObject(value: unknown): value is PlainObject {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

/** A stored section laid over its defaults one level deep; a stored section that is not an
 * object (a damaged file) leaves the defaults whole. */
function mergeSection<T extends object>(defaults: T, saved: unknown): T {
  return isPlainObject(saved) ? { ...defaults, ...saved } : { ...defaults };
}

/** A stored option set laid over the given defaults: the header, the footer, the footer's
 * networks and the blocks are merged one level deep, so keys added later keep their defaults;
 * a stored `templateId` is dropped. Nothing stored gives a copy of the defaults. */
export function withSheetDefaults<T extends SheetFrameOptions>(defaults: Readonly<T>, saved: unknown): T {
  const base = structuredClone(defaults) as T;
  if (!isPlainObject(saved)) return base;
  const { templateId: _dropped, header, footer, blocks, ...rest } = saved;
  const savedFooter = isPlainObject(footer) ? footer : undefined;
  return {
    ...base,
    ...rest,
    header: mergeSection(base.header, header),
    footer: {
      ...mergeSection(base.footer, savedFooter),
      social: mergeSection(base.footer.social, savedFooter?.social),
    },
    blocks: mergeSection(base.blocks, blocks),
  } as T;
}

export function withLetterheadDefaults(saved: unknown): LetterheadOptions {
  return withSheetDefaults(DEFAULT_LETTERHEAD_OPTIONS, saved);
}
