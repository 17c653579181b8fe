// Writing a ZIP archive of stored (uncompressed) entries piece by piece: each entry's bytes are
// read a piece at a time and the archive's bytes leave as they are made, with a pause between
// pieces, so that a large book keeps the page responsive, reports its progress and is never
// held whole.
import { Zip, ZipPassThrough } from "fflate";
import type { ByteProgress } from "./zipArchive";

/** One entry to write: `read` answers up to `length` bytes from `offset` (fewer only at the
 * end). A name ending in "/" is a folder entry, with no bytes. */
export interface ArchiveSource {
  name: string;
  size: number;
  read(offset: number, length: number): Promise<Uint8Array>;
}

/** Where the archive's bytes go, in order; each write is awaited before the next. */
export interface ArchiveSink {
  write(bytes: Uint8Array): Promise<void>;
  /** After the last write. */
  close(): Promise<void>;
}

const pause = () => new Promise<void>((resolve) => setTimeout(resolve, 0));

/** An entry of bytes already in memory. */
export function bytesEntry(name: string, bytes: Uint8Array): ArchiveSource {
  return { name, size: bytes.length, read: async (offset, length) => bytes.subarray(offset, offset + length) };
}

/** Writes the archive of `sources` into `sink`, reading and writing about `pieceBytes` at a
 * time. */
export async function writeZip(
  sources: readonly ArchiveSource[],
  sink: ArchiveSink,
  options: { pieceBytes: number; onProgress?: ByteProgress },
): Promise<void> {
  const total = sources.reduce((sum, s) => sum + s.size, 0);
  let pending: Uint8Array[] = [];
  let failure: Error | null = null;
  const zip = new Zip((err, chunk) => {
    if (err) failure = err;
    else pending.push(chunk);
  });
  const flush = async () => {
    if (failure) throw failure;
    const out = pending;
    pending = [];
    for (const chunk of out) await sink.write(chunk);
  };
  let done = 0;
  options.onProgress?.(0, total);
  for (const source of sources) {
    const entry = new ZipPassThrough(source.name);
    entry.mtime = new Date();
    zip.add(entry);
    if (source.size === 0) entry.push(new Uint8Array(0), true);
    for (let at = 0; at < source.size; ) {
      const piece = await source.read(at, Math.min(options.pieceBytes, source.size - at));
      // A file that shrank while it was read would make an entry its directory misstates.
      if (piece.length === 0) throw new Error(`${source.name} became shorter while it was read`);
      at += piece.length;
      entry.push(piece, at >= source.size);
      done += piece.length;
      await flush();
      options.onProgress?.(done, total);
      await pause();
    }
    await flush();
  }
  zip.end();
  await flush();
  await sink.close();
}

/** A sink that keeps the archive in memory (small books, tests). */
export function memorySink(): ArchiveSink & { bytes(): Uint8Array } {
  const chunks: Uint8Array[] = [];
  return {
    write: async (bytes) => {
      chunks.push(bytes.slice());
    },
    close: async () => {},
    bytes: () => {
      const out = new Uint8Array(chunks.reduce((sum, c) => sum + c.length, 0));
      let at = 0;
      for (const c of chunks) {
        out.set(c, at);
        at += c.length;
      }
      return out;
    },
  };
}

/** A sink that gathers the archive's small chunks into pieces of about `pieceBytes` and hands
 * each piece to `writePiece` (`first` for the first one). */
export function piecewiseSink(pieceBytes: number, writePiece: (bytes: Uint8Array, first: boolean) => Promise<void>): ArchiveSink {
  let buffer = new Uint8Array(pieceBytes);
  let used = 0;
  let first = true;
  const emit = async () => {
    if (used === 0 && !first) return;
    await writePiece(buffer.subarray(0, used), first);
    first = false;
    used = 0;
  };
  return {
    write: async (bytes) => {
      let from = 0;
      while (from < bytes.length) {
        const n = Math.min(pieceBytes - used, bytes.length - from);
        buffer.set(bytes.subarray(from, from + n), used);
        used += n;
        from += n;
        if (used === pieceBytes) {
          await emit();
          // The bridge may still hold the piece it was handed; the next one gets its own buffer.
          buffer = new Uint8Array(pieceBytes);
        }
      }
    },
    close: emit,
  };
}
