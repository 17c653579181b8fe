// The options sheet's six groups in order: each switch's label, optional hint, and the size
// slider shown under it while it is on.
import {
  BUSINESS_SWITCHES,
  CUSTOMER_SWITCHES,
  type DisplaySwitch,
  type DisplaySwitchGroup,
  IMAGE_SWITCHES,
  ITEM_TABLE_SWITCHES,
  LAYOUT_SWITCHES,
  PAYMENT_SWITCHES,
} from "../../documents/print/displaySwitches";
import type { BooleanOptionKey, SizeOptionKey } from "./displayOptions";

export interface OptionSwitch {
  key: BooleanOptionKey;
  label: string;
  hint?: string;
  /** The size slider under the switch, shown while the switch is on. */
  size?: { key: SizeOptionKey; label: string };
  /** Switches listed under this one while it is on (the social networks). */
  children?: readonly OptionSwitch[];
}

export interface OptionGroup {
  title: string;
  hint: string;
  switches: readonly OptionSwitch[];
}

const asOption = ({ key, label, hint, size, children }: DisplaySwitch): OptionSwitch => ({
  key,
  label,
  ...(hint ? { hint } : {}),
  ...(size ? { size: { key: size, label: `اندازهٔ ${label}` } } : {}),
  ...(children ? { children: children.map(asOption) } : {}),
});

const group = ({ title, switches }: DisplaySwitchGroup, hint: string): OptionGroup => ({
  title,
  hint,
  switches: switches.map(asOption),
});

export const OPTION_GROUPS: readonly OptionGroup[] = Object.freeze([
  group(IMAGE_SWITCHES, "هر المان فقط وقتی فایلش بارگذاری شده نمایش داده می‌شود."),
  group(LAYOUT_SWITCHES, "نحوهٔ چیدمان برگه و پخش شدن سربرگ در صفحات بعدی."),
  group(ITEM_TABLE_SWITCHES, "ستون‌ها و توضیحات ردیف‌های اقلام."),
  group(BUSINESS_SWITCHES, "هر مورد فقط وقتی روی برگه می‌آید که در تنظیمات کسب‌وکار پر شده باشد."),
  group(CUSTOMER_SWITCHES, "موردی که در این فاکتور وارد نشده، غیرفعال می‌ماند."),
  group(PAYMENT_SWITCHES, "کادرهای پایین برگه."),
]);
