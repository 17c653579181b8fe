// The held ready-made texts and their accessors. They announce nothing and let failures reach
// the screen; the held list follows every write.
import { useCallback, useLayoutEffect, useMemo, useState } from "react";
import {
  addNote as storeNote,
  deleteNote as deleteStoredNote,
  deleteNotesBatch,
  getNotes,
  updateNote as updateStoredNote,
  type InvoiceNote,
  type InvoiceNoteInput,
} from "../notes";
import { comparePersian } from "../format/persianCollation";
import { guarded } from "./guard";

// A text added after the read takes its place in the list's Persian order by caption.
const byCaption = (a: InvoiceNote, b: InvoiceNote): number =>
  comparePersian(a.caption, b.caption) || (a.id < b.id ? -1 : a.id > b.id ? 1 : 0);

export function useNotesState() {
  const [notes, setNotes] = useState<InvoiceNote[]>([]);
  const [isNotesLoading, setIsNotesLoading] = useState(true);

  // Asked for as the provider is put in, beside the items (see useCatalogueState).
  useLayoutEffect(() => {
    void (async () => {
      await guarded(
        "Error loading notes:",
        () => undefined,
        async () => setNotes(await getNotes()),
      );
      setIsNotesLoading(false);
    })();
  }, []);

  const addNote = useCallback(async (note: InvoiceNoteInput): Promise<InvoiceNote> => {
    const { note: stored, added } = await storeNote({ id: crypto.randomUUID(), ...note });
    // A text whose id was already stored is not written again, nor held twice.
    if (added) setNotes((held) => [...held, stored].sort(byCaption));
    return stored;
  }, []);

  const updateNote = useCallback(async (id: string, changes: InvoiceNoteInput): Promise<true> => {
    // The answer is the whole list re-read, the change included.
    setNotes(await updateStoredNote(id, changes));
    return true;
  }, []);

  const deleteNote = useCallback(async (id: string): Promise<true> => {
    await deleteStoredNote(id);
    setNotes((held) => held.filter((n) => n.id !== id));
    return true;
  }, []);

  const deleteNoteBatch = useCallback(async (ids: readonly string[]): Promise<true> => {
    await deleteNotesBatch(ids);
    const gone = new Set(ids);
    setNotes((held) => held.filter((n) => !gone.has(n.id)));
    return true;
  }, []);

  return useMemo(
    () => ({ notes, isLoading: isNotesLoading, addNote, updateNote, deleteNote, deleteNoteBatch }),
    [notes, isNotesLoading, addNote, updateNote, deleteNote, deleteNoteBatch],
  );
}

/** The notes family of the context, as `useNotes` answers it. */
export type NotesFamily = ReturnType<typeof useNotesState>;
