// An archive opened for a restore: its entries by name, read whole when they are small and in
// pieces when they are large, from bytes in memory or from a file through ranged reads.
import { absolutePlace, fileSize, readFileRange } from "./appFolder";
import {
  bytesSource,
  DEFAULT_PIECE_BYTES,
  findDirectory,
  parseDirectory,
  type RangeSource,
  readDirectory,
  readEntry,
  streamEntry,
  type ZipEntry,
} from "./zipReader";

/** Bytes done, bytes in all. */
export type ByteProgress = (done: number, total: number) => void;

export interface OpenedArchive {
  /** The entries' names, in the archive's order (a repeated name once, its last entry). */
  readonly names: readonly string[];
  has(name: string): boolean;
  /** The entry's size once read, 0 for a name not there. */
  sizeOf(name: string): number;
  /** The newest modification time of its entries, null when none carries one. */
  readonly newestEntryTime: Date | null;
  /** The entry's contents whole (small entries only), null for a name not there. */
  read(name: string): Promise<Uint8Array | null>;
  /** Sends the entry's contents to `sink` piece by piece. */
  stream(name: string, sink: (piece: Uint8Array) => Promise<void>): Promise<void>;
}

class ZipArchive implements OpenedArchive {
  private readonly byName = new Map<string, ZipEntry>();
  readonly newestEntryTime: Date | null;

  constructor(
    private readonly source: RangeSource,
    entries: readonly ZipEntry[],
    private readonly pieceBytes: number,
  ) {
    let newest: number | null = null;
    for (const entry of entries) {
      // As a ZIP reader that unpacks in order would leave it: the last entry of a name wins.
      this.byName.delete(entry.name);
      this.byName.set(entry.name, entry);
      const moment = entry.modified?.getTime();
      if (moment !== undefined && (newest === null || moment > newest)) newest = moment;
    }
    this.newestEntryTime = newest === null ? null : new Date(newest);
  }

  get names(): string[] {
    return [...this.byName.keys()];
  }

  has(name: string): boolean {
    return this.byName.has(name);
  }

  sizeOf(name: string): number {
    return this.byName.get(name)?.size ?? 0;
  }

  async read(name: string): Promise<Uint8Array | null> {
    const entry = this.byName.get(name);
    return entry ? await readEntry(this.source, entry, this.pieceBytes) : null;
  }

  async stream(name: string, sink: (piece: Uint8Array) => Promise<void>): Promise<void> {
    const entry = this.byName.get(name);
    if (!entry) throw new Error(`the archive has no entry ${name}`);
    await streamEntry(this.source, entry, sink, this.pieceBytes);
  }
}

export interface ArchiveReadOptions {
  /** The size of each read; small in tests, so that a small book needs several. */
  pieceBytes?: number;
}

/** Opens archive bytes held in memory; throws when they are not a ZIP archive. */
export function openArchive(bytes: Uint8Array, options: ArchiveReadOptions = {}): OpenedArchive {
  const place = findDirectory(bytes, 0);
  if (place.offset + place.size > bytes.length) throw new Error("not a ZIP archive: its directory lies outside it");
  const entries = parseDirectory(bytes.subarray(place.offset, place.offset + place.size), place.count);
  return new ZipArchive(bytesSource(bytes), entries, options.pieceBytes ?? DEFAULT_PIECE_BYTES);
}

/** Opens the archive file at the absolute path, reading only its directory; rejects when it
 * cannot be read or is no ZIP archive. */
export async function openArchiveFile(path: string, options: ArchiveReadOptions = {}): Promise<OpenedArchive> {
  const place = absolutePlace(path);
  const source: RangeSource = { size: await fileSize(place), read: (offset, length) => readFileRange(place, offset, length) };
  return new ZipArchive(source, await readDirectory(source), options.pieceBytes ?? DEFAULT_PIECE_BYTES);
}

/** The newest modification time of the entries of archive bytes, or null when their directory
 * cannot be read. */
export function newestEntryTime(bytes: Uint8Array): Date | null {
  try {
    return openArchive(bytes).newestEntryTime;
  } catch {
    return null;
  }
}
