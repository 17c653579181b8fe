// The actions of one saved slip in the run's lists: print, pay or see its payment, delete.
import { Eye, HandCoins, Printer, Trash2 } from "lucide-react";
import type { PayrollItem } from "../../data/payroll";
import { Button } from "../../shell/ui/Button";
import { SLIP_TEXTS } from "../slip/texts";
import { PAYMENT_TEXTS } from "./texts";

export interface ItemActions {
  pay: (item: PayrollItem, name: string) => void;
  viewPayment: (item: PayrollItem, name: string) => void;
  remove: (item: PayrollItem, name: string) => void;
  print: (item: PayrollItem, name: string) => void;
}

export function SlipRowActions({
  item,
  name,
  actions,
  deleteLabel,
}: {
  item: PayrollItem;
  name: string;
  actions: ItemActions;
  deleteLabel: string;
}) {
  return (
    <div className="flex items-center gap-1">
      <Button
        variant="ghost"
        size="icon"
        title={SLIP_TEXTS.printButton}
        aria-label={SLIP_TEXTS.printButton}
        onClick={() => actions.print(item, name)}
      >
        <Printer aria-hidden="true" />
      </Button>
      {item.status === "paid" ? (
        <Button
          variant="ghost"
          size="icon"
          title={PAYMENT_TEXTS.view}
          aria-label={PAYMENT_TEXTS.view}
          onClick={() => actions.viewPayment(item, name)}
        >
          <Eye aria-hidden="true" />
        </Button>
      ) : (
        <Button variant="outline" size="sm" onClick={() => actions.pay(item, name)}>
          <HandCoins aria-hidden="true" />
          {PAYMENT_TEXTS.pay}
        </Button>
      )}
      <Button
        variant="ghost"
        size="icon"
        className="text-destructive"
        title={deleteLabel}
        aria-label={deleteLabel}
        onClick={() => actions.remove(item, name)}
      >
        <Trash2 aria-hidden="true" />
      </Button>
    </div>
  );
}
