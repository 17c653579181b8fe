// Which ready-made texts the page lists: the search is lower-cased and taken as typed (not
// trimmed), against the caption and the text.
import type { InvoiceNote } from "../../data/notes";

export function listedNotes(notes: readonly InvoiceNote[], search: string): InvoiceNote[] {
  if (search === "") return [...notes];
  const q = search.toLowerCase();
  return notes.filter((note) => note.caption.toLowerCase().includes(q) || note.description.toLowerCase().includes(q));
}

/** True when both fields hold more than blanks. */
export function noteComplete(caption: string, text: string): boolean {
  return caption.trim() !== "" && text.trim() !== "";
}
