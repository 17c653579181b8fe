// The unique name under which an uploaded file is stored:
// <stem>_<clock in milliseconds>_<six random characters>.<extension>.

const RANDOM_ALPHABET = "0123456789abcdefghijklmnopqrstuvwxyz";
const RANDOM_LENGTH = 6;
/** The stem is cut to this many characters, and to this many UTF-8 bytes, so that the stored
 * name stays well within the file systems' name limits. */
export const MAX_STEM_CHARACTERS = 64;
const MAX_STEM_BYTES = 120;

export const UNNAMED = "unnamed";

/** Six characters from the digits and lower-case Latin letters, from the cryptographic source. */
export function randomSuffix(): string {
  let out = "";
  const bytes = new Uint8Array(16);
  while (out.length < RANDOM_LENGTH) {
    crypto.getRandomValues(bytes);
    // 252 is the largest multiple of 36 below 256: larger bytes would favour some characters.
    for (const b of bytes) if (b < 252 && out.length < RANDOM_LENGTH) out += RANDOM_ALPHABET[b % 36];
  }
  return out;
}

/** The file's own name split at its last "."; a name whose only "." is its first character
 * has no extension. */
export function splitFileName(name: string): { stem: string; extension: string } {
  const dot = name.lastIndexOf(".");
  if (dot <= 0) return { stem: name, extension: "" };
  return { stem: name.slice(0, dot), extension: name.slice(dot + 1) };
}

function cutStem(stem: string): string {
  const encoder = new TextEncoder();
  let out = "";
  let bytes = 0;
  let count = 0;
  for (const ch of stem) {
    const size = encoder.encode(ch).length;
    if (count >= MAX_STEM_CHARACTERS || bytes + size > MAX_STEM_BYTES) break;
    out += ch;
    bytes += size;
    count += 1;
  }
  return out.trim();
}

/** The stem with every character that a Windows file name may not hold replaced by "_"
 * (control characters included), its ends trimmed, and cut to a safe length. */
export function safeStem(stem: string): string {
  const replaced = stem.replace(/[\\/<>:"|?*\u0000-\u001f\u007f]/g, "_").trim();
  return cutStem(replaced) || UNNAMED;
}

/** The stored name of a file: safe stem, "_", the clock in milliseconds, "_", six random
 * characters and, when there is one, "." and the extension in lower case. */
export function storedFileName(originalName: string | null | undefined, now: number = Date.now(), random: string = randomSuffix()): string {
  const { stem, extension } = splitFileName(originalName || UNNAMED);
  const ext = extension.replace(/[\\/]/g, "").toLowerCase();
  return `${safeStem(stem)}_${now}_${random}${ext ? `.${ext}` : ""}`;
}
