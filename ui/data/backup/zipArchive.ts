// ZIP archives of stored (uncompressed) entries: the database and images are written as they
// are, in pieces with a pause between them, so that a large book keeps the page responsive
// and can report its progress.
import { Zip, ZipPassThrough, unzipSync } from "fflate";

export interface ArchiveFile {
  /** The entry's name; a name ending in "/" is a folder entry. */
  name: string;
  bytes: Uint8Array;
}

/** Bytes done, bytes in all. */
export type ByteProgress = (done: number, total: number) => void;

const PIECE = 4 * 1024 * 1024;

const pause = () => new Promise<void>((resolve) => setTimeout(resolve, 0));

export async function zipStored(files: readonly ArchiveFile[], onProgress?: ByteProgress): Promise<Uint8Array> {
  const total = files.reduce((sum, f) => sum + f.bytes.length, 0);
  const chunks: Uint8Array[] = [];
  let failure: Error | null = null;
  const zip = new Zip((err, chunk) => {
    if (err) failure = err;
    else chunks.push(chunk);
  });
  let done = 0;
  onProgress?.(0, total);
  for (const file of files) {
    const entry = new ZipPassThrough(file.name);
    entry.mtime = new Date();
    zip.add(entry);
    if (file.bytes.length === 0) entry.push(new Uint8Array(0), true);
    for (let at = 0; at < file.bytes.length; at += PIECE) {
      const end = Math.min(at + PIECE, file.bytes.length);
      entry.push(file.bytes.subarray(at, end), end === file.bytes.length);
      done += end - at;
      onProgress?.(done, total);
      if (failure) throw failure;
      await pause();
    }
  }
  zip.end();
  if (failure) throw failure;
  const size = chunks.reduce((sum, c) => sum + c.length, 0);
  const bytes = new Uint8Array(size);
  let at = 0;
  for (const c of chunks) {
    bytes.set(c, at);
    at += c.length;
  }
  return bytes;
}

/** An opened archive: its entries by name, and the newest time its entries carry. */
export interface OpenedArchive {
  entries: ReadonlyMap<string, Uint8Array>;
  newestEntryTime: Date | null;
}

const u16 = (b: Uint8Array, at: number) => b[at]! | (b[at + 1]! << 8);
const u32 = (b: Uint8Array, at: number) => (u16(b, at) | (u16(b, at + 2) << 16)) >>> 0;

/** The newest modification time of the central directory's entries (MS-DOS local times), or
 * null when the directory cannot be read. */
export function newestEntryTime(bytes: Uint8Array): Date | null {
  let end = -1;
  for (let at = bytes.length - 22; at >= Math.max(0, bytes.length - 22 - 65535); at--) {
    if (u32(bytes, at) === 0x06054b50) {
      end = at;
      break;
    }
  }
  if (end < 0) return null;
  const count = u16(bytes, end + 10);
  let at = u32(bytes, end + 16);
  let newest: number | null = null;
  for (let i = 0; i < count; i++) {
    if (at + 46 > bytes.length || u32(bytes, at) !== 0x02014b50) return newest === null ? null : new Date(newest);
    const time = u16(bytes, at + 12);
    const date = u16(bytes, at + 14);
    const moment = new Date(1980 + (date >> 9), ((date >> 5) & 15) - 1, date & 31, time >> 11, (time >> 5) & 63, (time & 31) * 2).getTime();
    if (Number.isFinite(moment) && (newest === null || moment > newest)) newest = moment;
    at += 46 + u16(bytes, at + 28) + u16(bytes, at + 30) + u16(bytes, at + 32);
  }
  return newest === null ? null : new Date(newest);
}

/** Opens the archive's bytes; throws when they are not a ZIP archive. */
export function openArchive(bytes: Uint8Array): OpenedArchive {
  const files = unzipSync(bytes);
  return { entries: new Map(Object.entries(files)), newestEntryTime: newestEntryTime(bytes) };
}
