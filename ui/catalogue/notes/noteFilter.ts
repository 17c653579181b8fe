// Which ready-made texts the page lists: the search is lower-cased and taken as typed (not
// trimmed), against the caption and the text; digits of any script and the Arabic kaf and yeh
// are folded as every search box folds them.
import { foldScripts } from "../../data/format/searchFold";
import type { InvoiceNote } from "../../data/notes";

export function listedNotes(notes: readonly InvoiceNote[], search: string): InvoiceNote[] {
  if (search === "") return [...notes];
  const fold = (text: string): string => foldScripts(text).toLowerCase();
  const q = fold(search);
  return notes.filter((note) => fold(note.caption).includes(q) || fold(note.description).includes(q));
}

/** True when both fields hold more than blanks. */
export function noteComplete(caption: string, text: string): boolean {
  return caption.trim() !== "" && text.trim() !== "";
}
