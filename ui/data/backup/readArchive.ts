// Reading an archive the user chose for a restore: its entries and what the confirmation
// dialog shows of it.
import { getBackupItemsNotesCounts, type LegacyBackupArchive } from "../notes";
import { DATABASE_ENTRY, entryRole, SETTINGS_ENTRY } from "./entryNames";
import { type OpenedArchive, openArchive } from "./zipArchive";

export const UNKNOWN_COMPANY = "نامشخص";

export interface RestorePreview {
  /** The newest time of the archive's entries, else the moment it was read. */
  timestamp: Date;
  companyName: string;
  hasDb: boolean;
  itemCount: number;
  noteCount: number;
  imageCount: number;
}

export interface ReadBackup {
  archive: OpenedArchive;
  preview: RestorePreview;
}

/** The archive's entries as the legacy import reads them. */
export function legacyArchive(archive: OpenedArchive): LegacyBackupArchive {
  return {
    readText: async (name) => {
      const bytes = archive.entries.get(name);
      return bytes ? new TextDecoder().decode(bytes) : null;
    },
    readBytes: async (name) => archive.entries.get(name) ?? null,
  };
}

function settingsOf(archive: OpenedArchive): Record<string, unknown> {
  const bytes = archive.entries.get(SETTINGS_ENTRY);
  if (!bytes) return {};
  try {
    const parsed: unknown = JSON.parse(new TextDecoder().decode(bytes));
    return parsed && typeof parsed === "object" && !Array.isArray(parsed) ? (parsed as Record<string, unknown>) : {};
  } catch {
    return {};
  }
}

/** Opens the bytes as an archive and builds its preview; throws when they are no archive. */
export async function readBackupArchive(bytes: Uint8Array, now: Date = new Date()): Promise<ReadBackup> {
  const archive = openArchive(bytes);
  const settings = settingsOf(archive);
  const name = typeof settings.companyName === "string" && settings.companyName.trim() !== "" ? settings.companyName : UNKNOWN_COMPANY;
  let itemCount = 0;
  let noteCount = 0;
  try {
    const counts = await getBackupItemsNotesCounts(legacyArchive(archive));
    itemCount = counts.itemCount;
    noteCount = counts.noteCount;
  } catch {
    // Counts that cannot be read show as none.
  }
  let imageCount = 0;
  for (const [entry] of archive.entries) if (entryRole(entry).role === "upload") imageCount++;
  return {
    archive,
    preview: {
      timestamp: archive.newestEntryTime ?? now,
      companyName: name,
      hasDb: archive.entries.has(DATABASE_ENTRY),
      itemCount,
      noteCount,
      imageCount,
    },
  };
}
