// The DOM-to-bitmap library behind the capture, loaded on first use. It draws a box at twice
// its CSS pixels on white; the fonts are embedded once per export, not once per page.
// (html-to-image was kept over snapdom: in the desktop window it drew ten A4 pages of Persian
// text in about a third of the time.)

export const CAPTURE_SCALE = 2;
export const CAPTURE_BACKGROUND = "#ffffff";

/** Draws boxes of one export; holds what the renderer builds once (the embedded fonts). */
export interface BoxRenderer {
  render(box: HTMLElement): Promise<HTMLCanvasElement>;
}

function boxPixels(box: HTMLElement): { width: number; height: number } {
  // The layout size, not the bounding box: a scaled preview must not shrink the bitmap.
  return { width: box.offsetWidth, height: box.offsetHeight };
}

async function htmlToImageRenderer(first: HTMLElement): Promise<BoxRenderer> {
  const lib = await import("html-to-image");
  const fontEmbedCSS = await lib.getFontEmbedCSS(first);
  return {
    async render(box) {
      const { width, height } = boxPixels(box);
      return lib.toCanvas(box, {
        pixelRatio: CAPTURE_SCALE,
        backgroundColor: CAPTURE_BACKGROUND,
        fontEmbedCSS,
        width,
        height,
        canvasWidth: width,
        canvasHeight: height,
        // The outline marks an overflowing box on screen only.
        style: { outline: "none" },
      });
    },
  };
}

export function createBoxRenderer(first: HTMLElement): Promise<BoxRenderer> {
  return htmlToImageRenderer(first);
}
