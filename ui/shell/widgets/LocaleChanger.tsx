// The calendar selector of a document or view.
import { useId } from "react";
import { getLocales } from "../../data/format/calendars";
import { Label } from "../ui/Label";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "../ui/Select";

const CALENDARS = getLocales();

export interface LocaleChangerProps {
  selectedDateType: string;
  onChange: (value: string) => void;
  className?: string;
}

export function LocaleChanger({ selectedDateType, onChange, className }: LocaleChangerProps) {
  const id = useId();
  return (
    <div className={["grid gap-1.5", className].filter(Boolean).join(" ")}>
      <Label htmlFor={id} className="text-xs text-muted-foreground">
        فرمت تاریخ
      </Label>
      <Select dir="rtl" value={selectedDateType || undefined} onValueChange={onChange}>
        <SelectTrigger id={id}>
          <SelectValue placeholder="انتخاب فرمت تاریخ" />
        </SelectTrigger>
        <SelectContent>
          {CALENDARS.map((c) => (
            <SelectItem key={c.value} value={c.value}>
              <span>{c.label}</span>
              <span className="font-mono text-xs text-muted-foreground" dir="ltr">
                {c.dateFormat}
              </span>
            </SelectItem>
          ))}
        </SelectContent>
      </Select>
    </div>
  );
}
