import { spawnSync } from "node:child_process";
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { afterAll, describe, expect, it } from "vitest";
import { findMisspellings, loadWordList } from "./spellingRules.mjs";

const REPO = fileURLToPath(new URL("../../../", import.meta.url));
const SCRIPT = join(REPO, "ui/scripts/check-spelling.mjs");
const Z = "\u200c";
const words = loadWordList();

function runCheck(...paths: string[]): { status: number | null; output: string } {
  const run = spawnSync(process.execPath, [SCRIPT, ...paths], { cwd: REPO, encoding: "utf8" });
  return { status: run.status, output: run.stdout + run.stderr };
}

// The wrong forms below are what the check must catch; they are built from their letters so
// that this file itself passes the check.
const w = (...parts: string[]): string => parts.join("");

describe("the spelling rules", () => {
  it.each<[string, string, [found: string, suggestion: string][]]>([
    ["a listed verb", `"${w("می", "شود")}"`, [[w("می", "شود"), `می${Z}شود`]]],
    ["an unlisted verb prefix", `"${w("نمی", "خواهید")}"`, [[w("نمی", "خواهید"), `نمی${Z}خواهید`]]],
    ["a plural after a joining letter", `"${w("هزینه", "ها")}"`, [[w("هزینه", "ها"), `هزینه${Z}ها`]]],
    ["a plural written apart", `"${w("چک", " ", "ها")}"`, [[w("چک", " ", "ها"), `چک${Z}ها`]]],
    ["a compound run together", `"${w("نرم", "افزار")}"`, [[w("نرم", "افزار"), `نرم${Z}افزار`]]],
    ["a compound written apart", `"${w("پشتیبان", " ", "گیری")}"`, [[w("پشتیبان", " ", "گیری"), `پشتیبان${Z}گیری`]]],
    ["a listed compound in a plural", `"${w("تامین", "کننده", "ها")}"`, [[w("تامین", "کننده", "ها"), `تامین${Z}کننده${Z}ها`]]],
    ["an ending after ه", `"${w("رفته", "اند")}"`, [[w("رفته", "اند"), `رفته${Z}اند`]]],
    // "ه" and "ای" read as a plural too; the word list tells which one is meant.
    ["a listed ending after ه", `"${w("صفحه", "ای")}"`, [[w("صفحه", "ای"), `صفحه${Z}ای`]]],
    [
      "two words on one line",
      `"${w("می", "توانید")} ${w("دقیق", "تر")}"`,
      [
        [w("می", "توانید"), `می${Z}توانید`],
        [w("دقیق", "تر"), `دقیق${Z}تر`],
      ],
    ],
    ["the right forms", `"می${Z}شود، هزینه${Z}ها، نرم${Z}افزار، تامین${Z}کننده${Z}ها"`, []],
    ["words that begin with می but are no verbs", `"میز کار، میلادی، میانگین، میزان، میلیون، میوه، مینیمال، میانبر"`, []],
    ["plurals after letters that do not join", `"فاکتورها، کالاها، کارها، رسیدها"`, []],
    ["words that end like a plural", `"تنها، بها، بهای، نهایت، انتهای، منهای"`, []],
    ["a line marked as allowed", `"${w("می", "شود")}" // spelling-allow: typed wrongly on purpose`, []],
  ])("%s", (_, text, expected) => {
    expect(findMisspellings(text, words).map((hit) => [hit.found, hit.suggestion])).toEqual(expected);
  });

  it("tells the line and column of each word", () => {
    const text = `const a = "درست";\nconst b = "${w("پیش", "فرض")}";`;
    expect(findMisspellings(text, words)).toEqual([{ line: 2, column: 12, found: w("پیش", "فرض"), suggestion: `پیش${Z}فرض` }]);
  });
});

describe("the spelling check", () => {
  const fixture = mkdtempSync(join(tmpdir(), "vorna-spelling-"));
  afterAll(() => rmSync(fixture, { recursive: true, force: true }));

  it("fails on a fixture with a wrong word and names its place and right form", () => {
    const folder = join(fixture, "wrong");
    mkdirSync(join(folder, "node_modules"), { recursive: true });
    writeFileSync(join(folder, "Page.tsx"), `export const Hint = () => <p>ذخیره ${w("می", "شود")}</p>;\n`);
    writeFileSync(join(folder, "fine.ts"), `export const TITLE = "پوسته نرم${Z}افزار";\n`);
    // Dependencies are not the program's texts.
    writeFileSync(join(folder, "node_modules", "dep.js"), `"${w("می", "شود")}"`);
    const { status, output } = runCheck(folder);
    expect(status).toBe(1);
    expect(output).toContain(`Page.tsx:1:36: "${w("می", "شود")}" → "می${Z}شود"`);
    expect(output).not.toContain("fine.ts");
    expect(output).not.toContain("dep.js");
  });

  it("passes a fixture whose words are all right", () => {
    const folder = join(fixture, "right");
    mkdirSync(folder, { recursive: true });
    writeFileSync(join(folder, "fine.ts"), `export const TITLE = "هزینه${Z}ها و فاکتورها";\n`);
    expect(runCheck(folder).status).toBe(0);
  });

  it("passes the program's own sources", () => {
    const { status, output } = runCheck("ui");
    expect(output).toMatch(/no misspelt words/);
    expect(status).toBe(0);
  });
});
