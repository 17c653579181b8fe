// Invoice numbers: the optional prefix and a sequence padded to at least five digits. The
// sequence of a stored number is the run of digits at its end, read after the current prefix
// is removed, so a prefix that holds digits ("1403-") never leaks into the sequence. Numbers
// typed by hand (`invoiceNumberOverride`) never take part.
import type { Db } from "../db/connection";
import { INVOICE_SEQUENCE_SQL, MAX_SEQUENCE_DIGITS } from "../db/derivedSchema";
import { getDb } from "../db/sharedConnection";
import { generateInvoiceNumber } from "../format";
import { getSettingsStore } from "../settings";
import { readAmount } from "../format/amounts";
import { isPlainObject, nonEmpty, text } from "./invoiceDocument";
import type { InvoiceInput } from "./types";

const TRAILING_DIGITS = /[0-9]+$/;

/** The settings that numbering reads. */
export interface NumberingSettings {
  invoiceNumberPrefix?: unknown;
  invoiceNumbering?: unknown;
  useInvoiceSequence?: unknown;
  [key: string]: unknown;
}

/** The sequence of a stored number: the digits at its end after the prefix (when the number
 * starts with it); null when it ends in no digit. */
export function readInvoiceSequence(invoiceNumber: unknown, prefix: unknown = ""): number | null {
  if (invoiceNumber === null || invoiceNumber === undefined) return null;
  const number = String(invoiceNumber);
  const p = text(prefix);
  const rest = p !== "" && number.startsWith(p) ? number.slice(p.length) : number;
  const run = TRAILING_DIGITS.exec(rest)?.[0];
  if (!run || run.length > MAX_SEQUENCE_DIGITS) return null;
  return Number(run);
}

// The same reading in SQL, over the covering index of the numbers. `r` is the number without
// the prefix; a number of digits only (the usual case) is read by CAST alone, any other by
// the digits at its end.
const SEQUENCE_OF_R =
  "CASE WHEN r NOT GLOB '*[^0-9]*' THEN CAST(r AS INTEGER) ELSE CAST(substr(r, length(rtrim(r, '0123456789')) + 1) AS INTEGER) END";

/** The highest reading over all numbers and the row that holds it, in one pass: the numbers
 * that start with the prefix (an index range) read without it, all others as they are. */
function highestReadingSql(prefix: string): { sql: string; values: unknown[] } {
  const aggregate = (from: string) => `SELECT rid, max(${SEQUENCE_OF_R}) AS sequence FROM (${from})`;
  if (prefix === "") {
    return { sql: aggregate("SELECT rowid AS rid, invoiceNumber AS r FROM invoices WHERE invoiceNumber IS NOT NULL"), values: [] };
  }
  const upper = prefixUpperBound(prefix);
  const inside = aggregate(
    "SELECT rowid AS rid, substr(invoiceNumber, ?) AS r FROM invoices WHERE invoiceNumber >= ? AND invoiceNumber < ?",
  );
  const outside = aggregate("SELECT rowid AS rid, invoiceNumber AS r FROM invoices WHERE invoiceNumber < ? OR invoiceNumber >= ?");
  return { sql: `${inside} UNION ALL ${outside}`, values: [[...prefix].length + 1, prefix, upper, prefix, upper] };
}

/** The smallest text above every text that starts with the prefix (its last code point + 1). */
function prefixUpperBound(prefix: string): string {
  const points = [...prefix].map((c) => c.codePointAt(0)!);
  while (points.length > 0 && points[points.length - 1] === 0x10ffff) points.pop();
  if (points.length === 0) return "\u{10ffff}";
  points[points.length - 1]! += 1;
  // Skip the surrogate range, which is no code point of a text.
  if (points[points.length - 1] === 0xd800) points[points.length - 1] = 0xe000;
  return String.fromCodePoint(...points);
}

// The careful reading: every number's digits at its end, longest runs left out, in order.
const WITHOUT_PREFIX =
  "CASE WHEN ?1 <> '' AND substr(invoiceNumber, 1, length(?1)) = ?1 THEN substr(invoiceNumber, length(?1) + 1) ELSE invoiceNumber END";
const CANDIDATES_SQL =
  "SELECT rid, CAST(run AS INTEGER) AS sequence FROM (" +
  "SELECT rid, substr(r, length(rtrim(r, '0123456789')) + 1) AS run FROM (" +
  `SELECT rowid AS rid, ${WITHOUT_PREFIX} AS r FROM invoices WHERE invoiceNumber IS NOT NULL)) ` +
  `WHERE length(run) BETWEEN 1 AND ${MAX_SEQUENCE_DIGITS} ORDER BY sequence DESC, rid DESC LIMIT ?2 OFFSET ?3`;

// Candidates are checked for a hand-typed number a few at a time.
const CANDIDATE_BATCH = 32;
const MAX_SEQUENCE = 10 ** MAX_SEQUENCE_DIGITS - 1;

async function numberedByHand(db: Db, rowids: readonly number[]): Promise<Set<number>> {
  const marks = rowids.map(() => "?").join(", ");
  // A document that does not parse counts as not numbered by hand.
  const rows = await db.select<{ rid: number; override: unknown }>(
    "SELECT rowid AS rid, CASE WHEN json_valid(data) THEN json_extract(data, '$.invoiceNumberOverride') END AS override " +
      `FROM invoices WHERE rowid IN (${marks})`,
    [...rowids],
  );
  return new Set(rows.filter((o) => text(o.override) !== "").map((o) => o.rid));
}

// The sequence index holds every number's digits at its end. Without a prefix, or with one
// that does not end in a digit, that run is the same whether or not the prefix is cut off, so
// the highest sequences are read straight from the index, highest first.
// Each candidate comes with its typed number (read for the few rows answered only), so the
// usual case costs one read.
const INDEXED_CANDIDATES_SQL =
  `SELECT rowid AS rid, ${INVOICE_SEQUENCE_SQL} AS sequence, ` +
  "CASE WHEN json_valid(data) THEN json_extract(data, '$.invoiceNumberOverride') END AS override " +
  `FROM invoices WHERE ${INVOICE_SEQUENCE_SQL} IS NOT NULL ORDER BY ${INVOICE_SEQUENCE_SQL} DESC, rowid DESC LIMIT ? OFFSET ?`;

async function indexedMaxSequence(db: Db): Promise<number> {
  for (let offset = 0, batch = 1; ; offset += batch, batch = CANDIDATE_BATCH) {
    const candidates = await db.select<{ rid: number; sequence: number; override: unknown }>(INDEXED_CANDIDATES_SQL, [batch, offset]);
    if (candidates.length === 0) return 0;
    // A document that does not parse counts as not numbered by hand.
    const automatic = candidates.find((c) => text(c.override) === "");
    if (automatic) return Math.max(0, Number(automatic.sequence) || 0);
    if (candidates.length < batch) return 0;
  }
}

async function carefulMaxSequence(db: Db, prefix: string): Promise<number> {
  for (let offset = 0; ; offset += CANDIDATE_BATCH) {
    const candidates = await db.select<{ rid: number; sequence: number }>(CANDIDATES_SQL, [prefix, CANDIDATE_BATCH, offset]);
    if (candidates.length === 0) return 0;
    const byHand = await numberedByHand(
      db,
      candidates.map((c) => c.rid),
    );
    const automatic = candidates.find((c) => !byHand.has(c.rid));
    if (automatic) return Number(automatic.sequence) || 0;
    if (candidates.length < CANDIDATE_BATCH) return 0;
  }
}

/** The highest sequence among the invoices not numbered by hand; 0 when none. One pass over
 * the number index; only when the highest number was typed by hand (or is too long to count
 * on) are the next ones looked at. Storage failures propagate. */
export async function readMaxInvoiceSequenceWith(db: Db, prefix: unknown): Promise<number> {
  const p = text(prefix);
  if (!/[0-9]$/.test(p)) return indexedMaxSequence(db);
  const { sql, values } = highestReadingSql(p);
  const rows = await db.select<{ rid: number | null; sequence: number | null }>(sql, values);
  const best = rows.filter((row) => row.rid !== null && row.sequence !== null).sort((a, b) => Number(b.sequence) - Number(a.sequence))[0];
  if (!best || !(Number(best.sequence) > 0)) return 0;
  if (Number(best.sequence) <= MAX_SEQUENCE && !(await numberedByHand(db, [best.rid!])).has(best.rid!)) return Number(best.sequence);
  return carefulMaxSequence(db, p);
}

async function storedPrefix(): Promise<string> {
  try {
    const store = await getSettingsStore();
    return text(await store.get("invoiceNumberPrefix"));
  } catch {
    return "";
  }
}

/** The highest automatic sequence (prefix: the given one, else the settings'); 0 when there is
 * none, and 0 with a log line when the query fails. */
export async function getMaxInvoiceNumber(prefix?: string): Promise<number> {
  try {
    const p = prefix ?? (await storedPrefix());
    return await readMaxInvoiceSequenceWith(await getDb(), p);
  } catch (err) {
    console.error("Error reading max invoice number:", err);
    return 0;
  }
}

/** The start number of the counter: `invoiceNumbering` as a whole number, 1 when empty. */
function startSequence(settings: NumberingSettings): number {
  const raw = settings.invoiceNumbering;
  if (raw === null || raw === undefined || raw === "" || raw === 0) return 1;
  return Math.trunc(readAmount(raw));
}

/** The sequence the next automatic invoice takes: one more than the highest automatic
 * sequence, or, while there is none, the start number. */
export async function nextInvoiceSequenceWith(db: Db, settings: NumberingSettings | null | undefined): Promise<number> {
  const s = settings ?? {};
  const highest = await readMaxInvoiceSequenceWith(db, s.invoiceNumberPrefix);
  const last = highest > 0 ? highest : Math.max(0, startSequence(s) - 1);
  return generateInvoiceNumber(last).sequence;
}

/**
 * The number the form shows as the next one, without prefix: always the number that issuing
 * assigns (`assignInvoiceNumber`). The empty text, with a log line, when it fails.
 */
export async function getNextInvoiceNumber(settings: NumberingSettings | null | undefined): Promise<string> {
  let db: Db;
  try {
    db = await getDb();
  } catch (err) {
    console.error("Error computing next invoice number:", err);
    return "";
  }
  return getNextInvoiceNumberWith(db, settings);
}

export async function getNextInvoiceNumberWith(db: Db, settings: NumberingSettings | null | undefined): Promise<string> {
  try {
    const sequence = await nextInvoiceSequenceWith(db, settings);
    return generateInvoiceNumber(sequence - 1).formattedNumber;
  } catch (err) {
    console.error("Error computing next invoice number:", err);
    return "";
  }
}

export interface AssignedInvoiceNumber {
  invoiceNumber: string;
  /** The sequence of an automatic number; null for a number typed by hand. */
  sequence: number | null;
}

/** The number of a new invoice: the hand-typed `invoiceNumberOverride` exactly as typed, or
 * the prefix and the next sequence. Failures propagate, so no number is ever reused because a
 * read failed. */
export async function assignInvoiceNumberWith(
  db: Db,
  invoice: Pick<InvoiceInput, "invoiceNumberOverride">,
  settings: NumberingSettings | null | undefined,
): Promise<AssignedInvoiceNumber> {
  const manual = nonEmpty(invoice.invoiceNumberOverride);
  if (manual !== null) return { invoiceNumber: manual, sequence: null };
  const s = isPlainObject(settings) ? settings : {};
  const sequence = await nextInvoiceSequenceWith(db, s);
  return { invoiceNumber: generateInvoiceNumber(sequence - 1, text(s.invoiceNumberPrefix)).formattedNumber, sequence };
}

export async function assignInvoiceNumber(
  invoice: Pick<InvoiceInput, "invoiceNumberOverride">,
  settings: NumberingSettings | null | undefined,
): Promise<AssignedInvoiceNumber> {
  return assignInvoiceNumberWith(await getDb(), invoice, settings);
}
