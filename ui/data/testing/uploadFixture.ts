// Image files on disk for the upload tests: what the user would pick in the open dialog.
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll } from "vitest";

/** A 1x1 PNG image. */
export const PNG_BYTES = Uint8Array.from(
  atob("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAQAAAC1HAwCAAAAC0lEQVR42mNkYAAAAAYAAjCB0C8AAAAASUVORK5CYII="),
  (c) => c.charCodeAt(0),
);

/** Writes the files (name → bytes) into a fresh folder, removed after the test file, and
 * answers their absolute paths. */
export function pickableFiles(files: Record<string, Uint8Array | string>): { folder: string; paths: Record<string, string> } {
  const folder = mkdtempSync(join(tmpdir(), "vorna-pick-"));
  afterAll(() => rmSync(folder, { recursive: true, force: true }));
  const paths: Record<string, string> = {};
  for (const [name, bytes] of Object.entries(files)) {
    paths[name] = join(folder, name);
    writeFileSync(paths[name], bytes);
  }
  return { folder, paths };
}
