// The note printed under the invoice, with the ready-made texts to start from.
import { NotebookPen } from "lucide-react";
import { useId } from "react";
import type { InvoiceNote } from "../../data/notes";
import { Card, CardContent, CardHeader, CardTitle } from "../../shell/ui/Card";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "../../shell/ui/Select";
import { Textarea } from "../../shell/ui/Textarea";

export interface InvoiceNoteBoxProps {
  notes: readonly InvoiceNote[];
  value: string;
  onChange: (text: string) => void;
}

export function InvoiceNoteBox({ notes, value, onChange }: InvoiceNoteBoxProps) {
  const id = useId();
  return (
    <Card>
      <CardHeader className="flex-row flex-wrap items-center justify-between gap-2">
        <CardTitle className="flex items-center gap-2">
          <NotebookPen className="size-4 text-muted-foreground" aria-hidden="true" />
          <label htmlFor={id}>یادداشت فاکتور</label>
        </CardTitle>
        {notes.length > 0 && (
          <Select
            dir="rtl"
            value=""
            onValueChange={(noteId) => {
              const note = notes.find((n) => n.id === noteId);
              if (note) onChange(note.description);
            }}
          >
            <SelectTrigger className="w-56" aria-label="یادداشت‌های ذخیره شده">
              <SelectValue placeholder="یادداشت‌های ذخیره شده..." />
            </SelectTrigger>
            <SelectContent className="w-80">
              {notes.map((note) => (
                <SelectItem key={note.id} value={note.id}>
                  <span className="grid min-w-0">
                    <span className="font-medium">{note.caption}</span>
                    <span className="truncate text-xs text-muted-foreground">{note.description}</span>
                  </span>
                </SelectItem>
              ))}
            </SelectContent>
          </Select>
        )}
      </CardHeader>
      <CardContent>
        <Textarea
          id={id}
          rows={4}
          value={value}
          onChange={(event) => onChange(event.target.value)}
          placeholder="یادداشت و شروط فروش پایین فاکتور (شروط گارانتی، بندهای حقوقی مرجوعی کالا یا تسویه حساب...)"
        />
      </CardContent>
    </Card>
  );
}
