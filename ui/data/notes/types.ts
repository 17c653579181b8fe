// Ready-made texts: a caption and the text that is inserted into a document's notes.
export interface InvoiceNote {
  id: string;
  caption: string;
  description: string;
}

export interface InvoiceNoteInput {
  id?: string | null;
  caption?: string | null;
  description?: string | null;
  [field: string]: unknown;
}

export interface AddNoteResult {
  note: InvoiceNote;
  /** False when a text with that id was already stored (nothing was written). */
  added: boolean;
}
