// Whether the book (the database file) was found damaged in this run. The host refuses every
// write to a file it found damaged; here the pages learn of it, from whichever statement met
// it, so that one screen can say so and nothing goes on as if the book were empty.
import { type InvokeArgs, type RawRequest, watchFailures } from "../bridge/client";

/** The book's name in the host's SQL service. */
export const DATABASE_PATH = "sqlite:vorna-invoice.db";

/** The host starts every error about a damaged database file with this text. */
export const DAMAGED_PREFIX = "the database file is damaged: ";

/** The name under which the book is checked on a connection of its own, beside the shared one. */
export const BOOK_CHECK_PATH = "sqlite:./vorna-invoice.db";

export interface BookDamage {
  /** The host's words for what is wrong, for the log and the screen's small print. */
  detail: string;
}

export class BookDamagedError extends Error {
  constructor(readonly detail: string) {
    super(`${DAMAGED_PREFIX}${detail}`);
    this.name = "BookDamagedError";
  }
}

let damage: BookDamage | null = null;
const listeners = new Set<(damage: BookDamage | null) => void>();

export function isDamageMessage(err: unknown): boolean {
  const text = err instanceof Error ? err.message : typeof err === "string" ? err : "";
  return text.includes(DAMAGED_PREFIX);
}

/** The damage found in this run, or null. */
export function bookDamage(): BookDamage | null {
  return damage;
}

/** Calls `listener` whenever the damage is found or cleared; answers the function that stops it. */
export function onBookDamage(listener: (damage: BookDamage | null) => void): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}

function announce(): void {
  for (const listener of listeners) listener(damage);
}

/** Records that the book is damaged (the first finding is kept). */
export function noteBookDamage(detail: string): void {
  if (damage) return;
  damage = { detail };
  console.error("The database file is damaged:", detail);
  announce();
}

/** The damaged file was set aside: a book put in its place starts without the mark. */
export function clearBookDamage(): void {
  if (!damage) return;
  damage = null;
  announce();
}

const BOOK_NAMES = new Set([DATABASE_PATH, BOOK_CHECK_PATH]);

function namesTheBook(args: InvokeArgs | RawRequest): boolean {
  return "db" in args && typeof args.db === "string" && BOOK_NAMES.has(args.db);
}

// Any statement on the book may be the one that meets the damage: the opening's, a list's, a
// write's. The archive databases a restore opens under other names are not the book.
watchFailures((command, args, err) => {
  if (!command.startsWith("plugin:sql|") || !namesTheBook(args) || !isDamageMessage(err)) return;
  const text = err instanceof Error ? err.message : String(err);
  noteBookDamage(text.slice(text.indexOf(DAMAGED_PREFIX) + DAMAGED_PREFIX.length));
});
