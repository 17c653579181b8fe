/** The id of the logo of an Iranian bank; "unknown" means no logo. */
export type IranBankId = string;

export const UNKNOWN_BANK_ID = "unknown";

// Searched in this order: the first entry with a keyword inside the name wins.
const BANK_KEYWORDS: readonly (readonly [id: string, keywords: readonly string[]])[] = Object.freeze([
  ["ir-blu", ["بلو"]],
  ["ir-day", ["دی"]],
  ["ir-eghtesad-novin", ["اقتصاد نوین", "نوین", "اقتصاد"]],
  ["ir-gardeshgari", ["گردشگری"]],
  ["ir-iranzamin", ["ایران زمین", "زمین"]],
  ["ir-karafarin", ["کارآفرین", "کار آفرین", "کار افرین", "کارافرین"]],
  ["ir-keshavarzi", ["کشاورزی"]],
  ["ir-markazi", ["مرکزی"]],
  ["ir-maskan", ["مسکن"]],
  ["ir-mehr", ["مهر"]],
  ["ir-mellat", ["ملت"]],
  ["ir-melli", ["ملی"]],
  ["ir-parsian", ["پارسیان"]],
  ["ir-pasargad", ["پاسارگاد"]],
  ["ir-post-bank", ["پست بانک", "پست"]],
  ["ir-refah", ["رفاه"]],
  ["ir-resalat", ["رسالت"]],
  ["ir-saderat", ["صادرات"]],
  ["ir-saman", ["سامان"]],
  ["ir-sanat-madan", ["صنعت و معدن", "صنعت ومعدن", "صنعت", "معدن"]],
  ["ir-sepah", ["سپه"]],
  ["ir-shahr", ["شهر"]],
  ["ir-sina", ["سینا"]],
  ["ir-tejarat", ["تجارت"]],
  ["ir-tose-taawon", ["توسعه تعاون", "توسعه", "تعاون"]],
] as const);

/** The logo id of a bank name typed freely (Arabic yeh and kaf read as their Persian forms);
 * "unknown" for a missing name or no match. */
export function getIranBankId(name: unknown): IranBankId {
  if (typeof name !== "string") return UNKNOWN_BANK_ID;
  const text = name
    .replace(/\u064A/g, "\u06CC")
    .replace(/\u0643/g, "\u06A9")
    .trim();
  if (!text) return UNKNOWN_BANK_ID;
  const hit = BANK_KEYWORDS.find(([, keywords]) => keywords.some((k) => text.includes(k)));
  return hit ? hit[0] : UNKNOWN_BANK_ID;
}
