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
