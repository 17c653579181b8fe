#!/usr/bin/env node
// Compiles an exported front end into the host's page table.
//
//   node gen-pagetable.mjs --in <export dir> --out <dir> --name <identifier> [--depfile <file>]
//
// Writes <stem>.cpp, <stem>.h, <stem>.S and <stem>.blob into --out (stem: the name with "::"
// replaced by "_"). The accessor `const vorna::pages::Table& <identifier>()` may be qualified with
// namespaces. Every file is Brotli-compressed (quality 11); script files get their policy hash;
// HTML pages get the hashes of their inline scripts; paths are looked up through a perfect hash.
// --depfile writes a Makefile-style dependency list (every input file and folder), so the build
// reruns the generator when a file of the export changes, appears or goes away.

import crypto from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import zlib from 'node:zlib';

import { emitAssembly, emitHeader, emitSource, stemOf } from './pagetable-emit.mjs';
import { inlineScripts } from './pagetable-html.mjs';
import { buildPerfectHash, lookup } from './phf.mjs';

const NAME_PATTERN = /^([A-Za-z_][A-Za-z0-9_]*::)*[A-Za-z_][A-Za-z0-9_]*$/;

function fail(message) {
  process.stderr.write(`gen-pagetable: ${message}\n`);
  process.exit(1);
}

function parseArgs(argv) {
  const args = {};
  for (let i = 0; i < argv.length; i++) {
    const flag = argv[i];
    if (!['--in', '--out', '--name', '--depfile'].includes(flag)) fail(`unknown argument: ${flag}`);
    if (i + 1 >= argv.length) fail(`${flag} needs a value`);
    args[flag.slice(2)] = argv[++i];
  }
  for (const required of ['in', 'out', 'name']) {
    if (!args[required]) fail(`--${required} is required`);
  }
  if (!NAME_PATTERN.test(args.name)) fail(`--name must be a C++ identifier, got: ${args.name}`);
  return args;
}

/** Every regular file below `root` (symbolic links followed), with its table path, sorted. */
function walk(root) {
  const files = [];
  const folders = [];
  const visit = (dir, prefix) => {
    folders.push(dir);
    for (const dirent of fs.readdirSync(dir, { withFileTypes: true })) {
      const full = path.join(dir, dirent.name);
      const stat = fs.statSync(full);
      const tablePath = `${prefix}/${dirent.name}`;
      if (stat.isDirectory()) visit(full, tablePath);
      else if (stat.isFile()) files.push({ full, tablePath });
    }
  };
  visit(root, '');
  files.sort((a, b) => Buffer.compare(Buffer.from(a.tablePath), Buffer.from(b.tablePath)));
  return { files, folders };
}

export const policyHash = (bytes) =>
  `'sha256-${crypto.createHash('sha256').update(bytes).digest('base64')}'`;

const brotliCompress = promisify(zlib.brotliCompress);

// Asynchronous, so that the files are compressed on several threads at once.
function compress(bytes) {
  return brotliCompress(bytes, {
    params: {
      [zlib.constants.BROTLI_PARAM_QUALITY]: 11,
      [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
    },
  });
}

/** Builds the whole table in memory. */
export async function buildTable(exportDir) {
  const { files, folders } = walk(exportDir);
  const contents = files.map((file) => fs.readFileSync(file.full));
  const packedFiles = await Promise.all(contents.map(compress));
  const entries = [];
  const globalHashes = [];
  const pageHashes = [];
  const chunks = [];
  let offset = 0;
  for (const [i, file] of files.entries()) {
    const bytes = contents[i];
    const packed = packedFiles[i];
    const lower = file.tablePath.toLowerCase();
    const firstPageHash = pageHashes.length;
    if (lower.endsWith('.js')) globalHashes.push(policyHash(bytes));
    if (lower.endsWith('.html')) {
      for (const script of inlineScripts(bytes)) pageHashes.push(policyHash(script));
    }
    entries.push({
      path: Buffer.from(file.tablePath, 'utf8'),
      offset,
      compressedSize: packed.length,
      size: bytes.length,
      firstPageHash,
      pageHashCount: pageHashes.length - firstPageHash,
    });
    chunks.push(packed);
    offset += packed.length;
    if (offset >= 2 ** 32) fail('the export is too large for one table (4 GiB)');
  }
  const phf = buildPerfectHash(entries.map((e) => e.path));
  entries.forEach((e, i) => {
    if (lookup(phf, entries.map((x) => x.path), e.path) !== i) fail(`perfect hash misses ${e.path}`);
  });
  return { entries, globalHashes, pageHashes, phf, blob: Buffer.concat(chunks), files, folders };
}

function writeAtomically(file, content) {
  const temp = `${file}.tmp-${process.pid}`;
  fs.writeFileSync(temp, content);
  fs.renameSync(temp, file);
}

const depfileEscape = (p) => p.replace(/\$/g, '$$$$').replace(/([ #\\])/g, '\\$1');

async function main() {
  // Compression runs on libuv's pool; size it to the machine before its first use.
  process.env.UV_THREADPOOL_SIZE ??= String(Math.max(4, os.availableParallelism()));
  const args = parseArgs(process.argv.slice(2));
  const exportDir = path.resolve(args.in);
  const outDir = path.resolve(args.out);
  if (!fs.existsSync(exportDir) || !fs.statSync(exportDir).isDirectory()) {
    fail(`export folder not found: ${exportDir}`);
  }
  fs.mkdirSync(outDir, { recursive: true });
  const table = await buildTable(exportDir);
  const stem = stemOf(args.name);
  const blobPath = path.join(outDir, `${stem}.blob`);
  const sourcePath = path.join(outDir, `${stem}.cpp`);
  writeAtomically(blobPath, table.blob);
  writeAtomically(path.join(outDir, `${stem}.S`), emitAssembly(args.name, blobPath));
  writeAtomically(path.join(outDir, `${stem}.h`), emitHeader(args.name));
  writeAtomically(
    sourcePath,
    emitSource({
      name: args.name,
      entries: table.entries,
      globalHashes: table.globalHashes,
      pageHashes: table.pageHashes,
      phf: table.phf,
      blobSize: table.blob.length,
    }),
  );
  if (args.depfile) {
    const tools = path.dirname(fileURLToPath(import.meta.url));
    const inputs = [
      ...['gen-pagetable.mjs', 'pagetable-emit.mjs', 'pagetable-html.mjs', 'phf.mjs'].map((f) => path.join(tools, f)),
      ...table.folders,
      ...table.files.map((f) => f.full),
    ];
    const rule = `${depfileEscape(sourcePath)}: \\\n  ${inputs.map(depfileEscape).join(' \\\n  ')}\n`;
    writeAtomically(path.resolve(args.depfile), rule);
  }
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  main().catch((error) => fail(error.message));
}
