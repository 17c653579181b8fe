// One ready-made text of the list: shown, or edited in place.
import { Pencil, Trash2 } from "lucide-react";
import { useState } from "react";
import type { InvoiceNote } from "../../data/notes";
import { Button } from "../../shell/ui/Button";
import { Checkbox } from "../../shell/ui/Checkbox";
import { Input } from "../../shell/ui/Input";
import { Textarea } from "../../shell/ui/Textarea";
import { NOTES_TEXTS as T } from "./texts";

export interface NoteEntryProps {
  note: InvoiceNote;
  selected: boolean;
  editing: boolean;
  onToggle: () => void;
  onEdit: () => void;
  onCancel: () => void;
  /** True when the change was stored. */
  onSave: (caption: string, text: string) => Promise<boolean>;
  onDelete: () => void;
}

export function NoteEntry({ note, selected, editing, onToggle, onEdit, onCancel, onSave, onDelete }: NoteEntryProps) {
  const [caption, setCaption] = useState(note.caption);
  const [text, setText] = useState(note.description);

  if (editing) {
    return (
      <li className="grid gap-2 rounded-lg border bg-card p-4" data-testid="note-entry" data-editing="true">
        <Input aria-label={T.captionLabel} value={caption} onChange={(e) => setCaption(e.target.value)} />
        <Textarea aria-label={T.textLabel} rows={4} value={text} onChange={(e) => setText(e.target.value)} />
        <div className="flex justify-end gap-2">
          <Button variant="outline" size="sm" onClick={onCancel}>
            {T.cancel}
          </Button>
          <Button size="sm" onClick={() => onSave(caption, text)}>
            {T.saveChanges}
          </Button>
        </div>
      </li>
    );
  }
  return (
    <li className="flex items-start gap-3 rounded-lg border bg-card p-4" data-testid="note-entry">
      <Checkbox className="mt-1" checked={selected} onCheckedChange={onToggle} aria-label={`${T.selectOne}${note.caption}`} />
      <div className="grid min-w-0 flex-1 gap-1">
        <p className="font-medium">{note.caption}</p>
        <p className="text-sm whitespace-pre-wrap text-muted-foreground">{note.description}</p>
      </div>
      <div className="flex gap-1">
        <Button
          size="sm"
          variant="ghost"
          onClick={() => {
            setCaption(note.caption);
            setText(note.description);
            onEdit();
          }}
        >
          <Pencil aria-hidden="true" />
          {T.edit}
        </Button>
        <Button size="sm" variant="ghost" className="text-destructive" onClick={onDelete}>
          <Trash2 aria-hidden="true" />
          {T.remove}
        </Button>
      </div>
    </li>
  );
}
