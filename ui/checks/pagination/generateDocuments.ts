// Seeded documents and report rows for the pagination check: numbered rows of mixed lengths,
// some of them taller than a whole page.
import type { SheetPaper } from "../../documents/print/paperSizes";
import type { ReportRow } from "../../documents/pagination";

function random(seed: number): () => number {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const WORDS = ["کالا", "خودکار", "دفتر", "کیف مدرسه", "مداد رنگی", "پاک‌کن", "خط‌کش فلزی", "کاغذ", "جوهر", "پوشه", "چسب"];

function phrase(next: () => number, words: number): string {
  const out: string[] = [];
  for (let i = 0; i < words; i++) out.push(WORDS[Math.floor(next() * WORDS.length)]!);
  return out.join(" ");
}

export interface CheckRow {
  key: string;
  number: number;
  text: string;
  /** A row drawn this tall (CSS px), to stand for content longer than a page. */
  tallPx?: number;
}

export interface CheckDocument {
  id: string;
  paper: SheetPaper;
  rows: CheckRow[];
}

export function generateDocuments(count: number, seed: number, fixedRows?: number): CheckDocument[] {
  const next = random(seed);
  const docs: CheckDocument[] = [];
  for (let d = 0; d < count; d++) {
    const paper: SheetPaper = next() < 0.5 ? "A4" : "A5";
    const rowCount = fixedRows ?? 1 + Math.floor(next() * 90);
    const rows: CheckRow[] = [];
    for (let n = 1; n <= rowCount; n++) {
      const roll = next();
      const text = phrase(next, roll < 0.8 ? 1 + Math.floor(next() * 4) : 8 + Math.floor(next() * 30));
      const tall = fixedRows === undefined && roll > 0.985;
      rows.push({
        key: `${seed}-${d}-${n}`,
        number: n,
        text,
        tallPx: tall ? (paper === "A4" ? 1200 : 850) + Math.floor(next() * 300) : undefined,
      });
    }
    docs.push({ id: `doc-${d + 1}`, paper, rows });
  }
  return docs;
}

export interface CheckReportRow extends ReportRow {
  number: number;
}

/** A balances-like report: section rows, party rows with names of any length, bank rows. */
export function generateReportRows(count: number, seed: number): CheckReportRow[] {
  const next = random(seed ^ 0x5bd1e995);
  const rows: CheckReportRow[] = [];
  for (let n = 1; n <= count; n++) {
    const roll = next();
    const kind = n === 1 || roll < 0.02 ? "section-row" : roll < 0.85 ? "party-row" : "bank-row";
    const words = phrase(next, roll < 0.7 ? 2 : 6 + Math.floor(next() * 16));
    // Each row is estimated with the text it prints.
    const text = kind === "section-row" ? "مشتریان" : kind === "bank-row" ? `اطلاعات بانکی: ${words}` : words;
    rows.push({ key: `r-${seed}-${n}`, number: n, kind, text });
  }
  return rows;
}
