// How many text-message parts a text takes: a text with any character beyond 7-bit ASCII goes
// in the UCS-2 coding (70 characters alone, 67 per part when cut), any other in the 7-bit one
// (160 alone, 153 per part).

export interface SmsPartCount {
  chars: number;
  parts: number;
}

const BEYOND_ASCII = /[^\u0000-\u007f]/;

export function countSmsParts(text: string | null | undefined): SmsPartCount {
  const value = text ?? "";
  const chars = value.length;
  if (chars === 0) return { chars: 0, parts: 0 };
  const [single, perPart] = BEYOND_ASCII.test(value) ? [70, 67] : [160, 153];
  return { chars, parts: chars <= single ? 1 : Math.ceil(chars / perPart) };
}
