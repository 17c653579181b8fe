// Build-time perfect hash (hash and displace): a 64-bit key picks the hash function, every bucket
// gets one displacement pair (d0, d1), and a key lands on slot (f1 + d0 + d1 * f2) mod slots.
// host/src/pages/hash64.h implements the same functions; the two must stay in step.

const MASK = (1n << 64n) - 1n;
const FNV_PRIME = 0x100000001b3n;
const GOLDEN = 0x9e3779b97f4a7c15n;

/** Key the builder tries first; the next ones follow from it, so builds are reproducible. */
export const FIRST_HASH_KEY = 0x76_6f_72_6e_61_70_67_73n; // "vornapgs"

function mix64(value) {
  let h = value & MASK;
  h ^= h >> 33n;
  h = (h * 0xff51afd7ed558ccdn) & MASK;
  h ^= h >> 33n;
  h = (h * 0xc4ceb93fe53a87cen) & MASK;
  h ^= h >> 33n;
  return h;
}

/**
 * 64-bit keyed hash of the bytes: FNV-1a seeded with the key and the length, then a Murmur3-style
 * finaliser so that the low and high halves are both usable.
 * @param {bigint} key
 * @param {Uint8Array} bytes
 */
export function hash64(key, bytes) {
  let h = (key ^ ((BigInt(bytes.length) * GOLDEN) & MASK)) & MASK;
  for (const b of bytes) {
    h = ((h ^ BigInt(b)) * FNV_PRIME) & MASK;
  }
  return mix64(h);
}

/** Bucket and the two slot functions of a hashed key. */
export function split(h, bucketCount, slotCount) {
  const h2 = mix64(h + GOLDEN);
  return {
    bucket: Number((h >> 32n) % BigInt(bucketCount)),
    f1: Number((h & 0xffffffffn) % BigInt(slotCount)),
    f2: Number((h2 & 0xffffffffn) % BigInt(slotCount)),
  };
}

/** Slot of a key with split values f1, f2 under the displacement pair (d0, d1). */
export function slotOf(f1, f2, d0, d1, slotCount) {
  return (((f1 + d0) % slotCount) + ((d1 * f2) % slotCount)) % slotCount;
}

function nextKey(key) {
  return mix64(key + GOLDEN) | 1n;
}

/** Finds the first pair (d0, d1) that puts every item of a bucket on a free slot, and takes them. */
function place(items, slots, slotCount) {
  // A bucket that no pair fits (two keys with the same f1 and f2) costs d1Limit * slots tries
  // before the builder moves on to the next hash key; keep that bounded.
  const d1Limit = Math.min(slotCount, 128);
  for (let d1 = 0; d1 < d1Limit; d1++) {
    for (let d0 = 0; d0 < slotCount; d0++) {
      const taken = [];
      for (const item of items) {
        const s = slotOf(item.f1, item.f2, d0, d1, slotCount);
        if (slots[s] !== -1 || taken.includes(s)) break;
        taken.push(s);
      }
      if (taken.length !== items.length) continue;
      items.forEach((item, i) => (slots[taken[i]] = item.index));
      return { d0, d1 };
    }
  }
  return null;
}

function tryBuild(hashKey, keys) {
  const slotCount = keys.length;
  const bucketCount = Math.max(1, Math.ceil(keys.length / 4));
  const buckets = Array.from({ length: bucketCount }, () => []);
  keys.forEach((k, index) => {
    const s = split(hash64(hashKey, k), bucketCount, slotCount);
    buckets[s.bucket].push({ index, f1: s.f1, f2: s.f2 });
  });
  const order = buckets.map((_, b) => b).sort((a, b) => buckets[b].length - buckets[a].length || a - b);
  const displacements = new Array(bucketCount * 2).fill(0);
  const slots = new Array(slotCount).fill(-1);
  for (const b of order) {
    const items = buckets[b];
    if (items.length === 0) break;
    const placed = place(items, slots, slotCount);
    if (!placed) return null;
    displacements[b * 2] = placed.d0;
    displacements[b * 2 + 1] = placed.d1;
  }
  return { hashKey, bucketCount, displacements, slots };
}

/**
 * Perfect hash over distinct byte keys: every key gets its own slot, slots.length === keys.length.
 * @param {Uint8Array[]} keys
 * @returns {{hashKey: bigint, bucketCount: number, displacements: number[], slots: number[]}}
 */
export function buildPerfectHash(keys) {
  const seen = new Set();
  for (const k of keys) {
    const text = Buffer.from(k).toString('latin1');
    if (seen.has(text)) throw new Error(`duplicate key: ${Buffer.from(k).toString('utf8')}`);
    seen.add(text);
  }
  if (keys.length >= 1 << 24) throw new Error('too many keys for the perfect hash');
  let hashKey = FIRST_HASH_KEY;
  for (let attempt = 0; attempt < 1000; attempt++) {
    const built = tryBuild(hashKey, keys);
    if (built) return built;
    hashKey = nextKey(hashKey);
  }
  throw new Error('could not build a perfect hash');
}

/** Lookup as the host does it; returns the key index or -1. Used to check a build. */
export function lookup(table, keys, key) {
  if (table.slots.length === 0) return -1;
  const s = split(hash64(table.hashKey, key), table.bucketCount, table.slots.length);
  const d0 = table.displacements[s.bucket * 2];
  const d1 = table.displacements[s.bucket * 2 + 1];
  const index = table.slots[slotOf(s.f1, s.f2, d0, d1, table.slots.length)];
  return index >= 0 && Buffer.compare(Buffer.from(keys[index]), Buffer.from(key)) === 0 ? index : -1;
}
