// Ready-made invoice texts, and the import of the lists that older releases kept in files.
export type { AddNoteResult, InvoiceNote, InvoiceNoteInput } from "./types";
export { addNote, addNoteWith, deleteNote, deleteNotesBatch, getNotes, getNotesWith, updateNote } from "./invoiceNotes";
export {
  backfillItemCodes,
  getBackupItemsNotesCounts,
  importLegacyItemsNotesFromBackup,
  importLegacyItemsNotesFromBackupWith,
  migrateLegacyItemsNotes,
  type BackupItemsNotesCounts,
  type LegacyBackupArchive,
  type LegacyImportCounts,
} from "./legacyImport";
