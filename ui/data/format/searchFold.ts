// Searches treat a zero-width non-joiner, a space and nothing alike, so a word written with a
// joiner, with a space or with neither finds the others: both the searched text and what is
// typed lose those characters before they are compared. The Arabic kaf and yeh (and alef
// maksura) count as the Persian letters, as keyboards give either.

const DROPPED = /[ \u200c]/g;

/** The text as a search compares it: without spaces and zero-width non-joiners, with the
 * Persian kaf and yeh for the Arabic ones. */
export function foldForSearch(text: string): string {
  return text
    .replace(DROPPED, "")
    .replace(/\u0643/g, "\u06a9")
    .replace(/[\u064a\u0649]/g, "\u06cc");
}
