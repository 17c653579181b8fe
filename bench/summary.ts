// The closing table of a benchmark run: each benchmark hands its figures here as it ends, and
// the run prints them all together after the last one, so `npm run bench` ends with every
// figure in one place. Benchmarks run in workers; the figures travel through files.
import { mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { join } from "node:path";

const SUMMARY_ENV = "VORNA_BENCH_SUMMARY";

interface Section {
  title: string;
  text: string;
  at: number;
}

/** Keeps a benchmark's figures (a title and its table as text) for the closing table. */
export function addToSummary(title: string, text: string): void {
  const dir = process.env[SUMMARY_ENV];
  if (!dir) return;
  const section: Section = { title, text, at: Date.now() };
  writeFileSync(join(dir, `${section.at}-${process.pid}-${Math.random().toString(36).slice(2)}.json`), JSON.stringify(section));
}

/** Vitest's global setup: a fresh folder for this run's figures. */
export function setup(): () => void {
  const dir = join(new URL("./out/", import.meta.url).pathname, `summary-${process.pid}`);
  rmSync(dir, { recursive: true, force: true });
  mkdirSync(dir, { recursive: true });
  process.env[SUMMARY_ENV] = dir;
  return () => {
    const sections = readdirSync(dir)
      .map((name) => JSON.parse(readFileSync(join(dir, name), "utf8")) as Section)
      .sort((a, b) => a.at - b.at);
    rmSync(dir, { recursive: true, force: true });
    if (sections.length === 0) return;
    const body = sections.map((s) => `${s.title}\n\n${s.text}`).join("\n\n");
    console.log(`\n==== Figures of this run ====\n\n${body}\n`);
  };
}
