// The final text of the message with its character and part counts.
import { countSmsParts } from "../../data/sms";
import { toPersianNumber } from "../../data/format";
import { Label } from "../../shell/ui/Label";
import { Textarea } from "../../shell/ui/Textarea";
import { T } from "./texts";

export function MessagePreview({ text }: { text: string }) {
  const { chars, parts } = countSmsParts(text);
  return (
    <div className="space-y-2">
      <div className="flex items-center justify-between gap-2">
        <Label htmlFor="sms-preview">{T.preview}</Label>
        <span className="text-xs text-muted-foreground" data-testid="sms-counts">
          {toPersianNumber(chars)}
          {T.charsSuffix} {toPersianNumber(parts)}
          {T.partsSuffix}
        </span>
      </div>
      <Textarea id="sms-preview" readOnly value={text} rows={7} className="resize-none leading-7" />
    </div>
  );
}
