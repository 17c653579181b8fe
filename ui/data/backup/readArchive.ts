// Reading an archive the user chose for a restore: its entries and what the confirmation
// dialog shows of it.
import { getBackupItemsNotesCounts, type LegacyBackupArchive } from "../notes";
import { DATABASE_ENTRY, entryRole, FOREIGN_ARCHIVE_PROBLEM, holdsProgramFiles, SETTINGS_ENTRY } from "./entryNames";
import { type ArchiveReadOptions, type OpenedArchive, openArchive, openArchiveFile } from "./zipArchive";

export const UNKNOWN_COMPANY = "نامشخص";

/** The archive is a ZIP, but none of this program's: nothing of it can be restored. */
export class ForeignArchiveError extends Error {
  constructor() {
    super(FOREIGN_ARCHIVE_PROBLEM);
    this.name = "ForeignArchiveError";
  }
}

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
      const bytes = await archive.read(name);
      return bytes ? new TextDecoder().decode(bytes) : null;
    },
    readBytes: (name) => archive.read(name),
  };
}

async function settingsOf(archive: OpenedArchive): Promise<Record<string, unknown>> {
  try {
    const bytes = await archive.read(SETTINGS_ENTRY);
    if (!bytes) return {};
    const parsed: unknown = JSON.parse(new TextDecoder().decode(bytes));
    return parsed && typeof parsed === "object" && !Array.isArray(parsed) ? (parsed as Record<string, unknown>) : {};
  } catch {
    return {};
  }
}

/** Builds the preview of an archive (bytes are opened first); throws when they are no archive,
 * or an archive with none of this program's files (`ForeignArchiveError`). */
export async function readBackupArchive(opened: Uint8Array | OpenedArchive, now: Date = new Date()): Promise<ReadBackup> {
  const archive = opened instanceof Uint8Array ? openArchive(opened) : opened;
  if (!holdsProgramFiles(archive.names)) throw new ForeignArchiveError();
  const settings = await settingsOf(archive);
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
  for (const entry of archive.names) if (entryRole(entry).role === "upload") imageCount++;
  return {
    archive,
    preview: {
      timestamp: archive.newestEntryTime ?? now,
      companyName: name,
      hasDb: archive.has(DATABASE_ENTRY),
      itemCount,
      noteCount,
      imageCount,
    },
  };
}

/** Opens the archive file the user chose (its directory only) and builds its preview. */
export async function readBackupFile(path: string, options: ArchiveReadOptions = {}, now: Date = new Date()): Promise<ReadBackup> {
  return await readBackupArchive(await openArchiveFile(path, options), now);
}
