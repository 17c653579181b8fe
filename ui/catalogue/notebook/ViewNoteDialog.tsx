// A notebook note read in full: its title, the date of its last change in the Persian
// calendar, its tags and its text, with a button that copies the text.
import { toast } from "sonner";
import { toPersianDate } from "../../data/format/clockDates";
import type { PersonalNote } from "../../data/notebook";
import { Badge } from "../../shell/ui/Badge";
import { Button } from "../../shell/ui/Button";
import { copyText } from "../../shell/ui/copyText";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "../../shell/ui/Dialog";
import { NOTEBOOK_TEXTS as T } from "./texts";

export function ViewNoteDialog({ note, onClose }: { note: PersonalNote | null; onClose: () => void }) {
  const copy = async () => {
    if (note && (await copyText(note.description))) toast.success(T.copied);
    else toast.error(T.copyFailed);
  };
  return (
    <Dialog open={note !== null} onOpenChange={(open) => !open && onClose()}>
      <DialogContent className="max-w-xl" data-testid="view-note-dialog">
        {note && (
          <>
            <DialogHeader>
              <DialogTitle>{note.title}</DialogTitle>
              <DialogDescription>
                {T.lastEdit} {toPersianDate(note.updatedAt || note.createdAt)}
              </DialogDescription>
            </DialogHeader>
            {note.tags.length > 0 && (
              <div className="flex flex-wrap gap-1">
                {note.tags.map((tag) => (
                  <Badge key={tag} variant="secondary">
                    {tag}
                  </Badge>
                ))}
              </div>
            )}
            <p className="max-h-96 overflow-y-auto text-sm whitespace-pre-wrap">{note.description}</p>
            <DialogFooter>
              <Button variant="outline" onClick={onClose}>
                {T.close}
              </Button>
              <Button onClick={copy}>{T.copy}</Button>
            </DialogFooter>
          </>
        )}
      </DialogContent>
    </Dialog>
  );
}
