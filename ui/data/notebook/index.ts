// The personal notebook.
export {
  addPersonalNote,
  deletePersonalNote,
  deletePersonalNotesBatch,
  getAllPersonalNoteTags,
  getPersonalNotesPaginated,
  getPersonalNotesPaginatedWith,
  parseNoteTags,
  updatePersonalNote,
  type PersonalNote,
  type PersonalNoteChanges,
} from "./personalNotes";
