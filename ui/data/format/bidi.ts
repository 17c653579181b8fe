// In a right-to-left line, digits joined by "-" are laid out right to left ("1405-002" shows as
// "002-1405"): a code or number holding a dash or a slash is isolated left to right, so it reads
// as it was typed wherever it prints.
const LRI = "\u2066";
const PDI = "\u2069";
const JOINED_CODE = /[-/]/;

/** The text between a left-to-right isolate and its end when it holds a dash or a slash;
 * otherwise (and when already isolated) unchanged. */
export function isolateCode(text: string): string {
  if (!JOINED_CODE.test(text) || text.startsWith(LRI)) return text;
  return `${LRI}${text}${PDI}`;
}
