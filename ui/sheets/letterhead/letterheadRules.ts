// The letterhead's rules: the stored options read back within their ranges, which panel
// controls the business's profile leaves disabled and why, the lines the sheet prints and the
// names its print and image take.
import { toLatinDigits } from "../../data/format";
import {
  BISMILLAH_TEXTS,
  DEFAULT_LETTERHEAD_OPTIONS,
  FOOTER_FIELD_SOURCE,
  type FooterFieldKey,
  getPaperMode,
  type LetterheadOptions,
  SOCIAL_KEYS,
  type SheetCompany,
  type SheetDesign,
  type SocialKey,
  withLetterheadDefaults,
} from "../../documents/sheet";
import type { ControlState, NumberRange } from "../panelRules";
import { LETTERHEAD_TEXTS as T } from "./texts";

type NumericOption = "companyNameSize" | "bismillahFontSize" | "subjectFontSize" | "bodyFontSize" | "bodyLineHeight" | "watermarkSize";

export const OPTION_RANGES: Readonly<Record<NumericOption, NumberRange>> = Object.freeze({
  companyNameSize: { min: 10, max: 24, step: 1 },
  bismillahFontSize: { min: 8, max: 20, step: 0.5 },
  subjectFontSize: { min: 8, max: 20, step: 0.5 },
  bodyFontSize: { min: 8, max: 24, step: 1 },
  bodyLineHeight: { min: 1.2, max: 3, step: 0.1 },
  watermarkSize: { min: 10, max: 100, step: 5 },
});

/** A value inside the range; anything that is not a finite number takes the fallback. */
export function clampToRange(value: unknown, range: NumberRange, fallback: number): number {
  const n = typeof value === "number" ? value : Number.NaN;
  if (!Number.isFinite(n)) return fallback;
  return Math.min(range.max, Math.max(range.min, n));
}

const COLOUR_KEYS = ["brandColor", "headerTextColor", "footerTextColor"] as const;

/** The stored options over the defaults, with every size inside its range and every colour a
 * text (a colour in another notation than "#rrggbb" is used as it is): a damaged settings file
 * draws the defaults rather than a broken sheet. */
export function readLetterheadOptions(saved: unknown): LetterheadOptions {
  const options = withLetterheadDefaults(saved);
  for (const key of Object.keys(OPTION_RANGES) as NumericOption[]) {
    options[key] = clampToRange(options[key], OPTION_RANGES[key], DEFAULT_LETTERHEAD_OPTIONS[key]);
  }
  for (const key of COLOUR_KEYS) {
    const value = options[key];
    if (typeof value !== "string" || value.trim() === "") options[key] = DEFAULT_LETTERHEAD_OPTIONS[key];
  }
  return options;
}

export function isFilled(value: unknown): boolean {
  return typeof value === "string" ? value.trim() !== "" : typeof value === "number";
}

export interface LetterheadPanelState {
  headerHint: string;
  showLogo: ControlState;
  showName: ControlState;
  headerLogoWhite: ControlState;
  /** Null when the design's header is white: the note shows instead of the colour presets. */
  headerColorPresets: readonly string[] | null;
  bismillahFontSize: ControlState;
  subject: ControlState;
  footerColorPresets: readonly string[] | null;
  footerFields: Readonly<Record<FooterFieldKey, ControlState>>;
  showSocial: ControlState;
  networks: Readonly<Record<SocialKey, ControlState>>;
  watermarkHint: string;
  showWatermark: ControlState;
  watermarkSize: ControlState;
}

const ENABLED: ControlState = Object.freeze({ disabled: false });
const EMPTY_FIELD: ControlState = Object.freeze({ disabled: true, hint: T.emptyInSettings });

export function letterheadPanelState(
  options: LetterheadOptions,
  company: SheetCompany,
  hasLogo: boolean,
  design: Pick<SheetDesign, "headerOnColor" | "footerOnColor">,
): LetterheadPanelState {
  const noLogo: ControlState = { disabled: true, hint: T.uploadLogo };
  const footerFields = Object.fromEntries(
    (Object.keys(FOOTER_FIELD_SOURCE) as FooterFieldKey[]).map((key) => [
      key,
      isFilled(company[FOOTER_FIELD_SOURCE[key]]) ? ENABLED : EMPTY_FIELD,
    ]),
  ) as Record<FooterFieldKey, ControlState>;
  const networks = Object.fromEntries(SOCIAL_KEYS.map((key) => [key, isFilled(company[key]) ? ENABLED : EMPTY_FIELD])) as Record<
    SocialKey,
    ControlState
  >;
  const anyNetwork = SOCIAL_KEYS.some((key) => isFilled(company[key]));
  return {
    headerHint: design.headerOnColor ? T.headerOnColorHint : T.headerOnWhiteHint,
    showLogo: hasLogo ? ENABLED : noLogo,
    showName: isFilled(company.companyName) ? ENABLED : EMPTY_FIELD,
    headerLogoWhite: !hasLogo ? noLogo : { disabled: false, hint: design.headerOnColor ? T.logoWhiteHint : T.logoWhiteOnWhiteHint },
    headerColorPresets: design.headerOnColor ? ["#FFFFFF", "#111827"] : null,
    bismillahFontSize: options.bismillah === "off" ? { disabled: true, hint: T.bismillahOffHint } : ENABLED,
    subject: options.blocks.showSubject ? ENABLED : { disabled: true, hint: T.subjectOffHint },
    footerColorPresets: design.footerOnColor ? null : ["#374151", "#111827", options.brandColor],
    footerFields,
    showSocial: anyNetwork ? { disabled: false, hint: T.socialHint } : EMPTY_FIELD,
    networks,
    watermarkHint: hasLogo ? T.watermarkHint : T.watermarkNoLogoHint,
    showWatermark: hasLogo ? ENABLED : { disabled: true },
    watermarkSize: hasLogo ? ENABLED : { disabled: true },
  };
}

/** The opening line the sheet prints, or null when it is off (or a choice this program does
 * not know). */
export function invocationText(bismillah: string): string | null {
  if (bismillah === "off") return null;
  return Object.hasOwn(BISMILLAH_TEXTS, bismillah) ? (BISMILLAH_TEXTS[bismillah] ?? null) : null;
}

/** The date as the letter keeps it: Latin digits, whatever the field wrote. */
export function letterDate(value: string): string {
  return toLatinDigits(value);
}

/** "letterhead-<paper key>": the print's document title and the image's name. */
export function letterheadFileStem(paperMode: string): string {
  return `letterhead-${getPaperMode(paperMode).key}`;
}

/** The size steps of the toolbar's size choice, largest first, each with the value the
 * editing command takes. */
export const FONT_SIZE_CHOICES: readonly { label: string; value: string }[] = Object.freeze([
  { label: T.fontSizeVeryLarge, value: "7" },
  { label: T.fontSizeLarge, value: "6" },
  { label: T.fontSizeHalfLarge, value: "5" },
  { label: T.fontSizeMedium, value: "3" },
  { label: T.fontSizeSmall, value: "2" },
  { label: T.fontSizeVerySmall, value: "1" },
]);

export type FormatCommand =
  | "undo"
  | "redo"
  | "bold"
  | "italic"
  | "underline"
  | "strikeThrough"
  | "justifyRight"
  | "justifyCenter"
  | "justifyLeft"
  | "justifyFull"
  | "insertUnorderedList"
  | "insertOrderedList"
  | "removeFormat";

export const DEFAULT_TEXT_COLOUR = "#111827";
export const DEFAULT_HIGHLIGHT = "#fef08a";

export type ToolbarControl =
  | { kind: "button"; command: FormatCommand; label: string }
  | { kind: "size"; label: string }
  | { kind: "colour"; command: "foreColor" | "hiliteColor"; label: string; initial: string };

/** The formatting toolbar's sixteen controls in their order. */
export const TOOLBAR_CONTROLS: readonly ToolbarControl[] = Object.freeze([
  { kind: "button", command: "undo", label: T.undo },
  { kind: "button", command: "redo", label: T.redo },
  { kind: "button", command: "bold", label: T.bold },
  { kind: "button", command: "italic", label: T.italic },
  { kind: "button", command: "underline", label: T.underline },
  { kind: "button", command: "strikeThrough", label: T.strikeThrough },
  { kind: "size", label: T.fontSize },
  { kind: "button", command: "justifyRight", label: T.justifyRight },
  { kind: "button", command: "justifyCenter", label: T.justifyCenter },
  { kind: "button", command: "justifyLeft", label: T.justifyLeft },
  { kind: "button", command: "justifyFull", label: T.justifyFull },
  { kind: "button", command: "insertUnorderedList", label: T.unorderedList },
  { kind: "button", command: "insertOrderedList", label: T.orderedList },
  { kind: "colour", command: "foreColor", label: T.foreColor, initial: DEFAULT_TEXT_COLOUR },
  { kind: "colour", command: "hiliteColor", label: T.hiliteColor, initial: DEFAULT_HIGHLIGHT },
  { kind: "button", command: "removeFormat", label: T.removeFormat },
]);

/** The plain text of a paste or a drop: only the transfer's text, with its line ends made one
 * kind; markup, images and files never reach the letter. */
export function plainTextOf(transfer: Pick<DataTransfer, "getData"> | null): string {
  if (!transfer) return "";
  return transfer.getData("text/plain").replace(/\r\n?/g, "\n");
}
