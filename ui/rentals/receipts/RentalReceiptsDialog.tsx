// The receipts of one contract: the four figures, its periods with one-press receipts and
// "pay all", the hand entry, and the receipts list with print and delete.
import { Check, Printer, Trash2, X } from "lucide-react";
import { useEffect, useState } from "react";
import { toast } from "sonner";
import { useRentals } from "../../data/context/rentalAccessors";
import { formatCurrency, toPersianDigits } from "../../data/format";
import { type RentalContract, type RentalReceipt, rentalUnitNoun } from "../../data/rentals";
import { Badge } from "../../shell/ui/Badge";
import { Button } from "../../shell/ui/Button";
import { Dialog, DialogContent, DialogDescription, DialogHeader, DialogTitle } from "../../shell/ui/Dialog";
import { Input } from "../../shell/ui/Input";
import { Label } from "../../shell/ui/Label";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "../../shell/ui/Select";
import { Spinner } from "../../shell/ui/Spinner";
import { Table, TableBody, TableCell, TableHead, TableHeader, TableRow } from "../../shell/ui/Table";
import { DateField } from "../../shell/widgets/DateField";
import { MoneyField } from "../MoneyField";
import { PAGE_TEXTS, RECEIPT_TEXTS as T } from "../texts";
import {
  type HandForm,
  handFormDefaults,
  handFormProblem,
  type PostRequest,
  RECEIPT_METHODS,
  receiptFields,
  receiptView,
} from "./receiptRules";
import { useContractReceipts } from "./useContractReceipts";

export interface RentalReceiptsDialogProps {
  contractId: string | null;
  onClose: () => void;
  today: string;
  /** With it, each receipt has its print button. */
  onPrint?: (receipt: RentalReceipt) => void;
}

const hasId = (answer: unknown): boolean =>
  typeof answer === "object" && answer !== null && typeof (answer as { id?: unknown }).id === "string";

const dateText = (date: string) => (date ? toPersianDigits(date) : PAGE_TEXTS.dash);

function Figure({ label, value, testId }: { label: string; value: string; testId: string }) {
  return (
    <div className="grid gap-0.5 rounded-lg border bg-card p-2.5" data-testid={testId}>
      <span className="text-xs text-muted-foreground">{label}</span>
      <span className="text-sm font-bold">{value}</span>
    </div>
  );
}

export function RentalReceiptsDialog({ contractId, onClose, today, onPrint }: RentalReceiptsDialogProps) {
  const rentals = useRentals();
  const { contract, receipts, loaded, reloadReceipts } = useContractReceipts(contractId);
  // The due date being posted, "all", "hand" or a receipt id being deleted.
  const [busy, setBusy] = useState<string | null>(null);
  const [handOpen, setHandOpen] = useState(false);
  const [hand, setHand] = useState<HandForm | null>(null);
  const [confirming, setConfirming] = useState<string | null>(null);

  const view = contract ? receiptView(contract, contract.item, receipts, today) : null;

  // The hand entry starts again from its defaults on opening and after every receipt added or
  // deleted (each of which reads the receipts again).
  useEffect(() => {
    if (!contract) {
      setHand(null);
      return;
    }
    setHand(handFormDefaults(receiptView(contract, contract.item, receipts, today), today));
  }, [contract, receipts, today]);

  useEffect(() => {
    if (contractId === null) {
      setHandOpen(false);
      setConfirming(null);
    }
  }, [contractId]);

  const money = (n: number, currency?: string) => formatCurrency(n, currency || contract?.currency);

  const post = async (c: RentalContract, request: PostRequest, share: number): Promise<RentalReceipt | null> => {
    const answer = await rentals.addRentalPayment(receiptFields(c, request, share, today));
    return hasId(answer) ? (answer as RentalReceipt) : null;
  };

  const postOne = async (dueDate: string) => {
    if (!contract || !view || busy) return;
    if (!(view.share > 0)) {
      toast.warning(T.fullyCollected);
      return;
    }
    setBusy(dueDate);
    try {
      const stored = await post(contract, { dueDate }, view.share);
      if (!stored) toast.error(T.postFailed);
      else toast.success(T.postedOne, { description: T.amountLine(money(stored.amount)) });
      await reloadReceipts();
    } finally {
      setBusy(null);
    }
  };

  const payAll = async () => {
    if (!contract || !view || busy) return;
    if (view.open.length === 0) {
      toast.warning(T.allPeriodsReceived);
      return;
    }
    if (!(view.share > 0)) {
      toast.warning(T.fullyCollected);
      return;
    }
    setBusy("all");
    const share = view.share;
    try {
      // One write for every open period: it stops at the first one refused, keeps those before
      // it, and brings the ledger in step once.
      const answer = await rentals.addRentalPayments(
        contract.id,
        view.open.map((period) => receiptFields(contract, { dueDate: period.dueDate }, share, today)),
      );
      const posted = answer?.posted.length ?? 0;
      if (posted === 0) toast.error(T.postFailed);
      else
        toast.success(T.postedMany(posted), {
          description: posted === view.open.length ? T.postedAllOn(today) : T.postedPart,
        });
      await reloadReceipts();
    } finally {
      setBusy(null);
    }
  };

  const postHand = async () => {
    if (!contract || !view || !hand || busy) return;
    const problem = handFormProblem(hand);
    if (problem) {
      toast.warning(problem === "amount" ? T.amountRequired : T.paymentDateRequired);
      return;
    }
    setBusy("hand");
    try {
      const stored = await post(contract, hand, view.share);
      if (!stored) toast.error(T.postFailed);
      else toast.success(T.handPosted, { description: T.amountLine(money(stored.amount)) });
      await reloadReceipts();
    } finally {
      setBusy(null);
    }
  };

  const remove = async (receipt: RentalReceipt) => {
    if (busy) return;
    setBusy(receipt.id);
    try {
      const done = await rentals.deleteRentalPayment(receipt.id);
      if (done === true) toast.success(T.deleted);
      else toast.error(T.deleteFailed);
      setConfirming(null);
      await reloadReceipts();
    } finally {
      setBusy(null);
    }
  };

  const noun = rentalUnitNoun(contract?.unit);
  const setHandField = <K extends keyof HandForm>(key: K, value: HandForm[K]) => setHand((h) => (h ? { ...h, [key]: value } : h));

  return (
    <Dialog open={contractId !== null} onOpenChange={(open) => !open && !busy && onClose()}>
      <DialogContent className="max-h-[92vh] max-w-3xl overflow-y-auto" data-testid="rental-receipts-dialog">
        <DialogHeader>
          <DialogTitle>{T.title}</DialogTitle>
          <DialogDescription>
            {contract ? T.description(contract.number, contract.item?.name ?? "", contract.renterName) : PAGE_TEXTS.dash}
          </DialogDescription>
        </DialogHeader>
        {!loaded || !contract || !view ? (
          <div className="grid place-items-center py-10">
            <Spinner className="size-5" />
          </div>
        ) : (
          <div className="grid gap-4 text-sm">
            <div className="grid grid-cols-2 gap-2 sm:grid-cols-4">
              <Figure label={T.total} value={money(view.balance.total)} testId="figure-total" />
              <Figure
                label={view.balance.remaining > 0 ? T.remaining : T.settled}
                value={money(view.balance.remaining)}
                testId="figure-remaining"
              />
              <Figure label={T.received} value={money(view.balance.received)} testId="figure-received" />
              <Figure label={T.profit} value={money(view.profit)} testId="figure-profit" />
            </div>

            <section className="grid gap-2">
              <div className="flex flex-wrap items-center justify-between gap-2">
                <h3 className="font-semibold">{T.periodsHeading(view.periods.length, noun)}</h3>
                <Button size="sm" disabled={view.open.length === 0 || busy !== null} busy={busy === "all"} onClick={payAll}>
                  {view.open.length === 0 ? T.allReceived : T.payAll(view.open.length)}
                </Button>
              </div>
              {view.periods.length === 0 ? (
                <p className="text-muted-foreground">{T.noPeriods}</p>
              ) : (
                <Table data-testid="rental-periods">
                  <TableHeader>
                    <TableRow>
                      <TableHead>{noun}</TableHead>
                      <TableHead>{T.shareColumn}</TableHead>
                      <TableHead>{T.stateColumn}</TableHead>
                      <TableHead>{T.receiptColumn}</TableHead>
                    </TableRow>
                  </TableHeader>
                  <TableBody>
                    {view.rows.map((row) => (
                      <TableRow key={row.dueDate} data-testid="rental-period-row">
                        <TableCell>{toPersianDigits(row.dueDate)}</TableCell>
                        <TableCell>{money(row.amount)}</TableCell>
                        <TableCell>
                          {row.state === "received" ? (
                            <Badge variant="success">{T.stateReceived}</Badge>
                          ) : row.state === "past" ? (
                            <Badge variant="destructive">{T.statePast}</Badge>
                          ) : (
                            <Badge variant="outline">{T.stateWaiting}</Badge>
                          )}
                        </TableCell>
                        <TableCell>
                          {row.state !== "received" && (
                            <Button
                              size="sm"
                              variant="outline"
                              disabled={busy !== null}
                              busy={busy === row.dueDate}
                              onClick={() => postOne(row.dueDate)}
                            >
                              {T.postOne}
                            </Button>
                          )}
                        </TableCell>
                      </TableRow>
                    ))}
                  </TableBody>
                </Table>
              )}
              <p className="text-xs text-muted-foreground">{T.shareNote}</p>
              {view.capped && <p className="text-xs text-amber-700 dark:text-amber-400">{T.capNote(noun)}</p>}
            </section>

            <section className="grid gap-2">
              <Button variant="outline" size="sm" className="w-fit" aria-expanded={handOpen} onClick={() => setHandOpen((o) => !o)}>
                {T.handToggle}
              </Button>
              {handOpen && hand && (
                <div className="grid gap-3 rounded-lg border p-3" data-testid="rental-hand-entry">
                  <div className="grid gap-3 sm:grid-cols-2">
                    <div className="grid gap-1.5">
                      <Label>
                        {T.handPeriod}
                        {hand.dueDate ? ` (${hand.dueDate})` : ""}
                      </Label>
                      <DateField
                        locale="fa"
                        aria-label={T.handPeriod}
                        value={hand.dueDate}
                        placeholder={T.handPeriodPlaceholder}
                        onChange={(v) => setHandField("dueDate", v)}
                      />
                    </div>
                    <div className="grid gap-1.5">
                      <Label>{T.handPaymentDate}</Label>
                      <DateField
                        locale="fa"
                        aria-label={T.handPaymentDate}
                        value={hand.paymentDate}
                        placeholder={T.handPaymentDatePlaceholder}
                        onChange={(v) => setHandField("paymentDate", v)}
                      />
                    </div>
                    <div className="grid gap-1.5">
                      <Label>{T.handAmount}</Label>
                      <MoneyField
                        aria-label={T.handAmount}
                        value={hand.amount}
                        currency={contract.currency}
                        onChange={(v) => setHandField("amount", v)}
                      />
                    </div>
                    <div className="grid gap-1.5">
                      <Label>{T.handMethod}</Label>
                      <Select dir="rtl" value={hand.method} onValueChange={(v) => setHandField("method", v)}>
                        <SelectTrigger aria-label={T.handMethod}>
                          <SelectValue />
                        </SelectTrigger>
                        <SelectContent>
                          {RECEIPT_METHODS.map((m) => (
                            <SelectItem key={m} value={m}>
                              {m}
                            </SelectItem>
                          ))}
                        </SelectContent>
                      </Select>
                    </div>
                  </div>
                  <div className="grid gap-1.5">
                    <Label>{T.handNote}</Label>
                    <Input
                      aria-label={T.handNote}
                      value={hand.note}
                      placeholder={T.handNotePlaceholder}
                      onChange={(e) => setHandField("note", e.target.value)}
                    />
                  </div>
                  <p className="text-xs text-muted-foreground">{T.handHint}</p>
                  <Button className="w-fit" disabled={busy !== null && busy !== "hand"} busy={busy === "hand"} onClick={postHand}>
                    {busy === "hand" ? T.handPosting : T.handPost}
                  </Button>
                </div>
              )}
            </section>

            <section className="grid gap-2">
              <h3 className="font-semibold">{T.listTitle}</h3>
              <Table data-testid="rental-receipts">
                <TableHeader>
                  <TableRow>
                    <TableHead>{T.listPeriod}</TableHead>
                    <TableHead>{T.listAmount}</TableHead>
                    <TableHead>{T.listPaymentDate}</TableHead>
                    <TableHead>{T.listMethod}</TableHead>
                    {onPrint && <TableHead>{T.listPrint}</TableHead>}
                    <TableHead>{T.listDelete}</TableHead>
                  </TableRow>
                </TableHeader>
                <TableBody>
                  {receipts.length === 0 ? (
                    <TableRow>
                      <TableCell colSpan={onPrint ? 6 : 5} className="text-center text-muted-foreground">
                        {T.noReceipts}
                      </TableCell>
                    </TableRow>
                  ) : (
                    receipts.map((r) => (
                      <TableRow key={r.id} data-testid="rental-receipt-row">
                        <TableCell>{dateText(r.dueDate)}</TableCell>
                        <TableCell>{money(r.amount, r.currency)}</TableCell>
                        <TableCell>{dateText(r.paymentDate)}</TableCell>
                        <TableCell>{r.method || PAGE_TEXTS.dash}</TableCell>
                        {onPrint && (
                          <TableCell>
                            <Button
                              size="icon-sm"
                              variant="ghost"
                              aria-label={T.printReceipt}
                              title={T.printReceipt}
                              onClick={() => onPrint(r)}
                            >
                              <Printer aria-hidden="true" />
                            </Button>
                          </TableCell>
                        )}
                        <TableCell>
                          {confirming === r.id ? (
                            <div className="flex items-center gap-1">
                              <Button
                                size="sm"
                                variant="destructive"
                                disabled={busy !== null && busy !== r.id}
                                busy={busy === r.id}
                                onClick={() => remove(r)}
                              >
                                <Check aria-hidden="true" />
                                {T.confirmDelete}
                              </Button>
                              <Button
                                size="icon-sm"
                                variant="ghost"
                                aria-label={T.cancelDelete}
                                disabled={busy === r.id}
                                onClick={() => setConfirming(null)}
                              >
                                <X aria-hidden="true" />
                              </Button>
                            </div>
                          ) : (
                            <Button
                              size="icon-sm"
                              variant="ghost"
                              className="text-destructive"
                              aria-label={T.deleteReceipt}
                              disabled={busy !== null}
                              onClick={() => setConfirming(r.id)}
                            >
                              <Trash2 aria-hidden="true" />
                            </Button>
                          )}
                        </TableCell>
                      </TableRow>
                    ))
                  )}
                </TableBody>
              </Table>
            </section>
          </div>
        )}
      </DialogContent>
    </Dialog>
  );
}
