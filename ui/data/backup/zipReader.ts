// Reading a ZIP archive through ranged reads: the central directory first, then each entry's
// data in pieces. An archive of a large book is so never held whole; its database goes from
// the archive's file to its own file a piece at a time.
import { Inflate } from "fflate";
import { crc32 } from "./crc32";

/** Reads parts of the archive: up to `length` bytes from `offset` (fewer only at its end). */
export interface RangeSource {
  readonly size: number;
  read(offset: number, length: number): Promise<Uint8Array>;
}

export interface ZipEntry {
  name: string;
  /** 0 stored, 8 deflated. */
  method: number;
  compressedSize: number;
  size: number;
  crc: number;
  headerOffset: number;
  /** The entry's modification time (MS-DOS local time), null when it is no valid date. */
  modified: Date | null;
}

/** The piece size of reads and writes unless a caller gives another. */
export const DEFAULT_PIECE_BYTES = 8 * 1024 * 1024;
/** The largest entry read whole (settings, legacy lists, images); larger ones are streamed. */
export const WHOLE_ENTRY_LIMIT = 64 * 1024 * 1024;

const END_SIGNATURE = 0x06054b50;
const ZIP64_LOCATOR_SIGNATURE = 0x07064b50;
const ZIP64_END_SIGNATURE = 0x06064b50;
const ENTRY_SIGNATURE = 0x02014b50;
const LOCAL_SIGNATURE = 0x04034b50;
const MAX32 = 0xffffffff;

const u16 = (b: Uint8Array, at: number) => b[at]! | (b[at + 1]! << 8);
const u32 = (b: Uint8Array, at: number) => (u16(b, at) | (u16(b, at + 2) << 16)) >>> 0;
const u64 = (b: Uint8Array, at: number) => u32(b, at) + u32(b, at + 4) * 2 ** 32;

class NotAnArchive extends Error {
  constructor(why: string) {
    super(`not a ZIP archive: ${why}`);
  }
}

interface DirectoryPlace {
  offset: number;
  size: number;
  count: number;
}

/** Where the central directory lies, from the archive's last bytes (`tail`, starting at
 * `tailStart` in the archive). */
export function findDirectory(tail: Uint8Array, tailStart: number): DirectoryPlace {
  let end = -1;
  // The end record is the last 22 bytes, less a comment of at most 65535 bytes.
  for (let at = tail.length - 22; at >= Math.max(0, tail.length - 22 - 0xffff); at--) {
    if (u32(tail, at) === END_SIGNATURE) {
      end = at;
      break;
    }
  }
  if (end < 0) throw new NotAnArchive("no end record");
  let count = u16(tail, end + 10);
  let size = u32(tail, end + 12);
  let offset = u32(tail, end + 16);
  const locator = end - 20;
  if ((count === 0xffff || size === MAX32 || offset === MAX32) && locator >= 0 && u32(tail, locator) === ZIP64_LOCATOR_SIGNATURE) {
    const record = u64(tail, locator + 8) - tailStart;
    if (record < 0 || record + 56 > tail.length || u32(tail, record) !== ZIP64_END_SIGNATURE) {
      throw new NotAnArchive("its large-archive record cannot be read");
    }
    count = u64(tail, record + 32);
    size = u64(tail, record + 40);
    offset = u64(tail, record + 48);
  }
  return { offset, size, count };
}

function dosTime(time: number, date: number): Date | null {
  const moment = new Date(1980 + (date >> 9), ((date >> 5) & 15) - 1, date & 31, time >> 11, (time >> 5) & 63, (time & 31) * 2);
  return Number.isFinite(moment.getTime()) ? moment : null;
}

function entryName(bytes: Uint8Array, utf8: boolean): string {
  if (utf8) return new TextDecoder().decode(bytes);
  let text = "";
  for (const b of bytes) text += String.fromCharCode(b);
  return text;
}

/** The entries of the central directory's bytes. */
export function parseDirectory(directory: Uint8Array, count: number): ZipEntry[] {
  const entries: ZipEntry[] = [];
  let at = 0;
  for (let i = 0; i < count; i++) {
    if (at + 46 > directory.length || u32(directory, at) !== ENTRY_SIGNATURE) throw new NotAnArchive("its directory is damaged");
    const nameLength = u16(directory, at + 28);
    const extraLength = u16(directory, at + 30);
    const commentLength = u16(directory, at + 32);
    let compressedSize = u32(directory, at + 20);
    let size = u32(directory, at + 24);
    let headerOffset = u32(directory, at + 42);
    const nameStart = at + 46;
    const extraStart = nameStart + nameLength;
    if (extraStart + extraLength > directory.length) throw new NotAnArchive("its directory is damaged");
    // Sizes and offsets beyond four gigabytes stand in the large-archive extra field, in this order.
    for (let x = extraStart; x + 4 <= extraStart + extraLength; ) {
      const id = u16(directory, x);
      const length = u16(directory, x + 2);
      if (id === 1) {
        let field = x + 4;
        if (size === MAX32) {
          size = u64(directory, field);
          field += 8;
        }
        if (compressedSize === MAX32) {
          compressedSize = u64(directory, field);
          field += 8;
        }
        if (headerOffset === MAX32) headerOffset = u64(directory, field);
      }
      x += 4 + length;
    }
    entries.push({
      name: entryName(directory.subarray(nameStart, extraStart), (u16(directory, at + 8) & 0x800) !== 0),
      method: u16(directory, at + 10),
      compressedSize,
      size,
      crc: u32(directory, at + 16),
      headerOffset,
      modified: dosTime(u16(directory, at + 12), u16(directory, at + 14)),
    });
    at = extraStart + extraLength + commentLength;
  }
  return entries;
}

/** The directory of the archive behind `source`; rejects when it is no ZIP archive. */
export async function readDirectory(source: RangeSource): Promise<ZipEntry[]> {
  if (source.size < 22) throw new NotAnArchive("too short");
  const tailStart = Math.max(0, source.size - 22 - 0xffff - 76);
  const tail = await source.read(tailStart, source.size - tailStart);
  const place = findDirectory(tail, tailStart);
  if (place.offset + place.size > source.size) throw new NotAnArchive("its directory lies outside it");
  const directory =
    place.offset >= tailStart
      ? tail.subarray(place.offset - tailStart, place.offset - tailStart + place.size)
      : await source.read(place.offset, place.size);
  return parseDirectory(directory, place.count);
}

/** Where the entry's data begin: after its local header. */
async function dataOffset(source: RangeSource, entry: ZipEntry): Promise<number> {
  const header = await source.read(entry.headerOffset, 30);
  if (header.length < 30 || u32(header, 0) !== LOCAL_SIGNATURE) throw new NotAnArchive(`the entry ${entry.name} is damaged`);
  const start = entry.headerOffset + 30 + u16(header, 26) + u16(header, 28);
  if (start + entry.compressedSize > source.size) throw new NotAnArchive(`the entry ${entry.name} is cut off`);
  return start;
}

/** Sends the entry's contents to `sink` in pieces of about `pieceBytes`, in order, each awaited
 * before the next is read. Rejects on an unknown compression, a wrong size or a wrong checksum. */
export async function streamEntry(
  source: RangeSource,
  entry: ZipEntry,
  sink: (piece: Uint8Array) => Promise<void>,
  pieceBytes: number = DEFAULT_PIECE_BYTES,
): Promise<void> {
  if (entry.method !== 0 && entry.method !== 8) throw new Error(`the entry ${entry.name} uses a compression this program cannot read`);
  const start = await dataOffset(source, entry);
  let crc = crc32.start();
  let produced = 0;
  let pending: Uint8Array[] = [];
  const inflate = entry.method === 8 ? new Inflate((chunk) => pending.push(chunk)) : null;
  const deliver = async (piece: Uint8Array) => {
    crc = crc32.add(crc, piece);
    produced += piece.length;
    if (produced > entry.size) throw new Error(`the entry ${entry.name} is longer than its directory says`);
    await sink(piece);
  };
  let at = 0;
  do {
    const length = Math.min(pieceBytes, entry.compressedSize - at);
    const piece = length > 0 ? await source.read(start + at, length) : new Uint8Array(0);
    if (piece.length !== length) throw new NotAnArchive(`the entry ${entry.name} is cut off`);
    at += length;
    if (!inflate) {
      if (length > 0) await deliver(piece);
      continue;
    }
    inflate.push(piece, at >= entry.compressedSize);
    const out = pending;
    pending = [];
    for (const chunk of out) await deliver(chunk);
  } while (at < entry.compressedSize);
  if (produced !== entry.size) throw new Error(`the entry ${entry.name} is shorter than its directory says`);
  if (crc32.end(crc) !== entry.crc) throw new Error(`the entry ${entry.name} is damaged (its checksum differs)`);
}

/** The entry's contents whole; rejects above `WHOLE_ENTRY_LIMIT`. */
export async function readEntry(source: RangeSource, entry: ZipEntry, pieceBytes: number = DEFAULT_PIECE_BYTES): Promise<Uint8Array> {
  if (entry.size > WHOLE_ENTRY_LIMIT) throw new Error(`the entry ${entry.name} is too large to read at once`);
  const bytes = new Uint8Array(entry.size);
  let at = 0;
  await streamEntry(
    source,
    entry,
    async (piece) => {
      bytes.set(piece, at);
      at += piece.length;
    },
    pieceBytes,
  );
  return bytes;
}

/** Bytes in memory as a source. */
export function bytesSource(bytes: Uint8Array): RangeSource {
  return {
    size: bytes.length,
    read: async (offset, length) => bytes.subarray(offset, Math.min(bytes.length, offset + length)),
  };
}
