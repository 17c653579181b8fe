// The personal notebook: the user's own notes with a title, a text and free tags (a JSON array
// of texts). A note whose stored tags do not parse reads with no tags; it never fails a list.
import type { Db } from "../db/connection";
import { pageWindow, type Page } from "../db/paging";
import { getDb } from "../db/sharedConnection";
import { likeFolded, sqlContainsFolded } from "../db/sqlText";
import { chunked, idList, placeholders } from "../db/chunks";

export interface PersonalNote {
  id: string;
  title: string;
  description: string;
  tags: string[];
  /** ISO-8601 time stamps. */
  createdAt: string;
  updatedAt: string;
}

export interface PersonalNoteChanges {
  title?: string;
  description?: string;
  tags?: string[];
}

interface NoteRow {
  id: string;
  title: string | null;
  description: string | null;
  tags: string | null;
  createdAt: string | null;
  updatedAt: string | null;
}

const PAGE_SIZE = 15;

const text = (value: unknown): string => (value === null || value === undefined ? "" : String(value));

/** The tags of a stored note: its JSON array, or none when it is missing or does not parse. */
export function parseNoteTags(stored: string | null | undefined): string[] {
  if (!stored) return [];
  try {
    const parsed: unknown = JSON.parse(stored);
    return Array.isArray(parsed) ? parsed.map((tag) => text(tag)) : [];
  } catch {
    return [];
  }
}

function readNote(row: NoteRow): PersonalNote {
  return {
    id: row.id,
    title: text(row.title),
    description: text(row.description),
    tags: parseNoteTags(row.tags),
    createdAt: text(row.createdAt),
    updatedAt: text(row.updatedAt),
  };
}

// The note's tags as a JSON array for json_each: a missing, malformed or non-array value
// counts as an empty array (CASE evaluates the type test only for valid JSON).
const TAGS_ARRAY =
  "CASE WHEN n.tags IS NOT NULL AND json_valid(n.tags) THEN CASE WHEN json_type(n.tags) = 'array' THEN n.tags ELSE '[]' END ELSE '[]' END";

/** Every distinct tag with some non-blank text, ascending; an empty list when the query fails. */
export async function getAllPersonalNoteTags(): Promise<string[]> {
  try {
    const db = await getDb();
    const rows = await db.select<{ tag: string }>(
      `SELECT DISTINCT t.value AS tag FROM personal_notes n, json_each(${TAGS_ARRAY}) t ` +
        "WHERE t.type = 'text' AND trim(t.value) <> '' ORDER BY tag ASC",
    );
    return rows.map((row) => row.tag);
  } catch (err) {
    console.error("Could not fetch tags:", err);
    return [];
  }
}

export async function getPersonalNotesPaginatedWith(
  db: Db,
  page = 1,
  pageSize = PAGE_SIZE,
  search = "",
  tag = "",
): Promise<Page<PersonalNote>> {
  const { limit, offset } = pageWindow(page, pageSize, PAGE_SIZE);
  const pattern = likeFolded(text(search));
  const tests = [`(${sqlContainsFolded("n.title")} OR ${sqlContainsFolded("n.description")})`];
  const values: unknown[] = [pattern, pattern];
  if (text(tag) !== "") {
    tests.push(`EXISTS (SELECT 1 FROM json_each(${TAGS_ARRAY}) t WHERE t.value = ?)`);
    values.push(text(tag));
  }
  const where = tests.join(" AND ");
  const [count] = await db.select<{ n: number }>(`SELECT COUNT(*) AS n FROM personal_notes n WHERE ${where}`, values);
  const rows = await db.select<NoteRow>(
    `SELECT n.* FROM personal_notes n WHERE ${where} ORDER BY n.updatedAt DESC, n.id DESC LIMIT ? OFFSET ?`,
    [...values, limit, offset],
  );
  return { data: rows.map(readNote), totalCount: Number(count?.n ?? 0) || 0 };
}

/** One page of the notes matching the search (title or text) and the tag, newest change first. */
export async function getPersonalNotesPaginated(page = 1, pageSize = PAGE_SIZE, search = "", tag = ""): Promise<Page<PersonalNote>> {
  return getPersonalNotesPaginatedWith(await getDb(), page, pageSize, search, tag);
}

const tagsText = (tags: unknown): string => JSON.stringify(Array.isArray(tags) ? tags.map((t) => text(t)) : []);

/** Stores a note as given (empty title or text for missing ones, no tags for missing tags). */
export async function addPersonalNote(note: PersonalNote): Promise<PersonalNote> {
  const db = await getDb();
  await db.write("INSERT INTO personal_notes (id, title, description, tags, createdAt, updatedAt) VALUES (?, ?, ?, ?, ?, ?)", [
    note.id,
    text(note.title),
    text(note.description),
    tagsText(note.tags),
    text(note.createdAt),
    text(note.updatedAt),
  ]);
  return note;
}

/** Writes the changed fields and the current time as `updatedAt`; null for a missing note. */
export async function updatePersonalNote(id: string, changes: PersonalNoteChanges): Promise<PersonalNote | null> {
  const db = await getDb();
  return db.transaction(async (tx) => {
    const [row] = await tx.select<NoteRow>("SELECT * FROM personal_notes n WHERE n.id = ?", [id]);
    if (!row) return null;
    const current = readNote(row);
    const merged: PersonalNote = {
      ...current,
      ...(changes.title !== undefined ? { title: text(changes.title) } : {}),
      ...(changes.description !== undefined ? { description: text(changes.description) } : {}),
      ...(changes.tags !== undefined ? { tags: JSON.parse(tagsText(changes.tags)) as string[] } : {}),
      updatedAt: new Date().toISOString(),
    };
    await tx.write("UPDATE personal_notes SET title = ?, description = ?, tags = ?, updatedAt = ? WHERE id = ?", [
      merged.title,
      merged.description,
      changes.tags !== undefined ? tagsText(changes.tags) : row.tags,
      merged.updatedAt,
      id,
    ]);
    return merged;
  });
}

export async function deletePersonalNote(id: string): Promise<true> {
  const db = await getDb();
  await db.write("DELETE FROM personal_notes WHERE id = ?", [id]);
  return true;
}

export async function deletePersonalNotesBatch(ids: readonly string[] | null | undefined): Promise<true> {
  const list = idList(ids);
  if (list.length === 0) return true;
  const db = await getDb();
  await db.transaction(async (tx) => {
    for (const part of chunked(list)) await tx.write(`DELETE FROM personal_notes WHERE id IN (${placeholders(part.length)})`, part);
  });
  return true;
}
