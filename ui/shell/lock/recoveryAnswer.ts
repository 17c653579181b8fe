// The recovery answer is compared in one canonical form, so the same answer typed on another
// keyboard layout, with other digits or with stray spacing still matches. The steps run in
// this order.

const ARABIC_YEH = /[\u064A\u0649]/g;
const ARABIC_KAF = /\u0643/g;
const ALEF_WITH_MARK = /[\u0622\u0623\u0625]/g;
const TEH_MARBUTA = /\u0629/g;
// Zero-width and direction marks, line and paragraph separators, the byte-order mark, tatweel.
const INVISIBLE = /[\u200B-\u200F\u2028-\u202E\uFEFF\u0640]/g;
const PERSIAN_DIGIT = /[\u06F0-\u06F9]/g;
const ARABIC_INDIC_DIGIT = /[\u0660-\u0669]/g;
const WHITE_SPACE = /\s+/g;

export function normaliseRecoveryAnswer(answer: string): string {
  return answer
    .normalize("NFC")
    .toLowerCase()
    .replace(ARABIC_YEH, "\u06CC")
    .replace(ARABIC_KAF, "\u06A9")
    .replace(ALEF_WITH_MARK, "\u0627")
    .replace(TEH_MARBUTA, "\u0647")
    .replace(INVISIBLE, "")
    .replace(PERSIAN_DIGIT, (d) => String(d.charCodeAt(0) - 0x06f0))
    .replace(ARABIC_INDIC_DIGIT, (d) => String(d.charCodeAt(0) - 0x0660))
    .replace(WHITE_SPACE, " ")
    .trim();
}
