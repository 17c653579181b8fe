// The ZIP reader and writer that work in pieces: what they read from archives of other
// writers, how they refuse damaged ones, and that their archives read back with fflate.
import { strToU8, unzipSync, zipSync } from "fflate";
import { describe, expect, it } from "vitest";
import { crc32 } from "./crc32";
import { openArchive } from "./zipArchive";
import { bytesSource, readDirectory, streamEntry } from "./zipReader";
import { bytesEntry, memorySink, piecewiseSink, writeZip } from "./zipWriter";

const text = (n: number) => strToU8(Array.from({ length: n }, (_, i) => String.fromCharCode(97 + ((i * 7) % 26))).join(""));
const checksum = (bytes: Uint8Array) => crc32.end(crc32.add(crc32.start(), bytes));

async function streamed(bytes: Uint8Array, name: string, piece: number): Promise<{ joined: Uint8Array; pieces: number }> {
  const source = bytesSource(bytes);
  const entry = (await readDirectory(source)).find((e) => e.name === name)!;
  const parts: Uint8Array[] = [];
  await streamEntry(source, entry, async (p) => void parts.push(p.slice()), piece);
  const joined = new Uint8Array(parts.reduce((s, p) => s + p.length, 0));
  let at = 0;
  for (const p of parts) joined.set(p, (at += p.length) - p.length);
  return { joined, pieces: parts.length };
}

describe("the checksum", () => {
  it.each<[string, Uint8Array, number]>([
    ["the standard check text", strToU8("123456789"), 0xcbf43926],
    ["nothing", new Uint8Array(0), 0],
    ["one byte", new Uint8Array([0]), 0xd202ef8d],
  ])("of %s", (_, bytes, expected) => {
    expect(checksum(bytes)).toBe(expected);
  });

  it("is the same whatever the pieces", () => {
    const bytes = text(1001);
    let state = crc32.start();
    for (let at = 0; at < bytes.length; at += 13) state = crc32.add(state, bytes.subarray(at, at + 13));
    expect(crc32.end(state)).toBe(checksum(bytes));
  });
});

describe("reading an archive in pieces", () => {
  const body = text(10_000);
  it.each<[string, Uint8Array]>([
    ["stored", zipSync({ "a.txt": body, "b/": new Uint8Array(0) }, { level: 0 })],
    ["deflated", zipSync({ "a.txt": body, "b/": new Uint8Array(0) }, { level: 9 })],
  ])("gives the entries of a %s archive, piece by piece", async (_, bytes) => {
    for (const piece of [7, 1000, 1 << 20]) {
      const { joined, pieces } = await streamed(bytes, "a.txt", piece);
      expect(joined).toEqual(body);
      if (piece === 7 && bytes[8] === 0) expect(pieces).toBe(Math.ceil(body.length / 7));
    }
    const archive = openArchive(bytes);
    expect(archive.names).toEqual(["a.txt", "b/"]);
    expect(archive.sizeOf("a.txt")).toBe(body.length);
    expect(await archive.read("b/")).toEqual(new Uint8Array(0));
    expect(await archive.read("missing")).toBeNull();
  });

  it("reads an archive with a comment after its directory, and takes the last of a repeated name", async () => {
    const first = zipSync({ "x.json": strToU8("first") }, { level: 0 });
    const comment = strToU8("a comment");
    const commented = new Uint8Array(first.length + comment.length);
    commented.set(first);
    commented.set(comment, first.length);
    commented[first.length - 2] = comment.length; // the end record's comment length
    expect(new TextDecoder().decode((await openArchive(commented).read("x.json"))!)).toBe("first");

    // Two entries of one name: a writer that appends one keeps both in its directory.
    const twice = memorySink();
    await writeZip([bytesEntry("x.json", strToU8("old")), bytesEntry("x.json", strToU8("new"))], twice, { pieceBytes: 4 });
    const archive = openArchive(twice.bytes());
    expect(archive.names).toEqual(["x.json"]);
    expect(new TextDecoder().decode((await archive.read("x.json"))!)).toBe("new");
  });

  it.each<[string, (good: Uint8Array) => Uint8Array, RegExp]>([
    ["random bytes", () => new Uint8Array(500).map((_, i) => (i * 37) % 251), /not a ZIP archive/],
    ["too few bytes", () => new Uint8Array(10), /not a ZIP archive/],
    ["a changed byte of an entry", (good) => flip(good, 40), /checksum/],
    ["a directory pointing past the end", (good) => withDirectoryOffset(good, good.length + 100), /outside/],
  ])("refuses %s", async (_, damage, problem) => {
    const good = zipSync({ "a.txt": text(300) }, { level: 0 });
    const bytes = damage(good);
    await expect((async () => await openArchive(bytes).read("a.txt"))()).rejects.toThrow(problem);
  });
});

function flip(bytes: Uint8Array, at: number): Uint8Array {
  const copy = bytes.slice();
  copy[at] = copy[at]! ^ 0xff;
  return copy;
}

function withDirectoryOffset(bytes: Uint8Array, offset: number): Uint8Array {
  const copy = bytes.slice();
  new DataView(copy.buffer).setUint32(copy.length - 6, offset, true);
  return copy;
}

describe("writing an archive in pieces", () => {
  it("writes stored entries that fflate reads back, in pieces of the size asked", async () => {
    const big = text(50_000);
    const pieces: number[] = [];
    const written: Uint8Array[] = [];
    const progress: Array<[number, number]> = [];
    await writeZip(
      [bytesEntry("settings.json", strToU8("{}")), bytesEntry("uploads/", new Uint8Array(0)), bytesEntry("big.db", big)],
      piecewiseSink(4096, async (bytes) => {
        pieces.push(bytes.length);
        written.push(bytes.slice());
      }),
      { pieceBytes: 3000, onProgress: (done, total) => progress.push([done, total]) },
    );
    // Every piece but the last is whole.
    expect(pieces.slice(0, -1).every((n) => n === 4096)).toBe(true);
    const whole = new Uint8Array(pieces.reduce((s, n) => s + n, 0));
    let at = 0;
    for (const w of written) whole.set(w, (at += w.length) - w.length);
    const entries = unzipSync(whole);
    expect(Object.keys(entries)).toEqual(["settings.json", "uploads/", "big.db"]);
    expect(entries["big.db"]).toEqual(big);
    expect(progress.at(-1)).toEqual([big.length + 2, big.length + 2]);
    const archive = openArchive(whole);
    expect(archive.newestEntryTime!.getTime()).toBeGreaterThan(Date.now() - 5 * 60_000);
  });

  it("refuses a source that ends before its size", async () => {
    const short = { name: "short.db", size: 100, read: async (offset: number) => (offset < 50 ? new Uint8Array(50) : new Uint8Array(0)) };
    await expect(writeZip([short], memorySink(), { pieceBytes: 64 })).rejects.toThrow(/shorter/);
  });
});
