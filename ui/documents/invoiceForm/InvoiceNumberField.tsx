// The invoice number: the next automatic number (read-only), or one typed by hand.
import { Hash } from "lucide-react";
import { toPersianNumber } from "../../data/format";
import { Input } from "../../shell/ui/Input";
import { Label } from "../../shell/ui/Label";
import { Switch } from "../../shell/ui/Switch";

export interface InvoiceNumberFieldProps {
  manual: boolean;
  onManualChange: (manual: boolean) => void;
  typed: string;
  onTypedChange: (text: string) => void;
  /** Null until it is known. */
  nextNumber: string | null;
}

export function InvoiceNumberField({ manual, onManualChange, typed, onTypedChange, nextNumber }: InvoiceNumberFieldProps) {
  return (
    <div className="grid gap-1.5">
      <div className="flex items-center justify-between gap-2">
        <Label htmlFor="manual-numbering" className="gap-1">
          <Hash className="size-3.5 text-muted-foreground" aria-hidden="true" />
          شماره فاکتور
          <span className="text-xs font-normal text-muted-foreground">{manual ? "(دستی)" : "خودکار"}</span>
        </Label>
        <Switch id="manual-numbering" checked={manual} onCheckedChange={onManualChange} />
      </div>
      {manual ? (
        <Input
          value={typed}
          onChange={(event) => onTypedChange(event.target.value)}
          placeholder="INV140301"
          dir="ltr"
          className="text-end"
          aria-label="شماره فاکتور دستی"
          autoComplete="off"
        />
      ) : (
        <Input
          value={nextNumber === null ? "" : toPersianNumber(nextNumber)}
          placeholder="…"
          readOnly
          dir="ltr"
          className="cursor-default text-end text-muted-foreground"
          aria-label="شماره فاکتور"
        />
      )}
    </div>
  );
}
