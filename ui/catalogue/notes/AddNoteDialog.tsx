// Adding a ready-made text: a caption and the text; both must hold more than blanks.
import { useId, useRef, useState } from "react";
import { Button } from "../../shell/ui/Button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "../../shell/ui/Dialog";
import { Input } from "../../shell/ui/Input";
import { Label } from "../../shell/ui/Label";
import { Textarea } from "../../shell/ui/Textarea";
import { noteComplete } from "./noteFilter";
import { NOTES_TEXTS as T } from "./texts";

export interface AddNoteDialogProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  /** True when the text was stored. */
  onSave: (caption: string, text: string) => Promise<boolean>;
}

export function AddNoteDialog({ open, onOpenChange, onSave }: AddNoteDialogProps) {
  const [caption, setCaption] = useState("");
  const [text, setText] = useState("");
  const textRef = useRef<HTMLTextAreaElement>(null);
  const ids = { caption: useId(), text: useId() };
  const close = (next: boolean) => {
    onOpenChange(next);
  };
  const save = async () => {
    if (await onSave(caption, text)) {
      setCaption("");
      setText("");
      onOpenChange(false);
    }
  };
  return (
    <Dialog open={open} onOpenChange={close}>
      <DialogContent data-testid="add-note-dialog">
        <DialogHeader>
          <DialogTitle>{T.addNote}</DialogTitle>
          <DialogDescription>{T.addText}</DialogDescription>
        </DialogHeader>
        <div className="grid gap-1.5">
          <Label htmlFor={ids.caption}>{T.captionLabel}</Label>
          <Input
            id={ids.caption}
            placeholder={T.captionPlaceholder}
            value={caption}
            onChange={(e) => setCaption(e.target.value)}
            onKeyDown={(e) => {
              if (e.key === "Enter") {
                e.preventDefault();
                textRef.current?.focus();
              }
            }}
          />
        </div>
        <div className="grid gap-1.5">
          <Label htmlFor={ids.text}>{T.textLabel}</Label>
          <Textarea
            id={ids.text}
            ref={textRef}
            rows={5}
            placeholder={T.textPlaceholder}
            value={text}
            onChange={(e) => setText(e.target.value)}
          />
        </div>
        <DialogFooter>
          <Button variant="outline" onClick={() => close(false)}>
            {T.cancel}
          </Button>
          <Button disabled={!noteComplete(caption, text)} onClick={save}>
            {T.saveNote}
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
