// Draws the small social network marks of the printed footers into ui/public: a disc in the
// network's colour with its initial in white, drawn from strokes (no copied logo, no font).
// Usage: node ui/scripts/draw-social-icons.mjs
import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { deflateSync } from "node:zlib";

const SIZE = 48;
const SAMPLES = 4;
const STROKE = 0.13;

// Letter strokes in a unit box (y grows downwards); arcs are laid out as short segments.
function arc(cx, cy, r, from, to, steps = 12) {
  const points = [];
  for (let i = 0; i <= steps; i += 1) {
    const t = from + ((to - from) * i) / steps;
    points.push([cx + r * Math.cos(t), cy + r * Math.sin(t)]);
  }
  return points;
}

const upperBowl = [[0.27, 0.15], [0.5, 0.15], ...arc(0.5, 0.325, 0.175, -Math.PI / 2, Math.PI / 2), [0.27, 0.5]];
const lowerBowl = [[0.27, 0.5], [0.54, 0.5], ...arc(0.54, 0.675, 0.175, -Math.PI / 2, Math.PI / 2), [0.27, 0.85]];

const LETTERS = {
  W: [[[0.08, 0.18], [0.3, 0.84], [0.5, 0.38], [0.7, 0.84], [0.92, 0.18]]],
  I: [[[0.5, 0.15], [0.5, 0.85]], [[0.34, 0.15], [0.66, 0.15]], [[0.34, 0.85], [0.66, 0.85]]],
  T: [[[0.16, 0.15], [0.84, 0.15]], [[0.5, 0.15], [0.5, 0.85]]],
  B: [[[0.27, 0.15], [0.27, 0.85]], upperBowl, lowerBowl],
  R: [[[0.27, 0.15], [0.27, 0.85]], upperBowl, [[0.46, 0.5], [0.76, 0.85]]],
  E: [[[0.3, 0.15], [0.3, 0.85]], [[0.3, 0.15], [0.78, 0.15]], [[0.3, 0.5], [0.7, 0.5]], [[0.3, 0.85], [0.78, 0.85]]],
};

const MARKS = [
  { file: "whatsapp.png", colour: "#25D366", letter: "W" },
  { file: "instagram.png", colour: "#E1306C", letter: "I" },
  { file: "telegram.png", colour: "#229ED9", letter: "T" },
  { file: "bale-c.png", colour: "#16A085", letter: "B" },
  { file: "rubika-c.png", colour: "#7B3FE4", letter: "R" },
  { file: "eita-c.png", colour: "#F28C28", letter: "E" },
];

function segmentDistance(px, py, [ax, ay], [bx, by]) {
  const dx = bx - ax;
  const dy = by - ay;
  const length = dx * dx + dy * dy;
  const t = length === 0 ? 0 : Math.max(0, Math.min(1, ((px - ax) * dx + (py - ay) * dy) / length));
  return Math.hypot(px - (ax + t * dx), py - (ay + t * dy));
}

function onLetter(strokes, x, y) {
  // The letter sits in the middle half of the disc.
  const u = (x - 0.25) / 0.5;
  const v = (y - 0.25) / 0.5;
  for (const line of strokes) {
    for (let i = 1; i < line.length; i += 1) {
      if (segmentDistance(u, v, line[i - 1], line[i]) <= STROKE / 2) return true;
    }
  }
  return false;
}

function draw({ colour, letter }) {
  const [r, g, b] = [1, 3, 5].map((i) => Number.parseInt(colour.slice(i, i + 2), 16));
  const strokes = LETTERS[letter];
  const pixels = Buffer.alloc(SIZE * SIZE * 4);
  for (let py = 0; py < SIZE; py += 1) {
    for (let px = 0; px < SIZE; px += 1) {
      let disc = 0;
      let ink = 0;
      for (let sy = 0; sy < SAMPLES; sy += 1) {
        for (let sx = 0; sx < SAMPLES; sx += 1) {
          const x = (px + (sx + 0.5) / SAMPLES) / SIZE;
          const y = (py + (sy + 0.5) / SAMPLES) / SIZE;
          if (Math.hypot(x - 0.5, y - 0.5) > 0.5) continue;
          disc += 1;
          if (onLetter(strokes, x, y)) ink += 1;
        }
      }
      const total = SAMPLES * SAMPLES;
      const white = disc === 0 ? 0 : ink / disc;
      const at = (py * SIZE + px) * 4;
      pixels[at] = Math.round(r + (255 - r) * white);
      pixels[at + 1] = Math.round(g + (255 - g) * white);
      pixels[at + 2] = Math.round(b + (255 - b) * white);
      pixels[at + 3] = Math.round((255 * disc) / total);
    }
  }
  return encodePng(pixels);
}

const CRC_TABLE = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k += 1) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes) {
  let c = 0xffffffff;
  for (const byte of bytes) c = CRC_TABLE[(c ^ byte) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, "ascii");
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, crc]);
}

function encodePng(pixels) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(SIZE, 0);
  header.writeUInt32BE(SIZE, 4);
  header[8] = 8; // bits per channel
  header[9] = 6; // RGBA
  const rows = Buffer.alloc(SIZE * (SIZE * 4 + 1));
  for (let y = 0; y < SIZE; y += 1) pixels.copy(rows, y * (SIZE * 4 + 1) + 1, y * SIZE * 4, (y + 1) * SIZE * 4);
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk("IHDR", header),
    chunk("IDAT", deflateSync(rows, { level: 9 })),
    chunk("IEND", Buffer.alloc(0)),
  ]);
}

const PUBLIC = fileURLToPath(new URL("../public/", import.meta.url));
for (const mark of MARKS) {
  writeFileSync(join(PUBLIC, mark.file), draw(mark));
  console.log(`${mark.file}: ${mark.letter} on ${mark.colour}`);
}
