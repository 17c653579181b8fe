// The extra texts printed under a line: a small panel with one field per text.
import { MessageSquareText, Plus, Trash2 } from "lucide-react";
import { useEffect, useRef, useState } from "react";
import { toPersianNumber } from "../../data/format";
import { Badge } from "../../shell/ui/Badge";
import { Button } from "../../shell/ui/Button";
import { Input } from "../../shell/ui/Input";
import { Popover, PopoverContent, PopoverTrigger } from "../../shell/ui/Popover";
import { Tooltip } from "../../shell/ui/Tooltip";

export interface ExtraDescriptionsProps {
  texts: readonly string[];
  onChange: (texts: string[]) => void;
}

export function ExtraDescriptions({ texts, onChange }: ExtraDescriptionsProps) {
  const list = Array.isArray(texts) ? texts : [];
  const set = (index: number, text: string) => onChange(list.map((t, i) => (i === index ? text : t)));
  // The entry that takes the focus once the list has been drawn: a new entry, or the one
  // before a removed entry, so that typing goes on where the user is.
  const [focusIndex, setFocusIndex] = useState<number | null>(null);
  const panel = useRef<HTMLDivElement>(null);
  const addButton = useRef<HTMLButtonElement>(null);
  useEffect(() => {
    if (focusIndex === null) return;
    const field = panel.current?.querySelectorAll<HTMLInputElement>("input[data-extra]")[focusIndex];
    (field ?? addButton.current)?.focus();
    setFocusIndex(null);
  }, [focusIndex]);
  return (
    <Popover>
      <Tooltip content="توضیحات تکمیلی">
        <PopoverTrigger asChild>
          <Button variant="ghost" size="icon-sm" aria-label="توضیحات تکمیلی" className="relative">
            <MessageSquareText aria-hidden="true" />
            {list.length > 0 && (
              <Badge className="absolute -top-1 -end-1 h-4 min-w-4 justify-center px-1 text-[10px]" data-testid="extra-count">
                {toPersianNumber(list.length)}
              </Badge>
            )}
          </Button>
        </PopoverTrigger>
      </Tooltip>
      <PopoverContent className="w-80" align="end">
        <div ref={panel} className="grid gap-3">
          <p className="text-sm font-semibold">توضیحات تکمیلی ردیف</p>
          {list.length === 0 && <p className="text-sm text-muted-foreground">هنوز توضیحات اضافی ثبت نشده است.</p>}
          {list.map((text, index) => (
            // biome-ignore lint/suspicious/noArrayIndexKey: the entries are plain texts, kept by their place
            <div key={index} className="flex items-center gap-1">
              <Input
                data-extra=""
                value={text}
                onChange={(event) => set(index, event.target.value)}
                placeholder={`توضیحات ${toPersianNumber(index + 1)}`}
                aria-label={`توضیحات ${toPersianNumber(index + 1)}`}
              />
              <Button
                variant="ghost"
                size="icon-sm"
                aria-label={`حذف توضیحات ${toPersianNumber(index + 1)}`}
                className="text-destructive"
                onClick={() => {
                  onChange(list.filter((_, i) => i !== index));
                  setFocusIndex(index > 0 ? index - 1 : list.length > 1 ? 0 : -1);
                }}
              >
                <Trash2 aria-hidden="true" />
              </Button>
            </div>
          ))}
          <Button
            ref={addButton}
            variant="outline"
            size="sm"
            onClick={() => {
              onChange([...list, ""]);
              setFocusIndex(list.length);
            }}
          >
            <Plus aria-hidden="true" />
            افزودن توضیحات جدید
          </Button>
        </div>
      </PopoverContent>
    </Popover>
  );
}
