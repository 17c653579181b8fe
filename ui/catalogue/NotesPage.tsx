// The ready-made texts that document forms insert into their notes: search, editing in place
// (one text at a time), adding, selection and deletion. The data context keeps the list.
import { Plus, Search, StickyNote } from "lucide-react";
import { useMemo, useState } from "react";
import { toast } from "sonner";
import { useNotes } from "../data/context";
import { toPersianNumber } from "../data/format/digits";
import type { InvoiceNote } from "../data/notes";
import { Button } from "../shell/ui/Button";
import { Checkbox } from "../shell/ui/Checkbox";
import { ConfirmDialog } from "../shell/ui/ConfirmDialog";
import { Input } from "../shell/ui/Input";
import { PageHeader } from "../shell/ui/PageHeader";
import { EmptyState } from "../shell/ui/Table";
import { AddNoteDialog } from "./notes/AddNoteDialog";
import { NoteEntry } from "./notes/NoteEntry";
import { listedNotes, noteComplete } from "./notes/noteFilter";
import { NOTES_TEXTS as T } from "./notes/texts";

type Confirming = { kind: "one"; note: InvoiceNote } | { kind: "many" } | null;

async function attempt(label: string, fn: () => Promise<unknown>): Promise<boolean> {
  try {
    await fn();
    return true;
  } catch (error) {
    console.error(label, error);
    return false;
  }
}

export function NotesPage() {
  const { notes, isLoading, addNote, updateNote, deleteNote, deleteNoteBatch } = useNotes();
  const [search, setSearch] = useState("");
  const [selected, setSelected] = useState<ReadonlySet<string>>(new Set());
  const [editingId, setEditingId] = useState<string | null>(null);
  const [adding, setAdding] = useState(false);
  const [confirming, setConfirming] = useState<Confirming>(null);
  const listed = useMemo(() => listedNotes(notes, search), [notes, search]);
  const allSelected = listed.length > 0 && listed.every((n) => selected.has(n.id));
  const someSelected = listed.some((n) => selected.has(n.id));

  const toggle = (id: string) =>
    setSelected((held) => {
      const next = new Set(held);
      if (!next.delete(id)) next.add(id);
      return next;
    });

  const add = async (caption: string, text: string): Promise<boolean> => {
    if (!noteComplete(caption, text)) {
      toast.error(T.needBoth);
      return false;
    }
    if (!(await attempt("Error adding note:", () => addNote({ caption: caption.trim(), description: text.trim() })))) {
      toast.error(T.addFailed);
      return false;
    }
    toast.success(T.added);
    return true;
  };

  const save = async (note: InvoiceNote, caption: string, text: string): Promise<boolean> => {
    if (!noteComplete(caption, text)) {
      toast.error(T.bothRequired);
      return false;
    }
    if (!(await attempt("Error updating note:", () => updateNote(note.id, { caption: caption.trim(), description: text.trim() })))) {
      toast.error(T.saveFailed);
      return false;
    }
    toast.success(T.saved);
    setEditingId(null);
    return true;
  };

  const confirmDelete = async (): Promise<boolean> => {
    if (!confirming) return false;
    if (confirming.kind === "one") {
      if (!(await attempt("Error deleting note:", () => deleteNote(confirming.note.id)))) {
        toast.error(T.deleteFailed);
        return false;
      }
      toast.success(T.deleted);
    } else {
      const ids = [...selected];
      if (!(await attempt("Error deleting notes:", () => deleteNoteBatch(ids)))) {
        toast.error(T.batchFailed);
        return false;
      }
      toast.success(T.batchDeleted(toPersianNumber(ids.length)));
    }
    setSelected(new Set());
    return true;
  };

  let body: React.ReactNode;
  if (notes.length === 0 && !isLoading) {
    body = (
      <EmptyState
        className="rounded-lg border bg-card py-12"
        title={T.emptyTitle}
        description={T.emptyText}
        action={<Button onClick={() => setAdding(true)}>{T.emptyAction}</Button>}
      />
    );
  } else if (listed.length === 0 && !isLoading) {
    body = (
      <EmptyState
        className="rounded-lg border bg-card py-12"
        title={T.noMatch}
        action={
          <Button variant="outline" onClick={() => setSearch("")}>
            {T.clearSearch}
          </Button>
        }
      />
    );
  } else {
    body = (
      <ul className="grid gap-2">
        {listed.map((note) => (
          <NoteEntry
            key={note.id}
            note={note}
            selected={selected.has(note.id)}
            editing={editingId === note.id}
            onToggle={() => toggle(note.id)}
            onEdit={() => setEditingId(note.id)}
            onCancel={() => setEditingId(null)}
            onSave={(caption, text) => save(note, caption, text)}
            onDelete={() => setConfirming({ kind: "one", note })}
          />
        ))}
      </ul>
    );
  }

  return (
    <div className="grid gap-4" dir="rtl">
      <PageHeader
        title={T.title}
        description={T.description}
        icon={<StickyNote aria-hidden="true" />}
        actions={
          <Button onClick={() => setAdding(true)}>
            <Plus aria-hidden="true" />
            {T.addNote}
          </Button>
        }
      />
      <div className="flex flex-wrap items-center gap-3">
        <Checkbox
          checked={allSelected ? true : someSelected ? "indeterminate" : false}
          onCheckedChange={() => setSelected(allSelected ? new Set() : new Set(listed.map((n) => n.id)))}
          aria-label={T.selectAll}
        />
        <div className="relative min-w-64 flex-1">
          <Search className="pointer-events-none absolute inset-y-0 start-3 my-auto size-4 text-muted-foreground" aria-hidden="true" />
          <Input
            className="ps-9"
            type="search"
            aria-label={T.searchPlaceholder}
            placeholder={T.searchPlaceholder}
            value={search}
            onChange={(e) => setSearch(e.target.value)}
          />
        </div>
        <span className="text-sm text-muted-foreground" data-testid="notes-count">
          {toPersianNumber(listed.length)}
          {T.countSuffix}
        </span>
      </div>
      {selected.size > 0 && (
        <div className="flex flex-wrap items-center gap-2 rounded-lg border bg-muted/50 px-3 py-2" data-testid="selection-bar">
          <span className="text-sm font-medium">
            {toPersianNumber(selected.size)}
            {T.selectedSuffix}
          </span>
          <Button size="sm" variant="destructive" onClick={() => setConfirming({ kind: "many" })}>
            {T.deleteSelected}
          </Button>
          <Button size="sm" variant="ghost" onClick={() => setSelected(new Set())}>
            {T.clearSelection}
          </Button>
        </div>
      )}
      {body}
      <AddNoteDialog open={adding} onOpenChange={setAdding} onSave={add} />
      <ConfirmDialog
        open={confirming !== null}
        onOpenChange={(open) => !open && setConfirming(null)}
        title={confirming?.kind === "many" ? T.batchTitle : T.deleteTitle}
        description={
          confirming?.kind === "one" ? (
            <>
              {T.deleteQuestion(confirming.note.caption)}
              <span className="mt-2 block whitespace-pre-wrap text-muted-foreground">{confirming.note.description}</span>
            </>
          ) : (
            T.batchQuestion(toPersianNumber(selected.size))
          )
        }
        actionLabel={confirming?.kind === "many" ? T.batchConfirm : T.deleteConfirm}
        onConfirm={confirmDelete}
      />
    </div>
  );
}
