// The dispatch label's layout options with their defaults and the merge of a stored set, its
// papers, modes, layouts, handling warnings and freight kinds.
import type { SheetPaper } from "../../documents/print/paperSizes";
import { LABEL_STYLES, type SheetFrameOptions, withSheetDefaults } from "../../documents/sheet";
import { LABEL_TEXTS as T } from "./texts";

export type LabelMode = "label" | "note";
export type LabelLayout = "split" | "stacked";
export type HandlingPreset = "fragile" | "careful" | "this-side-up" | "keep-dry" | "do-not-drop" | "custom";
export type Freight = "postpaid" | "prepaid";
export type LabelPaperKey = "A5P" | "A5L";

export interface LabelParty {
  name: string;
  phone: string;
  address: string;
  nationalCode: string;
}

export interface LabelSender extends LabelParty {
  website: string;
}

export interface LabelHandling {
  enabled: boolean;
  preset: string;
  custom: string;
  bold: boolean;
  fontSize: number;
}

export interface DispatchLabelOptions extends SheetFrameOptions {
  mode: string;
  layout: string;
  partyFontSize: number;
  fontSize: number;
  rowMinHeight: number;
  showParcel: boolean;
  handling: LabelHandling;
  sender: LabelSender;
}

function deepFreeze<T>(value: T): T {
  if (value && typeof value === "object") {
    for (const inner of Object.values(value)) deepFreeze(inner);
    Object.freeze(value);
  }
  return value;
}

export const EMPTY_SENDER: Readonly<LabelSender> = Object.freeze({ name: "", phone: "", address: "", nationalCode: "", website: "" });

export const DEFAULT_DISPATCH_LABEL_OPTIONS: Readonly<DispatchLabelOptions> = deepFreeze({
  styleId: "classic",
  paperMode: "A5L",
  mode: "label",
  layout: "split",
  brandColor: "#8E1F2F",
  headerTextColor: "#FFFFFF",
  footerTextColor: "#374151",
  headerLogoWhite: true,
  companyNameSize: 16,
  partyFontSize: 12,
  fontSize: 9.5,
  rowMinHeight: 6,
  showLogo: true,
  showWatermark: true,
  watermarkSize: 45,
  showVornaFooter: true,
  showBorder: false,
  showParcel: true,
  handling: { enabled: true, preset: "fragile", custom: "", bold: true, fontSize: 25 },
  header: { showName: true },
  blocks: { showDateNumber: true },
  footer: {
    showAddress: true,
    showPhone: true,
    showWebsite: true,
    showSecondPhone: false,
    showLocalPhone: false,
    showEmail: false,
    showPostalCode: false,
    showNationalCode: false,
    showSocial: false,
    social: {} as SheetFrameOptions["footer"]["social"],
  },
  sender: { ...EMPTY_SENDER },
} satisfies DispatchLabelOptions);

type PlainObject = Record<string, unknown>;
const isPlainObject = (value: unknown): value is PlainObject => typeof value === "object" && value !== null && !Array.isArray(value);

/** The stored options over the defaults: the header, blocks, footer, handling and sender each
 * merged key by key; nothing stored gives a copy of the defaults. */
export function withDispatchLabelDefaults(saved: unknown): DispatchLabelOptions {
  const merged = withSheetDefaults(DEFAULT_DISPATCH_LABEL_OPTIONS, saved);
  const stored = isPlainObject(saved) ? saved : {};
  return {
    ...merged,
    handling: { ...DEFAULT_DISPATCH_LABEL_OPTIONS.handling, ...(isPlainObject(stored.handling) ? stored.handling : {}) },
    sender: { ...DEFAULT_DISPATCH_LABEL_OPTIONS.sender, ...(isPlainObject(stored.sender) ? stored.sender : {}) },
  };
}

/** True when a stored option set holds a sender name or address of its own. */
export function hasSavedSender(saved: unknown): boolean {
  if (!isPlainObject(saved) || !isPlainObject(saved.sender)) return false;
  const { name, address } = saved.sender;
  return (typeof name === "string" && name.trim() !== "") || (typeof address === "string" && address.trim() !== "");
}

/** The sender the business settings give: name, phone, address, national code and website. */
export function senderFromSettings(settings: Partial<Record<string, unknown>> | null | undefined): LabelSender {
  const text = (key: string) => {
    const value = settings?.[key];
    return typeof value === "string" || typeof value === "number" ? String(value) : "";
  };
  return {
    name: text("companyName"),
    phone: text("phone"),
    address: text("address"),
    nationalCode: text("nationalCode"),
    website: text("website"),
  };
}

export interface LabelPaper {
  key: LabelPaperKey;
  label: string;
  /** The page box's paper. */
  sheet: SheetPaper;
  widthMm: number;
  heightMm: number;
  pageSizeCss: string;
  orientation: "portrait" | "landscape";
}

export const LABEL_PAPER_KEYS: readonly LabelPaperKey[] = Object.freeze(["A5P", "A5L"]);

export const LABEL_PAPERS: Readonly<Record<LabelPaperKey, Readonly<LabelPaper>>> = deepFreeze({
  A5P: { key: "A5P", label: T.paperA5P, sheet: "A5", widthMm: 148, heightMm: 210, pageSizeCss: "A5 portrait", orientation: "portrait" },
  A5L: { key: "A5L", label: T.paperA5L, sheet: "A5L", widthMm: 210, heightMm: 148, pageSizeCss: "A5 landscape", orientation: "landscape" },
} satisfies Record<LabelPaperKey, LabelPaper>);

/** The paper of a key; any other key reads as A5 portrait. */
export function getLabelPaper(key: unknown): Readonly<LabelPaper> {
  return typeof key === "string" && Object.hasOwn(LABEL_PAPERS, key) ? LABEL_PAPERS[key as LabelPaperKey] : LABEL_PAPERS.A5P;
}

export const labelModeOf = (mode: unknown): LabelMode => (mode === "note" ? "note" : "label");

/** The layout in force: side by side on A5 landscape whatever the option says. */
export function effectiveLayout(options: Pick<DispatchLabelOptions, "paperMode" | "layout">): LabelLayout {
  if (getLabelPaper(options.paperMode).key === "A5L") return "split";
  return options.layout === "stacked" ? "stacked" : "split";
}

/** The design the sheet draws: an id the labels do not know draws the plain one. */
export const labelDesignId = (styleId: string): string => (Object.hasOwn(LABEL_STYLES, styleId) ? styleId : "none");

export const MODE_CHOICES: readonly { value: LabelMode; label: string }[] = Object.freeze([
  { value: "label", label: T.modeLabel },
  { value: "note", label: T.modeNote },
]);

export const LAYOUT_CHOICES: readonly { value: LabelLayout; label: string }[] = Object.freeze([
  { value: "split", label: T.layoutSplit },
  { value: "stacked", label: T.layoutStacked },
]);

export const HANDLING_PRESETS: readonly { value: HandlingPreset; label: string }[] = Object.freeze([
  { value: "fragile", label: "شکستنی - با احتیاط حمل شود" },
  { value: "careful", label: "با احتیاط حمل شود" },
  { value: "this-side-up", label: "این طرف را بالا نگه دارید" },
  { value: "keep-dry", label: "از رطوبت محافظت شود" },
  { value: "do-not-drop", label: "پرت نکنید" },
  { value: "custom", label: "متن دلخواه…" },
]);

/** The warning printed on the parcel: the trimmed custom text, else the preset's label (empty
 * for a preset this list does not know). */
export function warningText(handling: Pick<LabelHandling, "preset" | "custom">): string {
  if (handling.preset === "custom") return (handling.custom ?? "").trim();
  return HANDLING_PRESETS.find((p) => p.value === handling.preset && p.value !== "custom")?.label ?? "";
}

export const FREIGHT_CHOICES: readonly { value: Freight; label: string }[] = Object.freeze([
  { value: "postpaid", label: "پس کرایه" },
  { value: "prepaid", label: "نقدی" },
]);

export const freightLabel = (freight: string): string => FREIGHT_CHOICES.find((f) => f.value === freight)?.label ?? "";
