// Copying an invoice as a new, unpaid one on a date the user picks.
import { CopyPlus } from "lucide-react";
import { useState } from "react";
import { toast } from "sonner";
import { useInvoices } from "../../data/context";
import { formatCurrency, toPersianNumber } from "../../data/format";
import type { Invoice } from "../../data/invoices";
import { Button } from "../../shell/ui/Button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "../../shell/ui/Dialog";
import { Label } from "../../shell/ui/Label";
import { DateField } from "../../shell/widgets/DateField";
import { invoiceCopyInput } from "./invoiceCopy";
import { RowActionButton, type DialogButtonSize } from "./RowActionButton";
import { COPY_TEXTS as T, TABLE_TEXTS } from "./texts";
import { useSaveGuard } from "../../shell/ui/useSaveGuard";

export interface CopyInvoiceDialogProps {
  invoice: Invoice;
  size?: DialogButtonSize | string;
}

const todayIso = (): string => new Date().toISOString().slice(0, 10);

export function CopyInvoiceDialog({ invoice, size = "sm" }: CopyInvoiceDialogProps) {
  const { addInvoice } = useInvoices();
  const [open, setOpen] = useState(false);
  const [date, setDate] = useState("");
  const [busy, setBusy, claimBusy] = useSaveGuard();
  const customerName = (invoice.customer as { name?: unknown } | null)?.name;

  const show = () => {
    setDate(invoice.issueDate || "");
    setOpen(true);
  };

  const create = async () => {
    if (busy) return;
    if (date.trim() === "") {
      toast.warning(T.noDate);
      return;
    }
    if (!claimBusy()) return;
    try {
      const stored = await addInvoice(invoiceCopyInput(invoice, date, todayIso()));
      if (!stored) {
        toast.error(T.failed);
        return;
      }
      toast.success(T.created);
      setOpen(false);
    } finally {
      setBusy(false);
    }
  };

  return (
    <>
      <RowActionButton icon={CopyPlus} label={T.button} size={size} onClick={show} />
      <Dialog open={open} onOpenChange={(next) => !busy && setOpen(next)}>
        <DialogContent className="max-w-md">
          <DialogHeader>
            <DialogTitle>{T.title}</DialogTitle>
            <DialogDescription>
              {T.intro} <bdi className="font-bold">{toPersianNumber(invoice.invoiceNumber ?? "")}</bdi> {T.introEnd}
            </DialogDescription>
          </DialogHeader>
          <dl className="grid grid-cols-[auto_1fr] gap-x-4 gap-y-1 rounded-md bg-muted/60 p-3 text-sm">
            <dt className="text-muted-foreground">{T.customer}</dt>
            <dd data-testid="copy-customer">{typeof customerName === "string" && customerName ? customerName : TABLE_TEXTS.noName}</dd>
            <dt className="text-muted-foreground">{T.total}</dt>
            <dd data-testid="copy-total">{formatCurrency(invoice.calculations?.total ?? 0, invoice.currency)}</dd>
          </dl>
          <div className="grid gap-2">
            <Label>{T.newDate}</Label>
            <DateField value={date} onChange={setDate} locale={invoice.dateType || "fa"} aria-label={T.newDate} />
          </div>
          <p className="rounded-md border border-warning/30 bg-warning/10 p-2 text-sm text-warning">{T.unpaidWarning}</p>
          <DialogFooter>
            <Button variant="outline" onClick={() => setOpen(false)} disabled={busy}>
              {T.cancel}
            </Button>
            <Button busy={busy} onClick={create}>
              {T.create}
            </Button>
          </DialogFooter>
        </DialogContent>
      </Dialog>
    </>
  );
}
