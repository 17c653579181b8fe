// The perfect hash must give every key its own slot and miss every other key.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { buildPerfectHash, hash64, lookup } from './phf.mjs';

const keys = (texts) => texts.map((t) => Buffer.from(t, 'utf8'));

test('every key finds itself, near misses find nothing', () => {
  for (const count of [0, 1, 2, 3, 7, 64, 1500]) {
    const paths = keys(Array.from({ length: count }, (_, i) => `/_next/static/chunks/${i}-${i * 7919}.js`));
    const table = buildPerfectHash(paths);
    assert.equal(table.slots.length, count);
    assert.equal(new Set(table.slots).size, count);
    paths.forEach((p, i) => assert.equal(lookup(table, paths, p), i));
    for (const miss of ['', '/', '/_next/static/chunks/0-0.js\0', '/_NEXT/static/chunks/1-7919.js']) {
      assert.equal(lookup(table, paths, Buffer.from(miss)), -1);
    }
  }
});

test('refuses duplicate keys', () => {
  assert.throws(() => buildPerfectHash(keys(['/a', '/b', '/a'])), /duplicate key/);
});

// host/tests/pages_test.cpp checks the C++ hash against the same values.
test('the hash function gives the fixed values both sides agree on', () => {
  const vectors = [
    [0x766f726e61706773n, '/index.html', 0x152c1c0a447a54fbn],
    [0x766f726e61706773n, '', 0xdc007abbc79d39e3n],
    [1n, '/dashboard/sms-panel.html', 0x4f749b9764278369n],
    [0xffffffffffffffffn, '/a b.txt', 0xe38117c6d7eb4137n],
  ];
  for (const [key, text, expected] of vectors) assert.equal(hash64(key, Buffer.from(text)), expected);
});
