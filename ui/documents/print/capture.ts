// The one capture core under every export: boxes to bitmaps, bitmaps to PNG bytes, and the
// check that no box hides content past its edge.
import { imageDataAddress } from "../../data/files/imageDataAddress";
import { type BoxRenderer, createBoxRenderer } from "./renderers";
import { PRINT_TEXTS } from "./texts";

/** Every page box inside the element, in document order. */
export function collectPageBoxes(root: ParentNode | null | undefined): HTMLElement[] {
  if (!root) return [];
  return Array.from(root.querySelectorAll<HTMLElement>("[data-page-index]"));
}

// A pixel of slack: fractional millimetre sizes round differently in scroll and client sizes.
const SLACK_PX = 1;

function overflows(box: HTMLElement): boolean {
  const fixedHeight = box.style.height !== "" && box.style.height !== "auto";
  const tooTall = fixedHeight && box.scrollHeight > box.clientHeight + SLACK_PX;
  const tooWide = box.scrollWidth > box.clientWidth + SLACK_PX;
  return tooTall || tooWide;
}

export interface OverflowingBox {
  box: HTMLElement;
  /** The page's place among the boxes, from 1. */
  pageNumber: number;
}

/** The boxes whose content reaches past their edges; each one is marked so the screen outlines
 * it, and the others lose an earlier mark. */
export function findOverflowingBoxes(boxes: readonly HTMLElement[]): OverflowingBox[] {
  const found: OverflowingBox[] = [];
  boxes.forEach((box, i) => {
    if (overflows(box)) {
      box.dataset.overflowing = "true";
      found.push({ box, pageNumber: i + 1 });
    } else {
      delete box.dataset.overflowing;
    }
  });
  return found;
}

/** Waits for the fonts and for every image inside the boxes (a broken image counts as done). */
export async function waitForContent(boxes: readonly HTMLElement[]): Promise<void> {
  if (typeof document !== "undefined" && document.fonts) await document.fonts.ready;
  const images = boxes.flatMap((box) => Array.from(box.querySelectorAll("img")));
  await Promise.all(
    images.map((img) => {
      if (img.complete) return Promise.resolve();
      return new Promise<void>((resolve) => {
        img.addEventListener("load", () => resolve(), { once: true });
        img.addEventListener("error", () => resolve(), { once: true });
      });
    }),
  );
}

/** Puts every image of the box in as a data address for the capture; answers the step that
 * gives the page its own addresses back. An image that cannot be read stays as it is. */
async function inlineImages(box: HTMLElement): Promise<() => void> {
  const restore: (() => void)[] = [];
  const images = Array.from(box.querySelectorAll("img")).filter((img) => img.src && !img.src.startsWith("data:"));
  await Promise.all(
    images.map(async (img) => {
      const original = img.getAttribute("src");
      try {
        const address = await imageDataAddress(img.src);
        const loaded = new Promise<void>((resolve) => {
          img.addEventListener("load", () => resolve(), { once: true });
          img.addEventListener("error", () => resolve(), { once: true });
        });
        img.setAttribute("src", address);
        await loaded;
        restore.push(() => {
          if (original !== null) img.setAttribute("src", original);
        });
      } catch (err) {
        console.error("image left out of the inlining:", err);
      }
    }),
  );
  return () => {
    for (const step of restore) step();
  };
}

/** How the flowing sheets inside the element have laid their pages out: it changes whenever one
 * of them lays them out again (the fonts arrive, an option or the logo changes), which puts new
 * page boxes in place of the old ones. */
export function layoutMarkOf(root: ParentNode | null | undefined): string {
  if (!root) return "";
  return Array.from(root.querySelectorAll<HTMLElement>("[data-flow-layout]"), (el) => el.dataset.flowLayout ?? "").join(" ");
}

/** The boxes being drawn were laid out again under the drawing: the file would mix two layouts,
 * or draw a box no longer on the page. */
export class LayoutChangedError extends Error {}

/** Draws the boxes of one export one at a time; what the renderer builds once is kept. Every box
 * is drawn only while `laid` holds, so that the pages of one file come from one layout. */
export class CaptureSession {
  private renderer: Promise<BoxRenderer> | null = null;

  constructor(private readonly laid: () => boolean = () => true) {}

  private checkLaid(box: HTMLElement): void {
    if (!box.isConnected || !this.laid()) throw new LayoutChangedError(PRINT_TEXTS.layoutChanged);
  }

  async render(box: HTMLElement): Promise<HTMLCanvasElement> {
    this.checkLaid(box);
    const restore = await inlineImages(box);
    let canvas: HTMLCanvasElement;
    try {
      this.renderer ??= createBoxRenderer(box);
      canvas = await (await this.renderer).render(box);
    } catch (err) {
      // A box taken off the page while it was drawn fails in the drawing: that is the reason.
      this.checkLaid(box);
      throw err;
    } finally {
      restore();
    }
    this.checkLaid(box);
    return canvas;
  }
}

/** One box to a bitmap at scale 2 on white. */
export function renderBoxToCanvas(box: HTMLElement): Promise<HTMLCanvasElement> {
  return new CaptureSession().render(box);
}

function canvasBytes(canvas: HTMLCanvasElement, type: string, quality: number): Promise<Uint8Array> {
  return new Promise((resolve, reject) => {
    canvas.toBlob(
      (blob) => {
        if (!blob) {
          reject(new Error("Canvas to blob failed"));
          return;
        }
        blob.arrayBuffer().then((buffer) => resolve(new Uint8Array(buffer)), reject);
      },
      type,
      quality,
    );
  });
}

/** The bitmap as PNG bytes at full quality. */
export function canvasToPngBytes(canvas: HTMLCanvasElement): Promise<Uint8Array> {
  return canvasBytes(canvas, "image/png", 1);
}

/** The quality of the pictures inside PDF pages: text stays sharp at twice the page's pixels. */
export const PDF_JPEG_QUALITY = 0.95;

/** The bitmap as JPEG bytes for a PDF page. The PDF writer takes a JPEG as it stands, while a
 * PNG it decodes and compresses again in script, several times slower. */
export function canvasToJpegBytes(canvas: HTMLCanvasElement): Promise<Uint8Array> {
  return canvasBytes(canvas, "image/jpeg", PDF_JPEG_QUALITY);
}
