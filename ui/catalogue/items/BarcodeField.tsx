// The barcode field of the item dialogs: tells a scanner's Enter (focus to the name) from a
// person's (submit), and names the other item that already holds the barcode.
import { type KeyboardEvent, type Ref, useId, useRef } from "react";
import type { Item } from "../../data/catalogue";
import { toPersianNumber } from "../../data/format/digits";
import { Input } from "../../shell/ui/Input";
import { Label } from "../../shell/ui/Label";
import { afterKey, EMPTY_SCAN, isScan, type ScanState } from "./scanDetector";
import { ITEMS_TEXTS as T } from "./texts";

export interface BarcodeFieldProps {
  value: string;
  onChange: (value: string) => void;
  conflict: Item | null;
  onScanned: () => void;
  onSubmit: () => void;
  inputRef?: Ref<HTMLInputElement>;
}

export function BarcodeField({ value, onChange, conflict, onScanned, onSubmit, inputRef }: BarcodeFieldProps) {
  const id = useId();
  const scan = useRef<ScanState>(EMPTY_SCAN);

  const onKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    // When the key was pressed, not when the page got to it: a busy page takes a scanner's keys
    // late, and timed on arrival they would read as typed by hand.
    const now = event.timeStamp;
    if (event.key === "Enter") {
      event.preventDefault();
      const scanned = isScan(scan.current, now);
      scan.current = EMPTY_SCAN;
      if (scanned) onScanned();
      else onSubmit();
      return;
    }
    if (event.ctrlKey || event.metaKey || event.altKey) return;
    scan.current = afterKey(scan.current, event.key, now);
  };

  return (
    <div className="grid gap-1.5">
      <Label htmlFor={id}>
        {T.barcodeLabel}
        <span className="text-xs font-normal text-muted-foreground">{T.barcodeHint}</span>
      </Label>
      <Input
        id={id}
        ref={inputRef}
        dir="ltr"
        inputMode="numeric"
        autoComplete="off"
        placeholder={T.barcodePlaceholder}
        value={value}
        onChange={(event) => onChange(event.target.value)}
        onKeyDown={onKeyDown}
        aria-invalid={conflict ? true : undefined}
        data-testid="barcode-field"
      />
      {conflict && (
        <p role="alert" className="text-xs text-destructive" data-testid="barcode-conflict">
          {T.conflictBefore}
          {conflict.name}
          {T.conflictMiddle} {toPersianNumber(conflict.code)} {T.conflictAfter}
        </p>
      )}
    </div>
  );
}
