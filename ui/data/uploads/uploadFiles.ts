// Copying an image the user chose into the application folder's "uploads", and reading,
// showing and deleting the stored ones. The React hook adds its state on top of these.
import { convertFileSrc, invoke } from "../bridge/client";
import { rememberChosenPaths, wasChosenInDialog } from "./chosenPaths";
import { extensionForMediaType, hasImageSignature, imageFilters, imageMediaType, isUploadableImage, type DialogFilter } from "./imageTypes";
import { splitFileName, storedFileName, UNNAMED } from "./storedName";
import { checkedUploadPath, isUploadPath, uploadPath, UPLOADS_FOLDER } from "./uploadPaths";

/** The application folder, as the host's path and file commands number it. */
const APP_DATA_DIR = 14;

export interface UploadResult {
  /** The file's own name. */
  originalName: string;
  /** "uploads/" and the stored name: what records keep. */
  internalPath: string;
  size: number;
  /** The source's media type, or empty text. */
  type: string;
}

/** A path that the open dialog answered, or a file object from the page. */
export type UploadSource = string | File;

export interface OpenFileDialogOptions {
  multiple?: boolean;
  directory?: boolean;
  filters?: DialogFilter[];
}

export const IMAGES_ONLY_MESSAGE = "فقط تصویرهای PNG، JPG، GIF، WEBP و BMP پذیرفته می‌شوند";
export const NOT_AN_IMAGE_MESSAGE = "محتوای این فایل تصویر نیست؛ فایل ذخیره نشد";
export const NOT_CHOSEN_MESSAGE = "این فایل در پنجرهٔ انتخاب فایل انتخاب نشده است";

export function isFileObject(source: unknown): source is File {
  return typeof Blob !== "undefined" && source instanceof Blob && typeof (source as File).name === "string";
}

/** The native open dialog; answers the chosen paths as a list (empty when cancelled). Only
 * image extensions are offered. */
export async function chooseFiles(options: OpenFileDialogOptions = {}): Promise<string[]> {
  const answer = await invoke<string | string[] | null>("plugin:dialog|open", {
    options: {
      multiple: options.multiple ?? false,
      directory: options.directory ?? false,
      filters: imageFilters(options.filters),
    },
  });
  const paths = (answer === null ? [] : Array.isArray(answer) ? answer : [answer]).filter(
    (p): p is string => typeof p === "string" && p !== "",
  );
  rememberChosenPaths(paths);
  return paths;
}

async function ensureUploadsFolder(): Promise<void> {
  try {
    const present = await invoke<boolean>("plugin:fs|exists", { path: UPLOADS_FOLDER, options: { baseDir: APP_DATA_DIR } });
    if (!present) await invoke("plugin:fs|mkdir", { path: UPLOADS_FOLDER, options: { baseDir: APP_DATA_DIR, recursive: true } });
  } catch (err) {
    console.error("Could not ensure uploads dir:", err);
  }
}

function originalNameOf(source: unknown): string {
  if (typeof source === "string") return source.replace(/\\/g, "/").split("/").pop() || UNNAMED;
  if (isFileObject(source)) return source.name || UNNAMED;
  throw new Error("Unsupported file type");
}

/** A file object without an extension in its name (a pasted or drawn image) takes the one of
 * its media type. */
function nameWithImageExtension(name: string, source: UploadSource): string {
  if (!isFileObject(source) || splitFileName(name).extension) return name;
  const extension = extensionForMediaType(source.type);
  return extension ? `${name}.${extension}` : name;
}

async function blobBytes(blob: Blob): Promise<Uint8Array> {
  if (typeof blob.arrayBuffer === "function") return new Uint8Array(await blob.arrayBuffer());
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => resolve(new Uint8Array(reader.result as ArrayBuffer));
    reader.onerror = () => reject(reader.error ?? new Error("the file could not be read"));
    reader.readAsArrayBuffer(blob);
  });
}

async function sourceBytes(source: UploadSource): Promise<Uint8Array> {
  if (typeof source === "string") {
    if (!wasChosenInDialog(source)) throw new Error(NOT_CHOSEN_MESSAGE);
    return invoke<Uint8Array>("plugin:fs|read_file", { path: source, options: {} });
  }
  if (isFileObject(source)) return blobBytes(source);
  throw new Error(`Unsupported source type: ${typeof source}`);
}

async function storedExists(path: string): Promise<boolean> {
  return (await invoke<boolean>("plugin:fs|exists", { path, options: { baseDir: APP_DATA_DIR } })) === true;
}

/** Writes the bytes under a new stored name; never replaces a file already there. */
async function writeNew(originalName: string, bytes: Uint8Array): Promise<string> {
  for (let attempt = 0; ; attempt++) {
    const path = uploadPath(storedFileName(originalName));
    try {
      await invoke("plugin:fs|write_file", {
        body: bytes,
        headers: { path: encodeURIComponent(path), options: JSON.stringify({ baseDir: APP_DATA_DIR, createNew: true }) },
      });
      return path;
    } catch (err) {
      // The name was taken (clock and random part alike): try another one.
      if (attempt >= 3 || !(await storedExists(path).catch(() => false))) throw err;
    }
  }
}

/** Copies the source into "uploads" under a new unique name. Refuses anything but an image
 * (by its name and by its content), and a path that the open dialog did not answer. Failures
 * reject; nothing is stored then. */
export async function uploadImage(source: UploadSource): Promise<UploadResult> {
  await ensureUploadsFolder();
  const originalName = originalNameOf(source);
  const storedAs = nameWithImageExtension(originalName, source);
  if (!isUploadableImage(splitFileName(storedAs).extension)) throw new Error(IMAGES_ONLY_MESSAGE);
  const bytes = await sourceBytes(source);
  if (!hasImageSignature(bytes)) throw new Error(NOT_AN_IMAGE_MESSAGE);
  const internalPath = await writeNew(storedAs, bytes);
  if (!(await storedExists(internalPath))) throw new Error("File verification failed after write");
  const file = isFileObject(source) ? source : null;
  return { originalName, internalPath, size: file?.size ?? bytes.length, type: file?.type ?? "" };
}

/** The bytes of a stored image. */
export async function readUploadedFile(path: string): Promise<Uint8Array> {
  return invoke<Uint8Array>("plugin:fs|read_file", { path: checkedUploadPath(path), options: { baseDir: APP_DATA_DIR } });
}

/** A temporary object address of a stored image (to be released with URL.revokeObjectURL). */
export async function createPreviewFromPath(path: string): Promise<string> {
  const bytes = await readUploadedFile(path);
  return URL.createObjectURL(new Blob([bytes as Uint8Array<ArrayBuffer>], { type: imageMediaType(path) }));
}

/** A temporary object address of a file the open dialog answered, before it is copied (to
 * be released with URL.revokeObjectURL). Refuses a path the dialog did not answer. */
export async function createPreviewFromChosenPath(path: string): Promise<string> {
  const bytes = await sourceBytes(path);
  return URL.createObjectURL(new Blob([bytes as Uint8Array<ArrayBuffer>], { type: imageMediaType(path) }));
}

function base64Of(bytes: Uint8Array): string {
  let binary = "";
  for (let i = 0; i < bytes.length; i += 0x8000) binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return btoa(binary);
}

/** A data address (base64) of a file object's content. */
export async function dataAddressOf(file: unknown): Promise<string> {
  if (!isFileObject(file)) throw new Error("File object required for browser preview");
  return `data:${file.type || "application/octet-stream"};base64,${base64Of(await blobBytes(file))}`;
}

/** Deletes a stored image; refuses any path outside "uploads". */
export async function deleteUploadedFile(path: string): Promise<void> {
  await invoke("plugin:fs|remove", { path: checkedUploadPath(path), options: { baseDir: APP_DATA_DIR } });
}

/** The address under which the host's file-backed image protocol serves a stored image (the
 * print and sheet pages); null for an empty path. Rejects for a path outside "uploads" and
 * when the host cannot resolve it. */
export async function uploadedImageSrc(path: string | null | undefined): Promise<string | null> {
  if (!path) return null;
  if (!isUploadPath(path)) throw new Error(`not a stored image path: ${JSON.stringify(path)}`);
  const folder = await invoke<string>("plugin:path|resolve_directory", { directory: APP_DATA_DIR });
  const absolute = await invoke<string>("plugin:path|join", { paths: [folder, path] });
  return convertFileSrc(absolute);
}
