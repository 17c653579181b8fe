// Adding or editing a notebook note: the title, the tags (Enter or "," adds one, no repeats;
// up to 15 stored tags offered) and the text.
import { X } from "lucide-react";
import { useEffect, useId, useState } from "react";
import type { PersonalNote } from "../../data/notebook";
import { Badge } from "../../shell/ui/Badge";
import { Button } from "../../shell/ui/Button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "../../shell/ui/Dialog";
import { Input } from "../../shell/ui/Input";
import { Label } from "../../shell/ui/Label";
import { Textarea } from "../../shell/ui/Textarea";
import { offeredTags, withTag } from "./notebookRules";
import { NOTEBOOK_TEXTS as T } from "./texts";
import { useSaveGuard } from "../../shell/ui/useSaveGuard";

export interface NoteDraft {
  title: string;
  description: string;
  tags: string[];
}

export interface NoteFormDialogProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  /** The note edited; none to add one. */
  note: PersonalNote | null;
  allTags: readonly string[];
  /** True when the note was stored. */
  onSave: (draft: NoteDraft) => Promise<boolean>;
}

export function NoteFormDialog({ open, onOpenChange, note, allTags, onSave }: NoteFormDialogProps) {
  const [draft, setDraft] = useState<NoteDraft>({ title: "", description: "", tags: [] });
  const [tagText, setTagText] = useState("");
  const [saving, setSaving, claimSaving] = useSaveGuard();
  const ids = { title: useId(), tags: useId(), text: useId() };

  useEffect(() => {
    if (open) {
      setDraft(
        note ? { title: note.title, description: note.description, tags: [...note.tags] } : { title: "", description: "", tags: [] },
      );
      setTagText("");
    }
  }, [open, note]);

  const complete = draft.title.trim() !== "" && draft.description.trim() !== "";
  const addTag = (text: string) => {
    setDraft((d) => ({ ...d, tags: withTag(d.tags, text) }));
    setTagText("");
  };
  const save = async () => {
    if (!claimSaving()) return;
    try {
      if (await onSave(draft)) onOpenChange(false);
    } finally {
      setSaving(false);
    }
  };

  return (
    <Dialog open={open} onOpenChange={(next) => !saving && onOpenChange(next)}>
      <DialogContent className="max-w-xl" data-testid="note-form-dialog">
        <DialogHeader>
          <DialogTitle>{note ? T.editTitle : T.addNote}</DialogTitle>
          <DialogDescription>{note ? T.editText : T.addText}</DialogDescription>
        </DialogHeader>
        <div className="grid gap-1.5">
          <Label htmlFor={ids.title}>{T.titleLabel}</Label>
          <Input
            id={ids.title}
            placeholder={T.titlePlaceholder}
            value={draft.title}
            onChange={(e) => setDraft((d) => ({ ...d, title: e.target.value }))}
          />
        </div>
        <div className="grid gap-1.5">
          <Label htmlFor={ids.tags}>{T.tagsLabel}</Label>
          <div className="flex flex-wrap gap-1" data-testid="chosen-tags">
            {draft.tags.map((tag) => (
              <Badge key={tag} variant="secondary" className="gap-1">
                {tag}
                <button
                  type="button"
                  aria-label={T.removeTag(tag)}
                  onClick={() => setDraft((d) => ({ ...d, tags: d.tags.filter((t) => t !== tag) }))}
                >
                  <X className="size-3" aria-hidden="true" />
                </button>
              </Badge>
            ))}
          </div>
          <Input
            id={ids.tags}
            placeholder={T.tagPlaceholder}
            value={tagText}
            onChange={(e) => {
              const value = e.target.value;
              if (value.endsWith(",") || value.endsWith("،")) addTag(value.slice(0, -1));
              else setTagText(value);
            }}
            onKeyDown={(e) => {
              if (e.key === "Enter") {
                e.preventDefault();
                addTag(tagText);
              }
            }}
          />
          {offeredTags(allTags, draft.tags).length > 0 && (
            <div className="flex flex-wrap items-center gap-1 text-xs">
              <span className="text-muted-foreground">{T.savedTags}</span>
              {offeredTags(allTags, draft.tags).map((tag) => (
                <Button key={tag} type="button" size="sm" variant="outline" className="h-6 px-2 text-xs" onClick={() => addTag(tag)}>
                  {tag}
                </Button>
              ))}
            </div>
          )}
        </div>
        <div className="grid gap-1.5">
          <Label htmlFor={ids.text}>{T.textLabel}</Label>
          <Textarea
            id={ids.text}
            rows={6}
            placeholder={T.textPlaceholder}
            value={draft.description}
            onChange={(e) => setDraft((d) => ({ ...d, description: e.target.value }))}
          />
        </div>
        <DialogFooter>
          <Button variant="outline" onClick={() => onOpenChange(false)} disabled={saving}>
            {T.cancel}
          </Button>
          <Button disabled={!complete || saving} busy={saving} onClick={save}>
            {note ? T.saveChanges : T.saveNote}
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
