// Storing the ready-made texts.
import type { Db } from "../db/connection";
import { getDb } from "../db/sharedConnection";
import { chunked, idList, placeholders } from "../db/chunks";
import type { AddNoteResult, InvoiceNote, InvoiceNoteInput } from "./types";

const text = (value: unknown): string => (value === null || value === undefined ? "" : String(value));

export async function getNotesWith(db: Db): Promise<InvoiceNote[]> {
  const rows = await db.select<{ id: string; caption: string | null; description: string | null }>(
    "SELECT id, caption, description FROM notes ORDER BY caption COLLATE fa ASC, id ASC",
  );
  return rows.map((row) => ({ id: row.id, caption: text(row.caption), description: text(row.description) }));
}

/** Every ready-made text, by caption in Persian order. */
export async function getNotes(): Promise<InvoiceNote[]> {
  return getNotesWith(await getDb());
}

export async function addNoteWith(db: Db, input: InvoiceNoteInput): Promise<AddNoteResult> {
  const note: InvoiceNote = {
    id: text(input.id) || crypto.randomUUID(),
    caption: text(input.caption),
    description: text(input.description),
  };
  const { rowsAffected } = await db.execute("INSERT OR IGNORE INTO notes (id, caption, description) VALUES (?, ?, ?)", [
    note.id,
    note.caption,
    note.description,
  ]);
  return { note, added: rowsAffected > 0 };
}

/** Stores a text unless one with its id exists, and says which happened. */
export async function addNote(input: InvoiceNoteInput): Promise<AddNoteResult> {
  return addNoteWith(await getDb(), input);
}

/** Writes the caption and/or description the change carries; answers the whole list. */
export async function updateNote(id: string, changes: InvoiceNoteInput): Promise<InvoiceNote[]> {
  const db = await getDb();
  const fields = (["caption", "description"] as const).filter((f) => changes[f] !== undefined);
  if (fields.length > 0) {
    await db.write(`UPDATE notes SET ${fields.map((f) => `${f} = ?`).join(", ")} WHERE id = ?`, [
      ...fields.map((f) => text(changes[f])),
      id,
    ]);
  }
  return getNotesWith(db);
}

export async function deleteNote(id: string): Promise<void> {
  const db = await getDb();
  await db.write("DELETE FROM notes WHERE id = ?", [id]);
}

export async function deleteNotesBatch(ids: readonly string[] | null | undefined): Promise<void> {
  const list = idList(ids);
  if (list.length === 0) return;
  const db = await getDb();
  await db.transaction(async (tx) => {
    for (const part of chunked(list)) await tx.write(`DELETE FROM notes WHERE id IN (${placeholders(part.length)})`, part);
  });
}
