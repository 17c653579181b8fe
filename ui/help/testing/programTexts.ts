// Every text that the program's pages can show: the string literals, template pieces and JSX
// text of the sources under ui/, tests and the help content itself left out.
import { readdirSync, readFileSync } from "node:fs";
import { join, relative } from "node:path";
import ts from "typescript";

const SKIPPED_FOLDERS = new Set(["node_modules", "out", "dist", "e2e", "testing", "scripts"]);
// The help content itself: an answer must not vouch for its own names.
const HELP_CONTENT = [join("help", "sections"), join("help", "fallbackHelp.ts")];
const isSource = (name: string) => /\.(ts|tsx)$/.test(name) && !/\.(test|fixture)\.tsx?$/.test(name) && !name.endsWith(".d.ts");

function* sourceFiles(folder: string): Generator<string> {
  for (const entry of readdirSync(folder, { withFileTypes: true })) {
    if (entry.isDirectory()) {
      if (!SKIPPED_FOLDERS.has(entry.name)) yield* sourceFiles(join(folder, entry.name));
    } else if (isSource(entry.name)) {
      yield join(folder, entry.name);
    }
  }
}

const normalise = (text: string) => text.replace(/\s+/g, " ").trim();

function textsOf(path: string, out: Set<string>): void {
  const kind = path.endsWith(".tsx") ? ts.ScriptKind.TSX : ts.ScriptKind.TS;
  const file = ts.createSourceFile(path, readFileSync(path, "utf8"), ts.ScriptTarget.Latest, false, kind);
  const visit = (node: ts.Node): void => {
    if (
      ts.isStringLiteral(node) ||
      ts.isNoSubstitutionTemplateLiteral(node) ||
      ts.isTemplateHead(node) ||
      ts.isTemplateMiddle(node) ||
      ts.isTemplateTail(node) ||
      ts.isJsxText(node)
    ) {
      const text = normalise(node.text);
      if (text) out.add(text);
    }
    node.forEachChild(visit);
  };
  visit(file);
}

/** The texts of the pages under this ui folder, each with its spaces collapsed and trimmed. */
export function collectProgramTexts(uiFolder: string): ReadonlySet<string> {
  const out = new Set<string>();
  for (const path of sourceFiles(uiFolder)) {
    const inside = relative(uiFolder, path);
    if (!HELP_CONTENT.some((skipped) => inside.startsWith(skipped))) textsOf(path, out);
  }
  return out;
}

const LETTER = /[\p{L}\p{N}\u200c]/u;

/** Whether the name is one of the texts, or stands in one as a whole phrase (a label with a colon, a count). */
export function isProgramText(name: string, texts: ReadonlySet<string>): boolean {
  const wanted = normalise(name);
  if (texts.has(wanted)) return true;
  for (const text of texts) {
    let at = text.indexOf(wanted);
    while (at >= 0) {
      const before = at > 0 ? text[at - 1] : "";
      const after = text[at + wanted.length] ?? "";
      if (!LETTER.test(before) && !LETTER.test(after)) return true;
      at = text.indexOf(wanted, at + 1);
    }
  }
  return false;
}

/** The names an answer quotes in «». */
export function quotedNames(answer: string): string[] {
  return [...answer.matchAll(/«([^«»]*)»/g)].map((m) => m[1]);
}
