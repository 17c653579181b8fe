// Finds Persian words written without the zero-width non-joiner (U+200C) they need: the verb
// prefixes "می" and "نمی", the plural "ها", the "ه" endings "ای", "اند", "اید", "ایم", and the
// compound words of the word list. The word list also names the words the general rules would
// take for mistakes ("میز", "تنها").
import { readFileSync } from "node:fs";

const ZWNJ = "\u200c";
const LETTER = "[\\u0621-\\u063A\\u0640-\\u065F\\u066E\\u066F\\u0670-\\u06D3\\u06D5]";
const WORD = new RegExp(`(?:${LETTER}|${ZWNJ})+`, "gu");
const IS_LETTER = new RegExp(`^${LETTER}$`, "u");
// Letters that never join the letter after them: no joiner is needed after them.
const NON_JOINING = new Set([..."ءآأؤإاةدذرزژوۀٱ"]);
const VERB_PREFIX = new RegExp(`^(ن?می)(?=${LETTER})`, "u");
const PLURAL = /(ها|های|هایی|هایم|هایت|هایش|هایمان|هایتان|هایشان)$/u;
const H_ENDING = /ه(ای|اند|اید|ایم)$/u;
const LONE_PLURAL = new RegExp(`(${LETTER}+) (ها|های|هایی)(?!${LETTER}|${ZWNJ})`, "gu");
const ALLOWED_ENDINGS = /^(|ها|های|ی|ش|ت|م)$/u;

/** A line holding this marker is not checked (a test that types a word wrongly on purpose). */
export const ALLOW_MARKER = "spelling-allow";

/** The word list: wrong → right, and the words the general rules leave alone. */
export function loadWordList(path = new URL("./spelling-words.json", import.meta.url)) {
  const list = JSON.parse(readFileSync(path, "utf8"));
  return {
    wrong: new Map(Object.entries(list.wrong)),
    notVerbs: new Set(list.notVerbs),
    notPlurals: new Set(list.notPlurals),
    notSuffixed: new Set(list.notSuffixed),
  };
}

const joins = (ch) => IS_LETTER.test(ch) && !NON_JOINING.has(ch);

function isNotVerb(token, notVerbs) {
  for (const word of notVerbs) {
    if (token === word || token.startsWith(word + ZWNJ)) return true;
    if (token.startsWith(word) && ALLOWED_ENDINGS.test(token.slice(word.length))) return true;
  }
  return false;
}

/** The right form of one word, or null when the word is right. */
function suggestionFor(token, words) {
  const listed = words.wrong.get(token);
  if (listed !== undefined) return listed;
  if (VERB_PREFIX.test(token) && !isNotVerb(token, words.notVerbs)) return token.replace(VERB_PREFIX, `$1${ZWNJ}`);
  if (words.notPlurals.has(token)) return null;
  const plural = PLURAL.exec(token);
  if (plural) {
    const at = plural.index;
    const stem = token.slice(0, at);
    const right = words.wrong.get(stem) ?? stem;
    if (at > 0 && joins(token[at - 1])) return `${right}${ZWNJ}${token.slice(at)}`;
    return right === stem ? null : `${right}${token.slice(at)}`;
  }
  const ending = H_ENDING.exec(token);
  if (ending && ending.index > 0 && !words.notSuffixed.has(token)) {
    const at = ending.index + 1;
    return `${token.slice(0, at)}${ZWNJ}${token.slice(at)}`;
  }
  return null;
}

function phrasePattern(phrase) {
  const escaped = phrase.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
  return new RegExp(`(?<!${LETTER}|${ZWNJ})${escaped}(?!${LETTER}|${ZWNJ})`, "gu");
}

/** Every misspelt word of `text`: its line and column (from 1), what was found and the right form. */
export function findMisspellings(text, words) {
  const phrases = [...words.wrong].filter(([wrong]) => wrong.includes(" ")).map(([wrong, right]) => [phrasePattern(wrong), right]);
  const hits = [];
  text.split(/\r?\n/).forEach((line, index) => {
    if (line.includes(ALLOW_MARKER)) return;
    const found = [];
    for (const [pattern, right] of phrases) {
      for (const m of line.matchAll(pattern)) found.push({ column: m.index + 1, found: m[0], suggestion: right });
    }
    for (const m of line.matchAll(LONE_PLURAL)) {
      const [whole, before, suffix] = m;
      if (found.some((f) => f.column === m.index + 1)) continue;
      const glue = joins(before.at(-1)) ? ZWNJ : "";
      found.push({ column: m.index + 1, found: whole, suggestion: `${before}${glue}${suffix}` });
    }
    for (const m of line.matchAll(WORD)) {
      const suggestion = suggestionFor(m[0], words);
      if (suggestion !== null) found.push({ column: m.index + 1, found: m[0], suggestion });
    }
    found.sort((a, b) => a.column - b.column);
    for (const hit of found) hits.push({ line: index + 1, ...hit });
  });
  return hits;
}
