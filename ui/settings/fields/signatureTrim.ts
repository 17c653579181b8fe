// The box around a drawn signature: the stored image keeps only what was drawn.

export interface PixelBox {
  x: number;
  y: number;
  width: number;
  height: number;
}

/** The smallest box holding every pixel that is not blank (transparent or white, as the pad's
 * background); null when nothing was drawn. `data` is RGBA, row after row. */
export function drawnBounds(data: Uint8ClampedArray, width: number, height: number): PixelBox | null {
  let top = height;
  let left = width;
  let bottom = -1;
  let right = -1;
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      const at = (y * width + x) * 4;
      const alpha = data[at + 3] ?? 0;
      const white = (data[at] ?? 0) > 250 && (data[at + 1] ?? 0) > 250 && (data[at + 2] ?? 0) > 250;
      if (alpha === 0 || white) continue;
      if (y < top) top = y;
      if (y > bottom) bottom = y;
      if (x < left) left = x;
      if (x > right) right = x;
    }
  }
  if (bottom < 0) return null;
  return { x: left, y: top, width: right - left + 1, height: bottom - top + 1 };
}
