// The invoice as a text for a message: a compact or a detailed form with optional blocks,
// shown as it will be sent, to copy or to hand to the system's share sheet.
import { Check, Copy, Share2 } from "lucide-react";
import { useEffect, useId, useMemo, useState } from "react";
import { toast } from "sonner";
import { useSettings } from "../../data/context";
import type { Invoice } from "../../data/invoices";
import { Button } from "../../shell/ui/Button";
import { COPIED_FOR_MS } from "../../shell/ui/CopyButton";
import { copyText } from "../../shell/ui/copyText";
import { Dialog, DialogContent, DialogHeader, DialogTitle } from "../../shell/ui/Dialog";
import { Label } from "../../shell/ui/Label";
import { Switch } from "../../shell/ui/Switch";
import { ToggleGroup } from "../../shell/ui/ToggleGroup";
import { RowActionButton, type DialogButtonSize } from "./RowActionButton";
import { shareWithSystem } from "./shareSheet";
import { INITIAL_SHARE_OPTIONS, invoiceShareText, type ShareFormat, type ShareOptions } from "./shareText";
import { SHARE_TEXTS as T } from "./texts";

export interface ShareInvoiceDialogProps {
  invoice: Invoice;
  size?: DialogButtonSize | string;
}

function SwitchLine({ label, checked, onChange }: { label: string; checked: boolean; onChange: (on: boolean) => void }) {
  const id = useId();
  return (
    <div className="flex items-center justify-between gap-3">
      <Label htmlFor={id}>{label}</Label>
      <Switch id={id} checked={checked} onCheckedChange={onChange} />
    </div>
  );
}

export function ShareInvoiceDialog({ invoice, size = "sm" }: ShareInvoiceDialogProps) {
  const { settings } = useSettings();
  const [open, setOpen] = useState(false);
  const [options, setOptions] = useState<ShareOptions>(INITIAL_SHARE_OPTIONS);
  const [copied, setCopied] = useState(false);
  const change = (fields: Partial<ShareOptions>) => setOptions((current) => ({ ...current, ...fields }));

  const text = useMemo(() => (open ? invoiceShareText(invoice, settings ?? {}, options) : ""), [open, invoice, settings, options]);

  useEffect(() => {
    if (!copied) return;
    const timer = setTimeout(() => setCopied(false), COPIED_FOR_MS);
    return () => clearTimeout(timer);
  }, [copied]);

  const copy = async () => {
    if (await copyText(text)) {
      setCopied(true);
      toast.success(T.copied);
    } else {
      toast.error(T.copyFailed);
    }
  };

  const share = async () => {
    const result = await shareWithSystem(T.shareTitle(invoice.invoiceNumber ?? ""), text);
    if (result === "failed") toast.error(T.shareFailed);
    if (result !== "unavailable") return;
    if (await copyText(text)) toast.info(T.noShareSheet);
    else toast.error(T.copyFailed);
  };

  return (
    <>
      <RowActionButton
        icon={Share2}
        label={T.button}
        size={size}
        onClick={() => {
          setOptions(INITIAL_SHARE_OPTIONS);
          setOpen(true);
        }}
      />
      <Dialog open={open} onOpenChange={setOpen}>
        <DialogContent className="max-w-lg">
          <DialogHeader>
            <DialogTitle>{T.title}</DialogTitle>
          </DialogHeader>
          <div className="grid gap-3">
            <ToggleGroup<ShareFormat>
              aria-label={T.title}
              value={options.format}
              onValueChange={(format) => change({ format })}
              choices={[
                { value: "compact", label: T.compact },
                { value: "detailed", label: T.detailed },
              ]}
            />
            <SwitchLine label={T.business} checked={options.showBusiness} onChange={(showBusiness) => change({ showBusiness })} />
            <SwitchLine label={T.payment} checked={options.showPayment} onChange={(showPayment) => change({ showPayment })} />
            {invoice.isInstallment === true && (
              <SwitchLine
                label={T.instalments}
                checked={options.showInstalments}
                onChange={(showInstalments) => change({ showInstalments })}
              />
            )}
            <pre
              data-testid="share-text"
              dir="rtl"
              className="max-h-72 overflow-auto rounded-md border bg-muted/50 p-3 font-sans text-sm leading-relaxed whitespace-pre-wrap"
            >
              {text}
            </pre>
            <div className="flex flex-wrap justify-end gap-2">
              <Button variant="outline" onClick={copy}>
                {copied ? <Check aria-hidden="true" /> : <Copy aria-hidden="true" />}
                {copied ? T.copiedShort : T.copy}
              </Button>
              <Button onClick={share}>
                <Share2 aria-hidden="true" />
                {T.share}
              </Button>
            </div>
          </div>
        </DialogContent>
      </Dialog>
    </>
  );
}
