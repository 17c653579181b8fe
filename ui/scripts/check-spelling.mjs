// Checks the Persian texts of the sources for words that lost their zero-width non-joiner
// (the verb prefix "می‌", the plural "‌ها", compound words). Prints each one with its right
// form and exits with 1 when there is any. Usage: node ui/scripts/check-spelling.mjs [folder or file ...]
// (the default is ui).
import { readdirSync, readFileSync, statSync } from "node:fs";
import { extname, join, relative, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { findMisspellings, loadWordList } from "./spelling/spellingRules.mjs";

const CHECKED = new Set([".ts", ".tsx", ".mts", ".mjs", ".js", ".html", ".css", ".cpp", ".hpp", ".h"]);
const SKIPPED_FOLDERS = new Set(["node_modules", "out", "dist", ".git", "test-results"]);
const WORD_LIST = fileURLToPath(new URL("./spelling/spelling-words.json", import.meta.url));

function* sourceFiles(path) {
  const info = statSync(path);
  if (info.isFile()) {
    if (CHECKED.has(extname(path))) yield path;
    return;
  }
  for (const entry of readdirSync(path, { withFileTypes: true }).sort((a, b) => a.name.localeCompare(b.name))) {
    if (entry.isDirectory()) {
      if (!SKIPPED_FOLDERS.has(entry.name) && !entry.name.startsWith("build")) yield* sourceFiles(join(path, entry.name));
    } else if (CHECKED.has(extname(entry.name))) {
      yield join(path, entry.name);
    }
  }
}

const roots = process.argv.length > 2 ? process.argv.slice(2) : ["ui"];
const words = loadWordList(WORD_LIST);
let count = 0;
let files = 0;
for (const root of roots) {
  for (const file of sourceFiles(resolve(root))) {
    files += 1;
    for (const hit of findMisspellings(readFileSync(file, "utf8"), words)) {
      count += 1;
      console.log(`${relative(process.cwd(), file)}:${hit.line}:${hit.column}: "${hit.found}" → "${hit.suggestion}"`);
    }
  }
}
if (count > 0) {
  console.log(`check-spelling: ${count} word(s) without their zero-width non-joiner in ${files} file(s)`);
  process.exit(1);
}
console.log(`check-spelling: ${files} file(s), no misspelt words`);
