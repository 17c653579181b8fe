// The host's file commands on the application folder and on folders the user chose.
import { invoke } from "../bridge/client";
import { APP_DATA_DIR } from "../reset/appFiles";

export interface FolderEntry {
  name: string;
  isFile: boolean;
  isDirectory: boolean;
}

const inApp = { baseDir: APP_DATA_DIR };

export async function appExists(name: string): Promise<boolean> {
  return (await invoke<boolean>("plugin:fs|exists", { path: name, options: inApp })) === true;
}

export function readAppBytes(name: string): Promise<Uint8Array> {
  return invoke<Uint8Array>("plugin:fs|read_file", { path: name, options: inApp });
}

export async function readAppText(name: string): Promise<string> {
  return new TextDecoder().decode(await readAppBytes(name));
}

export async function writeAppBytes(name: string, bytes: Uint8Array): Promise<void> {
  await invoke("plugin:fs|write_file", {
    body: bytes,
    headers: { path: encodeURIComponent(name), options: JSON.stringify(inApp) },
  });
}

export async function listAppFolder(name: string): Promise<FolderEntry[]> {
  return await invoke<FolderEntry[]>("plugin:fs|read_dir", { path: name, options: inApp });
}

export async function makeAppFolder(name: string): Promise<void> {
  await invoke("plugin:fs|mkdir", { path: name, options: { ...inApp, recursive: true } });
}

export async function removeAppEntry(name: string, recursive = false): Promise<void> {
  await invoke("plugin:fs|remove", { path: name, options: { ...inApp, recursive } });
}

export async function copyAppFile(from: string, to: string): Promise<void> {
  await invoke("plugin:fs|copy_file", {
    fromPath: from,
    toPath: to,
    options: { fromPathBaseDir: APP_DATA_DIR, toPathBaseDir: APP_DATA_DIR },
  });
}

// Absolute paths (the automatic backup's folder).

export async function pathExists(path: string): Promise<boolean> {
  return (await invoke<boolean>("plugin:fs|exists", { path, options: {} })) === true;
}

export async function listFolder(path: string): Promise<FolderEntry[]> {
  return await invoke<FolderEntry[]>("plugin:fs|read_dir", { path, options: {} });
}

export async function joinPath(...parts: string[]): Promise<string> {
  return await invoke<string>("plugin:path|join", { paths: parts });
}

export async function writeBytesAt(path: string, bytes: Uint8Array): Promise<void> {
  await invoke("plugin:fs|write_file", {
    body: bytes,
    headers: { path: encodeURIComponent(path), options: JSON.stringify({}) },
  });
}

export async function removePath(path: string): Promise<void> {
  await invoke("plugin:fs|remove", { path, options: {} });
}

// Large files in pieces: a database or an archive of a large book is never held whole, by the
// page or by the host.

/** A file the host's commands reach: an absolute path, or a name in the application folder. */
export interface FilePlace {
  path: string;
  inApp: boolean;
}

export const appPlace = (name: string): FilePlace => ({ path: name, inApp: true });
export const absolutePlace = (path: string): FilePlace => ({ path, inApp: false });
const baseOf = (place: FilePlace) => (place.inApp ? inApp : {});

/** The file's size in bytes; rejects when it is not there or is no file. */
export async function fileSize(place: FilePlace): Promise<number> {
  const info = await invoke<{ size: number; isFile: boolean }>("plugin:fs|stat", { path: place.path, options: baseOf(place) });
  if (!info.isFile) throw new Error(`${place.path} is not a file`);
  return Number(info.size);
}

/** Up to `length` bytes from `offset` on (fewer at the end of the file). */
export async function readFileRange(place: FilePlace, offset: number, length: number): Promise<Uint8Array> {
  return await invoke<Uint8Array>("plugin:fs|read_file", { path: place.path, options: { ...baseOf(place), offset, length } });
}

/** Creates or replaces the file with the bytes (`append`: adds them to its end). */
export async function writeFilePiece(place: FilePlace, bytes: Uint8Array, append: boolean): Promise<void> {
  await invoke("plugin:fs|write_file", {
    body: bytes,
    headers: { path: encodeURIComponent(place.path), options: JSON.stringify({ ...baseOf(place), append }) },
  });
}

/** Copies a file of the application folder to an absolute path; the copy takes its name only
 * once it is whole. */
export async function copyAppFileTo(from: string, to: string): Promise<void> {
  await invoke("plugin:fs|copy_file", { fromPath: from, toPath: to, options: { fromPathBaseDir: APP_DATA_DIR } });
}

/** A name the host's start removes should the program stop before the file is done with:
 * ".<name>.tmp-" and sixteen hex digits, as its own atomic writes name their temporary files. */
export function temporaryName(name: string): string {
  const hex = Array.from(crypto.getRandomValues(new Uint8Array(8)), (b) => b.toString(16).padStart(2, "0")).join("");
  return `.${name}.tmp-${hex}`;
}
