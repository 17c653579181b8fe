// The names inside a backup archive, and which of them a restore may write.

export const SETTINGS_ENTRY = "user-settings.json";
export const DATABASE_ENTRY = "vorna-invoice.db";
export const DATABASE_SHM_ENTRY = "vorna-invoice.db-shm";
export const DATABASE_WAL_ENTRY = "vorna-invoice.db-wal";
export const DATABASE_ENTRIES = [DATABASE_ENTRY, DATABASE_SHM_ENTRY, DATABASE_WAL_ENTRY] as const;
export const UPLOADS_FOLDER = "uploads";
/** The only JSON files a restore writes into the application folder: the settings and the
 * legacy lists of older releases. Any other name could overwrite a file the program did not
 * put into the archive. */
export const RESTORABLE_JSON_ENTRIES: readonly string[] = [SETTINGS_ENTRY, "items.json", "notes.json"];

export type EntryRole =
  | { role: "upload"; file: string }
  | { role: "json"; file: string }
  | { role: "database"; file: (typeof DATABASE_ENTRIES)[number] }
  | { role: "ignored" };

/** A plain file name: no folder part, not a step up or the folder itself, nothing a file
 * system would read as a separator or end of text. */
export function isPlainFileName(name: string): boolean {
  if (name === "" || name === "." || name === "..") return false;
  return !/[/\\\0]/.test(name);
}

/** What a restore does with the entry of this name. Folder entries are ignored. */
export function entryRole(name: string): EntryRole {
  if (name.endsWith("/")) return { role: "ignored" };
  const prefix = `${UPLOADS_FOLDER}/`;
  if (name.startsWith(prefix)) {
    const file = name.slice(prefix.length);
    return isPlainFileName(file) ? { role: "upload", file } : { role: "ignored" };
  }
  if (RESTORABLE_JSON_ENTRIES.includes(name)) return { role: "json", file: name };
  const database = DATABASE_ENTRIES.find((d) => d === name);
  if (database) return { role: "database", file: database };
  return { role: "ignored" };
}

/** Whether the archive holds any of this program's files: its database, its settings, or the
 * legacy lists of older releases. Any other ZIP (images, documents) is no backup of a book,
 * and restoring it would only wipe the current one. */
export function holdsProgramFiles(names: readonly string[]): boolean {
  return names.some((name) => name === DATABASE_ENTRY || RESTORABLE_JSON_ENTRIES.includes(name));
}

/** Why a foreign archive is refused. */
export const FOREIGN_ARCHIVE_PROBLEM = "the archive holds neither a database nor settings of this program";
