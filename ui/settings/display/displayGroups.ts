// The print tab's groups of display switches, their sliders and the business fields they need.
import {
  BUSINESS_FIELD,
  BUSINESS_SWITCHES,
  CUSTOMER_SWITCHES,
  type DisplaySizeKey,
  type DisplaySwitch,
  type DisplaySwitchGroup,
  type DisplaySwitchKey,
  IMAGE_SWITCHES,
  ITEM_TABLE_SWITCHES,
  LAYOUT_SWITCHES,
  SIZE_RANGES,
  SOCIAL_FIELD,
} from "../../documents/print/displaySwitches";

export type SizeKey = DisplaySizeKey;
export type SwitchKey = DisplaySwitchKey;

export const SIZE_KEYS: readonly SizeKey[] = Object.freeze(["logoSize", "stampSize", "signatureSize", "watermarkSize"]);

export interface SliderSpec {
  key: SizeKey;
  min: number;
  max: number;
  step: number;
  unit: string;
}

type ImageKey = "logoPath" | "stampPath" | "signaturePath";

export interface DisplayEntry {
  key: SwitchKey;
  label: string;
  hint?: string;
  /** The uploaded image the entry needs ("logoPath", ...), with the hint shown without it. */
  needsImage?: { key: ImageKey; hint: string };
  /** The business field the entry needs. */
  needsField?: string;
  slider?: SliderSpec;
  fullWidth?: boolean;
  /** Entries shown under this one while it is on. */
  children?: readonly DisplayEntry[];
}

export interface DisplayGroup {
  title: string;
  hint: string;
  entries: readonly DisplayEntry[];
  /** Every entry whose business field is empty is disabled. */
  business?: boolean;
}

export const EMPTY_FIELD_HINT = "در تب کسب و کار خالی است";

const NEEDED_IMAGE: Partial<Record<SwitchKey, { key: ImageKey; hint: string }>> = {
  showLogo: { key: "logoPath", hint: "لوگو را در تب کسب‌وکار بارگذاری کنید" },
  showSignature: { key: "signaturePath", hint: "امضا را در تب کسب‌وکار بارگذاری کنید" },
  showStamp: { key: "stampPath", hint: "مهر را در تب کسب‌وکار بارگذاری کنید" },
};

const entry = ({ key, label, hint, size, children }: DisplaySwitch): DisplayEntry => {
  const needsImage = NEEDED_IMAGE[key];
  const needsField = BUSINESS_FIELD[key] ?? SOCIAL_FIELD[key];
  return {
    key,
    label,
    ...(hint ? { hint } : {}),
    ...(needsImage ? { needsImage } : {}),
    ...(needsField ? { needsField } : {}),
    ...(size ? { slider: { key: size, ...SIZE_RANGES[size], unit: size === "watermarkSize" ? "%" : "px" } } : {}),
    // The social networks' list spans the group's width.
    ...(children ? { fullWidth: true, children: children.map(entry) } : {}),
  };
};

const group = ({ title, switches }: DisplaySwitchGroup, hint: string, business = false): DisplayGroup => ({
  title,
  hint,
  entries: switches.map(entry),
  ...(business ? { business } : {}),
});

export const DISPLAY_GROUPS: readonly DisplayGroup[] = Object.freeze([
  group(IMAGE_SWITCHES, "هر تصویر فقط وقتی روی برگه می‌آید که فایل آن بارگذاری شده باشد."),
  group(LAYOUT_SWITCHES, "نحوهٔ چیدمان برگه و پخش شدن سربرگ در صفحات بعدی."),
  group(ITEM_TABLE_SWITCHES, "ستون‌ها و توضیحات ردیف‌های اقلام."),
  group(CUSTOMER_SWITCHES, "مشخصاتی که در فاکتور وارد نشده باشند، روی برگه هم نمی‌آیند."),
  group(BUSINESS_SWITCHES, "هر مورد فقط وقتی روی برگه می‌آید که در تب کسب‌وکار پر شده باشد.", true),
]);
