// The image files that may be uploaded, and the media type each stored file is read with.

/** Extensions of the images the upload takes. SVG is left out on purpose: an SVG file can
 * carry script, and the stored images are served to the pages from the application folder. */
export const UPLOAD_IMAGE_EXTENSIONS: readonly string[] = Object.freeze(["png", "jpg", "jpeg", "gif", "webp", "bmp"]);

export interface DialogFilter {
  name: string;
  extensions: string[];
}

export const DEFAULT_IMAGE_FILTERS: readonly DialogFilter[] = Object.freeze([{ name: "Images", extensions: [...UPLOAD_IMAGE_EXTENSIONS] }]);

const MEDIA_TYPES: Readonly<Record<string, string>> = Object.freeze({
  png: "image/png",
  jpg: "image/jpeg",
  jpeg: "image/jpeg",
  // Files stored by earlier releases may be SVG; a preview shows them as images only.
  svg: "image/svg+xml",
  gif: "image/gif",
  webp: "image/webp",
  bmp: "image/bmp",
});

/** The extension for a file object's media type when its name has none ("image/png" → "png"). */
export function extensionForMediaType(type: string): string {
  const found = Object.entries(MEDIA_TYPES).find(([ext, media]) => media === type.toLowerCase() && isUploadableImage(ext));
  return found ? found[0] : "";
}

/** The extension of a path or name, in lower case, or empty text. */
export function extensionOf(path: string): string {
  const name = path.replace(/\\/g, "/").split("/").pop() ?? "";
  const dot = name.lastIndexOf(".");
  return dot > 0 ? name.slice(dot + 1).toLowerCase() : "";
}

export function isUploadableImage(extension: string): boolean {
  return UPLOAD_IMAGE_EXTENSIONS.includes(extension.toLowerCase());
}

/** The media type a stored file is shown with, from its extension ("image/*" when unknown). */
export function imageMediaType(path: string): string {
  return MEDIA_TYPES[extensionOf(path)] ?? "image/*";
}

/** The dialog's filters with only uploadable image extensions left; the default filter when
 * none is left. */
export function imageFilters(filters: readonly DialogFilter[] | undefined): DialogFilter[] {
  const kept = (filters ?? [])
    .map((f) => ({ name: f.name, extensions: f.extensions.filter((e) => isUploadableImage(e.replace(/^\./, ""))) }))
    .filter((f) => f.extensions.length > 0);
  return kept.length > 0 ? kept : DEFAULT_IMAGE_FILTERS.map((f) => ({ ...f, extensions: [...f.extensions] }));
}

const startsWith = (bytes: Uint8Array, at: number, expected: readonly number[]): boolean =>
  bytes.length >= at + expected.length && expected.every((b, i) => bytes[at + i] === b);
const ascii = (text: string): number[] => [...text].map((ch) => ch.charCodeAt(0));

/** True when the bytes begin with the signature of one of the uploadable image formats: a
 * text file renamed ".png" is not an image, whatever its name says. */
export function hasImageSignature(bytes: Uint8Array): boolean {
  return (
    startsWith(bytes, 0, [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]) ||
    startsWith(bytes, 0, [0xff, 0xd8, 0xff]) ||
    startsWith(bytes, 0, ascii("GIF87a")) ||
    startsWith(bytes, 0, ascii("GIF89a")) ||
    (startsWith(bytes, 0, ascii("RIFF")) && startsWith(bytes, 8, ascii("WEBP"))) ||
    (startsWith(bytes, 0, ascii("BM")) && bytes.length >= 26)
  );
}
