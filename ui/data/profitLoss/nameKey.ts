// The key under which names of goods are matched: a line typed by hand finds its catalogue
// item and its purchases whatever its letter case, Arabic letter forms or spacing.

/** Trimmed, lower-cased, Arabic yeh and alef maksura as Persian yeh, Arabic kaf as Persian
 * kaf, and every run of white space as one space. */
export function nameKey(text: unknown): string {
  if (text === null || text === undefined) return "";
  return String(text)
    .trim()
    .toLowerCase()
    .replace(/[\u064A\u0649]/g, "\u06CC")
    .replace(/\u0643/g, "\u06A9")
    .replace(/\s+/g, " ");
}

/** `nameKey` with a memory of the texts already keyed: the lines of a report repeat a few
 * thousand names many times over. */
export function nameKeyCache(): (text: unknown) => string {
  const known = new Map<string, string>();
  return (text) => {
    if (typeof text !== "string") return nameKey(text);
    let key = known.get(text);
    if (key === undefined) {
      key = nameKey(text);
      known.set(text, key);
    }
    return key;
  };
}
