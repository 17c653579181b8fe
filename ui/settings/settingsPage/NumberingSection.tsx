// Invoice numbering: the automatic sequence, the prefix, the start number and the preview of
// the next number.
import { useEffect, useState } from "react";
import { toPersianDigits } from "../../data/format";
import { getNextInvoiceNumber } from "../../data/invoices";
import { Input } from "../../shell/ui/Input";
import { Switch } from "../../shell/ui/Switch";
import { FormField } from "./FormField";
import { startNumberOf, startNumberProblem } from "./settingsForm";
import { T } from "./texts";
import type { SettingsFormState } from "./useSettingsForm";

/** The preview when the numbering answers nothing: the start number padded to five digits. */
export const paddedStart = (start: number): string => String(start).padStart(5, "0");

export function NumberingSection({ form, setField }: Pick<SettingsFormState, "form" | "setField">) {
  const sequenceOn = form.useInvoiceSequence !== false;
  const prefix = typeof form.invoiceNumberPrefix === "string" ? form.invoiceNumberPrefix : "";
  // A refused start ("0", "-5", "abc") stays in the form as typed, so that a save is refused
  // too; the preview keeps the last start that was taken.
  const refused = startNumberProblem(form.invoiceNumbering);
  const [lastTaken, setLastTaken] = useState(() => startNumberOf(form.invoiceNumbering));
  const start = refused ? lastTaken : startNumberOf(form.invoiceNumbering);
  const [startText, setStartText] = useState(String(form.invoiceNumbering ?? start));
  const [next, setNext] = useState<string | null>(null);

  useEffect(() => {
    let current = true;
    void getNextInvoiceNumber({ useInvoiceSequence: sequenceOn, invoiceNumberPrefix: prefix, invoiceNumbering: start }).then((answer) => {
      if (current) setNext(answer);
    });
    return () => {
      current = false;
    };
  }, [sequenceOn, prefix, start]);

  const shown = next || paddedStart(start);

  return (
    <div className="grid gap-4" data-numbering="">
      <h3 className="font-semibold">{T.numberingTitle}</h3>
      <div className="flex items-start gap-3 rounded-lg border p-3">
        <Switch id="useInvoiceSequence" checked={sequenceOn} onCheckedChange={(on) => setField("useInvoiceSequence", on)} />
        <div className="grid gap-0.5">
          <label htmlFor="useInvoiceSequence" className="text-sm font-medium">
            {T.sequence}
          </label>
          <p className="text-xs text-muted-foreground">{sequenceOn ? T.sequenceOn : T.sequenceOff}</p>
        </div>
      </div>
      <div className="grid gap-4 md:grid-cols-2">
        <FormField id="invoiceNumberPrefix" label={T.prefix} badge={T.optional} note={T.prefixNote}>
          <Input
            id="invoiceNumberPrefix"
            name="invoiceNumberPrefix"
            // The Persian sample reads right to left; a typed prefix left to right.
            dir={prefix ? "ltr" : "rtl"}
            placeholder={T.prefixPlaceholder}
            value={prefix}
            onChange={(e) => setField("invoiceNumberPrefix", e.target.value)}
          />
        </FormField>
        <FormField
          id="invoiceNumbering"
          label={T.start}
          badge={T.startBadge}
          note={sequenceOn ? T.startNoteOn : T.startNoteOff}
          {...(refused && sequenceOn ? { error: refused } : {})}
        >
          <Input
            id="invoiceNumbering"
            name="invoiceNumbering"
            dir="ltr"
            inputMode="numeric"
            disabled={!sequenceOn}
            value={startText}
            aria-invalid={refused !== null && sequenceOn}
            onChange={(e) => {
              const typed = e.target.value;
              setStartText(typed);
              if (startNumberProblem(typed)) {
                setField("invoiceNumbering", typed);
                return;
              }
              setLastTaken(startNumberOf(typed));
              setField("invoiceNumbering", startNumberOf(typed));
            }}
            onBlur={() => {
              if (!startNumberProblem(startText)) setStartText(String(startNumberOf(startText)));
            }}
          />
        </FormField>
      </div>
      <div className="flex flex-wrap items-center justify-between gap-2 rounded-lg bg-muted/50 p-3" data-next-number="">
        <span className="text-sm text-muted-foreground">{T.nextNumber}</span>
        <span className="font-mono text-lg font-bold" dir="ltr" data-next-number-value="">
          {prefix}
          {toPersianDigits(shown)}
        </span>
      </div>
    </div>
  );
}
