// The option vocabularies of the sheets: opening lines, alignments, brand colour presets,
// the social networks and the footer fields with the settings field each one prints.
export interface ValueLabel<V extends string = string> {
  value: V;
  label: string;
}

export const BISMILLAH_OPTIONS: readonly ValueLabel[] = Object.freeze([
  { value: "off", label: "خاموش" },
  { value: "bismillah", label: "بسم الله الرحمن الرحیم" },
  { value: "taala", label: "بسمه تعالی" },
  { value: "allah", label: "به نام خدا" },
  { value: "khodavand", label: "به نام خداوند جان و خرد" },
  { value: "mehrabani", label: "به نام خداوند بخشنده مهربان" },
  { value: "yazdan", label: "به نام یزدان پاک" },
  { value: "parvardegar-e-mehr", label: "به نام پروردگار مهر و مهربانی" },
  { value: "kherad", label: "به نام خداوند جان آفرین" },
]);

/** The printed opening line of every choice but "off". */
export const BISMILLAH_TEXTS: Readonly<Record<string, string>> = Object.freeze(
  Object.fromEntries(BISMILLAH_OPTIONS.filter((o) => o.value !== "off").map((o) => [o.value, o.label])),
);

export type TextAlign = "justify" | "right" | "center" | "left";

export const BODY_ALIGNMENTS: readonly ValueLabel<TextAlign>[] = Object.freeze([
  { value: "justify", label: "تراز از دو طرف" },
  { value: "right", label: "راست‌چین" },
  { value: "center", label: "وسط‌چین" },
  { value: "left", label: "چپ‌چین" },
]);

export const SUBJECT_ALIGNMENTS: readonly ValueLabel<Exclude<TextAlign, "justify">>[] = Object.freeze([
  { value: "center", label: "وسط‌چین" },
  { value: "right", label: "راست‌چین" },
  { value: "left", label: "چپ‌چین" },
]);

export const BRAND_COLOR_PRESETS: readonly string[] = Object.freeze(["#8E1F2F", "#1E3A8A", "#065F46", "#7C2D12", "#312E81", "#0F172A"]);

export type SocialKey = "whatsapp" | "instagram" | "telegram" | "rubika" | "bale" | "eita";

/** The order of the option panels (the printed row has an order of its own). */
export const SOCIAL_KEYS: readonly SocialKey[] = Object.freeze(["whatsapp", "instagram", "telegram", "rubika", "bale", "eita"]);

export const SOCIAL_LABELS: Readonly<Record<SocialKey, string>> = Object.freeze({
  whatsapp: "واتساپ",
  instagram: "اینستاگرام",
  telegram: "تلگرام",
  rubika: "روبیکا",
  bale: "بله",
  eita: "ایتا",
});

export type FooterFieldKey =
  "showAddress" | "showPhone" | "showSecondPhone" | "showLocalPhone" | "showEmail" | "showWebsite" | "showPostalCode" | "showNationalCode";

export const FOOTER_FIELD_LABELS: Readonly<Record<FooterFieldKey | "showSocial", string>> = Object.freeze({
  showAddress: "آدرس",
  showPhone: "تلفن",
  showSecondPhone: "تلفن دوم",
  showLocalPhone: "تلفن ثابت",
  showEmail: "ایمیل",
  showWebsite: "وب‌سایت",
  showPostalCode: "کد پستی",
  showNationalCode: "کد ملی / شناسه",
  showSocial: "شبکه‌های اجتماعی (واتساپ و …)",
});

/** The business fields of the settings that the footer prints; the second phone's settings
 * key is spelled with a lower-case p. */
export type CompanyField = "address" | "phone" | "secondphone" | "localPhone" | "email" | "website" | "postalCode" | "nationalCode";

export const FOOTER_FIELD_SOURCE: Readonly<Record<FooterFieldKey, CompanyField>> = Object.freeze({
  showAddress: "address",
  showPhone: "phone",
  showSecondPhone: "secondphone",
  showLocalPhone: "localPhone",
  showEmail: "email",
  showWebsite: "website",
  showPostalCode: "postalCode",
  showNationalCode: "nationalCode",
});

/** The footer switches in the order their items print. */
export const FOOTER_FIELD_ORDER: readonly FooterFieldKey[] = Object.freeze([
  "showAddress",
  "showPhone",
  "showSecondPhone",
  "showLocalPhone",
  "showEmail",
  "showWebsite",
  "showPostalCode",
  "showNationalCode",
]);
