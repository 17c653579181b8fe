// The extra texts printed under a line: a small panel with one field per text.
import { MessageSquareText, Plus, Trash2 } from "lucide-react";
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
      <PopoverContent className="grid w-80 gap-3" align="end">
        <p className="text-sm font-semibold">توضیحات تکمیلی ردیف</p>
        {list.length === 0 && <p className="text-sm text-muted-foreground">هنوز توضیحات اضافی ثبت نشده است.</p>}
        {list.map((text, index) => (
          <div key={index} className="flex items-center gap-1">
            <Input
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
              onClick={() => onChange(list.filter((_, i) => i !== index))}
            >
              <Trash2 aria-hidden="true" />
            </Button>
          </div>
        ))}
        <Button variant="outline" size="sm" onClick={() => onChange([...list, ""])}>
          <Plus aria-hidden="true" />
          افزودن توضیحات جدید
        </Button>
      </PopoverContent>
    </Popover>
  );
}
