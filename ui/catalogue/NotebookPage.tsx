// The personal notebook: pages of 15 notes searched by text and filtered by tag, with viewing,
// copying, adding, editing, deleting and spreadsheet or CSV export.
import { BookOpen, Eye, Pencil, Plus, Search, Trash2 } from "lucide-react";
import { useCallback, useState } from "react";
import { toast } from "sonner";
import { toPersianNumber } from "../data/format/digits";
import {
  addPersonalNote,
  deletePersonalNote,
  deletePersonalNotesBatch,
  getPersonalNotesPaginated,
  type PersonalNote,
  updatePersonalNote,
} from "../data/notebook";
import { ExportTableMenu, type ExportScope, useTableExport } from "../documents/tableExport";
import { Button } from "../shell/ui/Button";
import { Checkbox } from "../shell/ui/Checkbox";
import { ConfirmDialog } from "../shell/ui/ConfirmDialog";
import { Input } from "../shell/ui/Input";
import { PageHeader } from "../shell/ui/PageHeader";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "../shell/ui/Select";
import { Spinner } from "../shell/ui/Spinner";
import { EmptyState } from "../shell/ui/Table";
import { NoteFormDialog, type NoteDraft } from "./notebook/NoteFormDialog";
import { NOTEBOOK_EXPORT_COLUMNS, pageAfterDelete, pagesOf, tagSummary } from "./notebook/notebookRules";
import { NOTEBOOK_TEXTS as T } from "./notebook/texts";
import { useNotebook } from "./notebook/useNotebook";
import { ViewNoteDialog } from "./notebook/ViewNoteDialog";

const ALL_TAGS = "__all__";
const EVERY_NOTE = 100000;
type Confirming = { kind: "one"; note: PersonalNote } | { kind: "many" } | null;

export function NotebookPage() {
  const book = useNotebook();
  const [selected, setSelected] = useState<ReadonlySet<string>>(new Set());
  const [form, setForm] = useState<{ note: PersonalNote | null } | null>(null);
  const [viewing, setViewing] = useState<PersonalNote | null>(null);
  const [confirming, setConfirming] = useState<Confirming>(null);
  const pages = pagesOf(book.total);
  const allSelected = book.notes.length > 0 && book.notes.every((n) => selected.has(n.id));
  const someSelected = book.notes.some((n) => selected.has(n.id));

  const resolveRows = useCallback(
    async (scope: ExportScope): Promise<readonly PersonalNote[]> => {
      if (scope === "all") return (await getPersonalNotesPaginated(1, EVERY_NOTE, "", "")).data;
      const filtered = (await getPersonalNotesPaginated(1, EVERY_NOTE, book.search, book.tag)).data;
      return scope === "filtered" ? filtered : filtered.filter((note) => selected.has(note.id));
    },
    [book.search, book.tag, selected],
  );
  const exporter = useTableExport({ columns: NOTEBOOK_EXPORT_COLUMNS, sheetName: T.sheetName, filePrefix: "notes", resolveRows });

  const toggle = (id: string) =>
    setSelected((held) => {
      const next = new Set(held);
      if (!next.delete(id)) next.add(id);
      return next;
    });

  const save = async (draft: NoteDraft): Promise<boolean> => {
    const title = draft.title.trim();
    const description = draft.description.trim();
    const editing = form?.note ?? null;
    if (title === "" || description === "") {
      toast.error(editing ? T.needBothEdit : T.needBothAdd);
      return false;
    }
    try {
      if (editing) {
        // No answer means the note is gone: that is a failure, not a saved change.
        if (!(await updatePersonalNote(editing.id, { title, description, tags: draft.tags }))) throw new Error("note not found");
        toast.success(T.saved);
        book.reload();
      } else {
        const now = new Date().toISOString();
        await addPersonalNote({ id: crypto.randomUUID(), title, description, tags: draft.tags, createdAt: now, updatedAt: now });
        toast.success(T.added);
        if (book.page === 1) book.reload();
        else book.setPage(1);
      }
      await book.reloadTags();
      return true;
    } catch (error) {
      console.error("Error saving note:", error);
      toast.error(editing ? T.saveFailed : T.addFailed);
      return false;
    }
  };

  const confirmDelete = async (): Promise<boolean> => {
    if (!confirming) return false;
    const gone = confirming.kind === "one" ? 1 : selected.size;
    try {
      if (confirming.kind === "one") await deletePersonalNote(confirming.note.id);
      else await deletePersonalNotesBatch([...selected]);
    } catch (error) {
      console.error("Error deleting notes:", error);
      toast.error(T.deleteFailed);
      return false;
    }
    toast.success(confirming.kind === "one" ? T.deleted : T.batchDeleted(toPersianNumber(gone)));
    setSelected(new Set());
    // A page left empty steps back to the last page that still has notes.
    const target = pageAfterDelete(book.page, Math.max(0, book.total - gone));
    if (target !== book.page) book.setPage(target);
    else book.reload();
    await book.reloadTags();
    return true;
  };

  let body: React.ReactNode;
  if (book.loading && book.notes.length === 0) {
    body = (
      <div className="grid place-items-center py-12">
        <Spinner />
      </div>
    );
  } else if (book.notes.length === 0) {
    body = (
      <EmptyState
        className="py-12"
        title={T.emptyTitle}
        action={<Button onClick={() => setForm({ note: null })}>{T.emptyAction}</Button>}
      />
    );
  } else {
    body = (
      <ul className="grid gap-2">
        {book.notes.map((note) => {
          const summary = tagSummary(note.tags);
          return (
            <li key={note.id} className="flex items-start gap-3 rounded-lg border bg-card p-3" data-testid="notebook-row">
              <Checkbox
                className="mt-1"
                checked={selected.has(note.id)}
                onCheckedChange={() => toggle(note.id)}
                aria-label={`${T.selectOne}${note.title}`}
              />
              <button type="button" className="grid min-w-0 flex-1 gap-1 text-start" onClick={() => setViewing(note)}>
                <span className="flex flex-wrap items-center gap-2 font-medium">
                  {note.title}
                  {summary.shown && (
                    <span className="text-xs font-normal text-muted-foreground" data-testid="tag-summary">
                      {summary.shown}
                      {summary.more > 0 && ` +${toPersianNumber(summary.more)}`}
                    </span>
                  )}
                </span>
                <span className="line-clamp-2 text-sm text-muted-foreground">{note.description}</span>
              </button>
              <div className="flex gap-1">
                <Button size="sm" variant="ghost" onClick={() => setViewing(note)}>
                  <Eye aria-hidden="true" />
                  {T.view}
                </Button>
                <Button size="sm" variant="ghost" onClick={() => setForm({ note })}>
                  <Pencil aria-hidden="true" />
                  {T.edit}
                </Button>
                <Button size="sm" variant="ghost" className="text-destructive" onClick={() => setConfirming({ kind: "one", note })}>
                  <Trash2 aria-hidden="true" />
                  {T.remove}
                </Button>
              </div>
            </li>
          );
        })}
      </ul>
    );
  }

  return (
    <div className="grid gap-4" dir="rtl">
      <PageHeader
        title={T.title}
        description={T.description}
        icon={<BookOpen aria-hidden="true" />}
        actions={
          <>
            <ExportTableMenu onExport={exporter.handleExport} busyKey={exporter.busyKey} hasSelection={selected.size > 0} />
            <Button onClick={() => setForm({ note: null })}>
              <Plus aria-hidden="true" />
              {T.addNote}
            </Button>
          </>
        }
      />
      <section className="grid gap-3 rounded-lg border bg-card/50 p-4">
        <h2 className="font-semibold">{T.listTitle}</h2>
        <div className="flex flex-wrap items-center gap-3">
          <Checkbox
            checked={allSelected ? true : someSelected ? "indeterminate" : false}
            onCheckedChange={() => setSelected(allSelected ? new Set() : new Set(book.notes.map((n) => n.id)))}
            aria-label={T.selectAll}
          />
          <div className="relative min-w-64 flex-1">
            <Search className="pointer-events-none absolute inset-y-0 start-3 my-auto size-4 text-muted-foreground" aria-hidden="true" />
            <Input
              className="ps-9"
              type="search"
              aria-label={T.searchPlaceholder}
              placeholder={T.searchPlaceholder}
              value={book.typed}
              onChange={(e) => book.setTyped(e.target.value)}
            />
          </div>
          <Select value={book.tag || ALL_TAGS} onValueChange={(v) => book.setTag(v === ALL_TAGS ? "" : v)}>
            <SelectTrigger className="w-48" aria-label={T.tagFilter}>
              <SelectValue />
            </SelectTrigger>
            <SelectContent>
              <SelectItem value={ALL_TAGS}>{T.allTags}</SelectItem>
              {book.tags.map((tag) => (
                <SelectItem key={tag} value={tag}>
                  {tag}
                </SelectItem>
              ))}
            </SelectContent>
          </Select>
        </div>
        {selected.size > 0 && (
          <div className="flex flex-wrap items-center gap-2 rounded-lg border bg-muted/50 px-3 py-2" data-testid="selection-bar">
            <Button size="sm" variant="destructive" onClick={() => setConfirming({ kind: "many" })}>
              {T.deleteSelected}
            </Button>
            <Button size="sm" variant="ghost" onClick={() => setSelected(new Set())}>
              {T.clearSelection}
            </Button>
          </div>
        )}
        {body}
        {pages > 1 && (
          <div className="flex items-center justify-center gap-3" data-testid="notebook-pager">
            <Button size="sm" variant="outline" disabled={book.page <= 1} onClick={() => book.setPage(book.page - 1)}>
              {T.previous}
            </Button>
            <span className="text-sm" data-testid="notebook-page">
              {T.pageOf(toPersianNumber(book.page), toPersianNumber(pages))}
            </span>
            <Button size="sm" variant="outline" disabled={book.page >= pages} onClick={() => book.setPage(book.page + 1)}>
              {T.next}
            </Button>
          </div>
        )}
      </section>
      <NoteFormDialog
        open={form !== null}
        onOpenChange={(open) => !open && setForm(null)}
        note={form?.note ?? null}
        allTags={book.tags}
        onSave={save}
      />
      <ViewNoteDialog note={viewing} onClose={() => setViewing(null)} />
      <ConfirmDialog
        open={confirming !== null}
        onOpenChange={(open) => !open && setConfirming(null)}
        title={confirming?.kind === "many" ? T.batchTitle : T.deleteTitle}
        description={confirming?.kind === "one" ? T.deleteQuestion(confirming.note.title) : T.batchQuestion(toPersianNumber(selected.size))}
        actionLabel={confirming?.kind === "many" ? T.batchConfirm : T.deleteConfirm}
        onConfirm={confirmDelete}
      />
    </div>
  );
}
