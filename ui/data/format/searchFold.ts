// Searches treat a zero-width non-joiner, a space and nothing alike, so a word written with a
// joiner, with a space or with neither finds the others: both the searched text and what is
// typed lose those characters before they are compared. The Arabic kaf and yeh (and alef
// maksura) count as the Persian letters, as keyboards give either, and Persian and
// Arabic-Indic digits as Latin ones: a Persian keyboard types "۰۲۹۹۹" for the number 02999.
import { toLatinDigits } from "./digits";

const DROPPED = /[ \u200c]/g;

/** The text as a search compares it: without spaces and zero-width non-joiners, with the
 * Persian kaf and yeh for the Arabic ones and Latin digits for the other scripts. */
export function foldForSearch(text: string): string {
  return foldScripts(text).replace(DROPPED, "");
}

/** The text with Latin digits for the Persian and Arabic-Indic ones and the Persian kaf and
 * yeh for the Arabic ones; spaces and joiners kept. */
export function foldScripts(text: string): string {
  return toLatinDigits(text)
    .replace(/\u0643/g, "\u06a9")
    .replace(/[\u064a\u0649]/g, "\u06cc");
}

/** The key a search held in memory compares: the folded text without any white space or
 * zero-width and direction marks, in small letters. */
export function searchKey(text: string): string {
  return foldForSearch(text)
    .replace(/[\u200B-\u200F]/g, "")
    .replace(/\s+/g, "")
    .toLowerCase();
}

/** True when the typed search is found in one of the texts (an empty search in every one). */
export function matchesSearch(search: string, ...texts: readonly (string | null | undefined)[]): boolean {
  const wanted = searchKey(search);
  return wanted === "" || texts.some((text) => typeof text === "string" && searchKey(text).includes(wanted));
}
