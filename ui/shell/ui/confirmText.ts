// The rule of a typed confirmation: what the user types must be the asked text itself. A
// zero-width non-joiner and a space count as one character, since keyboards differ in which one
// they give between the parts of a word; nothing else is forgiven, not even a space at the end.

const JOINER = /\u200c/g;

const comparable = (text: string): string => text.normalize("NFC").replace(JOINER, " ");

/** True when `typed` is `asked`, a zero-width non-joiner and a space taken as the same. */
export function confirmationMatches(typed: string, asked: string): boolean {
  return comparable(typed) === comparable(asked);
}
