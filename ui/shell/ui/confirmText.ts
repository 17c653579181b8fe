// The rule of a typed confirmation: what the user types must be the asked text itself. A
// zero-width non-joiner and a space count as one character, since keyboards differ in which one
// they give between the parts of a word; and a digit is the same digit in Persian, Arabic or
// Latin script, since a number is shown in Persian digits and a Persian keyboard types them.
// Nothing else is forgiven, not even a space at the end.

const JOINER = /\u200c/g;
const FOREIGN_DIGIT = /[\u06f0-\u06f9\u0660-\u0669]/g;

const latinDigit = (digit: string): string => String((digit.codePointAt(0)! - 0x0660) % 0x90);

const comparable = (text: string): string => text.normalize("NFC").replace(JOINER, " ").replace(FOREIGN_DIGIT, latinDigit);

/** True when `typed` is `asked`, a zero-width non-joiner and a space taken as the same. */
export function confirmationMatches(typed: string, asked: string): boolean {
  return comparable(typed) === comparable(asked);
}
