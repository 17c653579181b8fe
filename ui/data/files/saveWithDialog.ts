// Saving bytes the user asked for: the native save dialog proposes a name, then the host's
// file service writes the bytes to the path the dialog answered.
import { invoke } from "../bridge/client";
import { cleanFileName } from "./fileName";

export interface SaveFilter {
  name: string;
  extensions: string[];
}

export interface SaveBytesRequest {
  title: string;
  /** The proposed file name; its stem is cleaned of characters a file system refuses. */
  defaultName: string;
  filters: SaveFilter[];
  bytes: Uint8Array;
}

export type SaveBytesResult = { status: "saved"; path: string } | { status: "cancelled" };

/** Cleans the stem of a proposed name and keeps its extension. */
export function cleanProposedName(name: string): string {
  const dot = name.lastIndexOf(".");
  if (dot <= 0) return cleanFileName(name);
  return cleanFileName(name.slice(0, dot)) + cleanFileName(name.slice(dot));
}

function messageOf(err: unknown): string {
  if (err instanceof Error) return err.message;
  if (typeof err === "string") return err;
  return String(err);
}

/** Asks where to save and writes the bytes there. A cancelled dialog writes nothing; a failed
 * dialog or write throws an Error carrying the failure's message. */
export async function saveBytesWithDialog(request: SaveBytesRequest): Promise<SaveBytesResult> {
  let path: string | null;
  try {
    path = await invoke<string | null>("plugin:dialog|save", {
      options: { title: request.title, defaultPath: cleanProposedName(request.defaultName), filters: request.filters },
    });
  } catch (err) {
    throw new Error(messageOf(err));
  }
  if (typeof path !== "string" || path === "") return { status: "cancelled" };
  try {
    await invoke("plugin:fs|write_file", {
      body: request.bytes,
      headers: { path: encodeURIComponent(path), options: JSON.stringify({}) },
    });
  } catch (err) {
    throw new Error(messageOf(err));
  }
  return { status: "saved", path };
}
