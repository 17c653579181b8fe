// The files of an export, built one page at a time: each box is drawn, encoded and added
// before the next one is drawn, so no list of bitmaps is held.
import { cleanFileName } from "../../data/files/fileName";
import { type CaptureSession, canvasToJpegBytes, canvasToPngBytes } from "./capture";

/** How the bitmaps sit on the PDF's pages. */
export type PdfLayout =
  /** A roll: each page is the content width wide and as tall as its bitmap. */
  | { kind: "roll"; widthMm: number }
  /** A sheet ("a4", "a5"): each bitmap is scaled to fit and placed at the top-left corner. */
  | { kind: "sheet"; format: string; orientation: "portrait" | "landscape" };

export type PageProgress = (done: number, total: number) => void;

function release(canvas: HTMLCanvasElement): void {
  // Frees the bitmap's memory at once instead of waiting for the collector.
  canvas.width = 0;
  canvas.height = 0;
}

/** The placement of a bitmap on a sheet page: scaled by the smaller ratio, top-left. */
export function fitOnPage(
  pageWidthMm: number,
  pageHeightMm: number,
  bitmapWidth: number,
  bitmapHeight: number,
): { widthMm: number; heightMm: number } {
  const ratio = Math.min(pageWidthMm / bitmapWidth, pageHeightMm / bitmapHeight);
  return { widthMm: bitmapWidth * ratio, heightMm: bitmapHeight * ratio };
}

/** The page height of a roll: the bitmap's height at the content width. */
export function rollPageHeightMm(widthMm: number, bitmapWidth: number, bitmapHeight: number): number {
  return (bitmapHeight * widthMm) / bitmapWidth;
}

export async function buildPdf(
  boxes: readonly HTMLElement[],
  session: CaptureSession,
  layout: PdfLayout,
  onProgress?: PageProgress,
): Promise<Uint8Array> {
  const { jsPDF } = await import("jspdf");
  let pdf: InstanceType<typeof jsPDF> | null = null;
  for (let i = 0; i < boxes.length; i++) {
    const canvas = await session.render(boxes[i]);
    try {
      const picture = await canvasToJpegBytes(canvas);
      if (layout.kind === "roll") {
        const heightMm = rollPageHeightMm(layout.widthMm, canvas.width, canvas.height);
        const size: [number, number] = [layout.widthMm, heightMm];
        const orientation = heightMm >= layout.widthMm ? "portrait" : "landscape";
        if (pdf) pdf.addPage(size, orientation);
        else pdf = new jsPDF({ unit: "mm", format: size, orientation });
        pdf.addImage(picture, "JPEG", 0, 0, layout.widthMm, heightMm);
      } else {
        if (pdf) pdf.addPage(layout.format, layout.orientation);
        else pdf = new jsPDF({ unit: "mm", format: layout.format, orientation: layout.orientation });
        const placed = fitOnPage(pdf.internal.pageSize.getWidth(), pdf.internal.pageSize.getHeight(), canvas.width, canvas.height);
        pdf.addImage(picture, "JPEG", 0, 0, placed.widthMm, placed.heightMm);
      }
    } finally {
      release(canvas);
    }
    onProgress?.(i + 1, boxes.length);
  }
  if (!pdf) throw new Error("no page to write");
  return new Uint8Array(pdf.output("arraybuffer"));
}

export interface ImageFiles {
  /** One page: its PNG; several: a ZIP of one stored PNG entry per page. */
  kind: "png" | "zip";
  bytes: Uint8Array;
}

/** The ZIP entry of page n (from 1). */
export function pageEntryName(stem: string, pageNumber: number): string {
  return `${cleanFileName(stem)}-page-${pageNumber}.png`;
}

export async function buildImages(
  boxes: readonly HTMLElement[],
  session: CaptureSession,
  stem: string,
  onProgress?: PageProgress,
): Promise<ImageFiles> {
  if (boxes.length === 1) {
    const canvas = await session.render(boxes[0]);
    try {
      const bytes = await canvasToPngBytes(canvas);
      onProgress?.(1, 1);
      return { kind: "png", bytes };
    } finally {
      release(canvas);
    }
  }
  const { Zip, ZipPassThrough } = await import("fflate");
  const chunks: Uint8Array[] = [];
  let failure: Error | null = null;
  const zip = new Zip((err, chunk) => {
    if (err) failure = err;
    else chunks.push(chunk);
  });
  for (let i = 0; i < boxes.length; i++) {
    const canvas = await session.render(boxes[i]);
    let png: Uint8Array;
    try {
      png = await canvasToPngBytes(canvas);
    } finally {
      release(canvas);
    }
    // PNG is compressed already: the entries are stored.
    const entry = new ZipPassThrough(pageEntryName(stem, i + 1));
    zip.add(entry);
    entry.push(png, true);
    if (failure) throw failure;
    onProgress?.(i + 1, boxes.length);
  }
  zip.end();
  if (failure) throw failure;
  const total = chunks.reduce((sum, c) => sum + c.length, 0);
  const bytes = new Uint8Array(total);
  let at = 0;
  for (const c of chunks) {
    bytes.set(c, at);
    at += c.length;
  }
  return { kind: "zip", bytes };
}
