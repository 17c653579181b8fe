// The frame's fixed measures and colours, and the alpha suffix for brand colours.
export const SIDE_PADDING = "7mm";
export const DARK_TEXT = "#111827";

const HEX6 = /^#[0-9a-fA-F]{6}$/;

/** The colour with a two-digit hexadecimal alpha appended; a colour written any other way than
 * "#" and six hexadecimal digits is answered as it is (an alpha would make it invalid). */
export function withAlpha(color: string, alpha: string): string {
  return HEX6.test(color) && /^[0-9a-fA-F]{2}$/.test(alpha) ? `${color}${alpha}` : color;
}
