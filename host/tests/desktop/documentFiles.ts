// Reading back what the desktop window wrote: PDF sheets, PNG sizes and pixels, ZIP entries.
import { execFile } from "node:child_process";
import { promisify } from "node:util";
import { unzipSync } from "fflate";

const run = promisify(execFile);

export const MM_PER_PT = 25.4 / 72;

export interface Sheet {
  widthMm: number;
  heightMm: number;
}

/** Every page's MediaBox in millimetres, in file order (jsPDF and cairo both write them plainly). */
export function pdfSheets(pdf: Buffer): Sheet[] {
  const text = pdf.toString("latin1");
  const boxes = [...text.matchAll(/\/MediaBox\s*\[\s*([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s*\]/g)];
  return boxes.map((m) => ({
    widthMm: (Number(m[3]) - Number(m[1])) * MM_PER_PT,
    heightMm: (Number(m[4]) - Number(m[2])) * MM_PER_PT,
  }));
}

export function isWholePdf(bytes: Buffer): boolean {
  return bytes.subarray(0, 5).toString("latin1") === "%PDF-" && bytes.subarray(-32).toString("latin1").includes("%%EOF");
}

const PNG_SIGNATURE = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);

export function isWholePng(bytes: Buffer): boolean {
  return bytes.subarray(0, 8).equals(PNG_SIGNATURE) && bytes.subarray(-8, -4).toString("latin1") === "IEND";
}

export function isWholeZip(bytes: Buffer): boolean {
  // The end of the central directory: its signature 22 bytes before the end (no comment).
  return bytes.length > 22 && bytes.readUInt32LE(bytes.length - 22) === 0x06054b50;
}

export function pngSize(png: Buffer): { width: number; height: number } {
  return { width: png.readUInt32BE(16), height: png.readUInt32BE(20) };
}

export function zipEntries(zip: Buffer): Record<string, Uint8Array> {
  return unzipSync(new Uint8Array(zip));
}

/** The share of pixels in the rectangle that are not near white, read with ImageMagick. */
export async function inkShare(pngFile: string, area: { x: number; y: number; width: number; height: number }): Promise<number> {
  const { stdout } = await run(
    "convert",
    [pngFile, "-crop", `${area.width}x${area.height}+${area.x}+${area.y}`, "+repage", "-alpha", "remove", "-depth", "8", "rgb:-"],
    { encoding: "buffer", maxBuffer: 64 * 1024 * 1024 },
  );
  let ink = 0;
  const pixels = stdout.length / 3;
  for (let i = 0; i + 2 < stdout.length; i += 3) {
    if (stdout[i]! < 235 || stdout[i + 1]! < 235 || stdout[i + 2]! < 235) ink += 1;
  }
  return pixels ? ink / pixels : 0;
}
