// Collects a pending cheque payment of a sales invoice. A collected cheque is un-collected only
// in the cheque register, and a cheque the register marks bounced is not collected here.
import { CheckCheck } from "lucide-react";
import { useState } from "react";
import { toast } from "sonner";
import { useInvoices } from "../../data/context";
import type { PaymentRecord } from "../../data/invoices";
import { useSingleRun } from "../../documents/payments/useSingleRun";
import { Button } from "../../shell/ui/Button";
import { ConfirmDialog } from "../../shell/ui/ConfirmDialog";
import { Tooltip } from "../../shell/ui/Tooltip";
import type { RegisterState } from "./detailFigures";
import { HISTORY_TEXTS as T } from "./texts";

export function ChequeCollectToggle({ invoiceId, payment, state }: { invoiceId: string; payment: PaymentRecord; state: RegisterState }) {
  const { updatePayment } = useInvoices();
  const [open, setOpen] = useState(false);
  const { run } = useSingleRun();

  const collect = async (): Promise<boolean> => {
    let ok = false;
    await run(async () => {
      ok = await updatePayment(invoiceId, String(payment.id ?? ""), { isSubmitted: true });
      if (ok) toast.success(T.collectedDone, { description: T.collectedDoneText });
      else toast.error(T.toggleFailed);
    });
    return ok;
  };

  return (
    <>
      <Tooltip content={T.collect}>
        <span className="inline-flex">
          <Button
            size="icon-sm"
            variant="ghost"
            className="text-success"
            aria-label={T.collect}
            disabled={state !== "pending"}
            onClick={() => setOpen(true)}
          >
            <CheckCheck aria-hidden="true" />
          </Button>
        </span>
      </Tooltip>
      <ConfirmDialog
        open={open}
        onOpenChange={setOpen}
        title={T.collectTitle}
        description={T.collectText}
        actionLabel={T.confirm}
        cancelLabel={T.cancel}
        variant="success"
        onConfirm={collect}
      />
    </>
  );
}
