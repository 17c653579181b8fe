// Endorsing a cheque to a supplier, a person or a purchase: the target is chosen first, then
// the transfer is confirmed with what it will do, and only then sent.
import { Building2, FileText, UserRound } from "lucide-react";
import { type ReactNode, useEffect, useState } from "react";
import { toast } from "sonner";
import { transferCheque, type Cheque } from "../../data/cheques";
import { formatCurrency, formatCurrencySymbol, toPersianNumber } from "../../data/format";
import { getPurchasesBySupplierPaginated } from "../../data/purchases";
import type { Supplier } from "../../data/suppliers";
import { SupplierQuickSearch } from "../../documents/parties/SupplierQuickSearch";
import { Badge } from "../../shell/ui/Badge";
import { Button } from "../../shell/ui/Button";
import { cn } from "../../shell/ui/cn";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "../../shell/ui/Dialog";
import { Input } from "../../shell/ui/Input";
import { Label } from "../../shell/ui/Label";
import { TRANSFER_TEXTS as T } from "./texts";
import {
  consequenceLine,
  doneText,
  EMPTY_CHOICE,
  missingChoice,
  purchasesWithDebt,
  refusalText,
  targetName,
  transferTarget,
  type DebtPurchase,
  type TargetKind,
  type TransferChoice,
} from "./transferRules";
import { useSaveGuard } from "../../shell/ui/useSaveGuard";

const PURCHASES_READ = 100;

export interface ChequeTransferDialogProps {
  cheque: Cheque | null;
  open: boolean;
  onOpenChange: (open: boolean) => void;
  /** After the call, whatever it answered: the register reads itself again. */
  onDone: () => void;
}

const TARGETS: readonly { kind: TargetKind; title: string; note: string; icon: ReactNode }[] = [
  { kind: "supplier", title: T.supplier, note: T.supplierNote, icon: <Building2 aria-hidden="true" /> },
  { kind: "person", title: T.person, note: T.personNote, icon: <UserRound aria-hidden="true" /> },
  { kind: "purchase", title: T.purchase, note: T.purchaseNote, icon: <FileText aria-hidden="true" /> },
];

function Required() {
  return (
    <span className="text-destructive" aria-hidden="true">
      *
    </span>
  );
}

function useDebtPurchases(supplierId: string | null, wanted: boolean, currency: string) {
  const [state, setState] = useState<{ loading: boolean; rows: DebtPurchase[] }>({ loading: false, rows: [] });
  useEffect(() => {
    if (!supplierId || !wanted) {
      setState({ loading: false, rows: [] });
      return;
    }
    let current = true;
    setState({ loading: true, rows: [] });
    getPurchasesBySupplierPaginated(supplierId, 1, PURCHASES_READ, "", "debt", "desc", true)
      .then((page) => {
        if (current) setState({ loading: false, rows: purchasesWithDebt(page.data, currency) });
      })
      .catch((err) => {
        console.error("Error loading supplier purchases:", err);
        if (current) setState({ loading: false, rows: [] });
      });
    return () => {
      current = false;
    };
  }, [supplierId, wanted, currency]);
  return state;
}

export function ChequeTransferDialog({ cheque, open, onOpenChange, onDone }: ChequeTransferDialogProps) {
  const [choice, setChoice] = useState<TransferChoice>(EMPTY_CHOICE);
  const [supplierPhone, setSupplierPhone] = useState("");
  const [step, setStep] = useState<1 | 2>(1);
  const [busy, setBusy, claimBusy] = useSaveGuard();
  const purchases = useDebtPurchases(choice.supplier?.id ?? null, choice.kind === "purchase", cheque?.currency ?? "");

  // Every opening starts over at a supplier with nothing chosen.
  useEffect(() => {
    if (!open) return;
    setChoice(EMPTY_CHOICE);
    setSupplierPhone("");
    setStep(1);
    setBusy(false);
  }, [open, setBusy]);

  if (!cheque) return null;
  const number = toPersianNumber(cheque.number || "—");
  const amount = formatCurrency(cheque.amount, cheque.currency);
  const missing = missingChoice(choice);

  const pickSupplier = (supplier: Supplier) => {
    setChoice((c) => ({ ...c, supplier: { id: supplier.id, name: supplier.name }, purchase: null }));
    setSupplierPhone(supplier.phone ?? "");
  };

  const send = async () => {
    if (busy || missing) return;
    if (!claimBusy()) return;
    try {
      const answer = await transferCheque(cheque.id, transferTarget(choice));
      if (answer && !("error" in answer)) {
        toast.success(T.done, { description: doneText(cheque, choice.kind) });
        onOpenChange(false);
      } else if (answer && answer.error === "already_transferred") {
        toast.warning(T.alreadyTransferred);
        onOpenChange(false);
      } else {
        toast.error(refusalText(answer?.error ?? "transfer_failed"));
        setStep(1);
      }
    } catch (err) {
      console.error("Error transferring cheque:", err);
      toast.error(T.failed);
    } finally {
      setBusy(false);
      onDone();
    }
  };

  return (
    <Dialog
      open={open}
      onOpenChange={(next) => {
        if (!busy) onOpenChange(next);
      }}
    >
      <DialogContent className="max-w-xl" data-testid="cheque-transfer-dialog" data-step={step}>
        {step === 1 ? (
          <>
            <DialogHeader>
              <DialogTitle>{T.title(number)}</DialogTitle>
              <DialogDescription>{T.description}</DialogDescription>
            </DialogHeader>
            <div className="flex flex-wrap gap-1.5">
              <Badge variant="secondary">{amount}</Badge>
              {cheque.bankName && <Badge variant="outline">{cheque.bankName}</Badge>}
              {cheque.dueDate && <Badge variant="outline">{T.due(toPersianNumber(cheque.dueDate))}</Badge>}
              {cheque.partyName && <Badge variant="outline">{T.from(cheque.partyName)}</Badge>}
            </div>
            <div className="grid grid-cols-3 gap-2" role="radiogroup" aria-label={T.action}>
              {TARGETS.map((target) => (
                <button
                  key={target.kind}
                  type="button"
                  role="radio"
                  aria-checked={choice.kind === target.kind}
                  data-testid={`transfer-target-${target.kind}`}
                  onClick={() => setChoice((c) => ({ ...c, kind: target.kind, purchase: null }))}
                  className={cn(
                    "grid justify-items-center gap-1 rounded-lg border p-3 text-center text-sm transition-colors [&_svg]:size-5",
                    choice.kind === target.kind ? "border-primary bg-primary/10 text-primary" : "hover:bg-muted",
                  )}
                >
                  {target.icon}
                  <span className="font-semibold">{target.title}</span>
                  <span className="text-xs text-muted-foreground">{target.note}</span>
                </button>
              ))}
            </div>

            {choice.kind === "person" ? (
              <div className="grid gap-1.5">
                <Label htmlFor="transfer-person">
                  {T.personName} <Required />
                </Label>
                <Input
                  id="transfer-person"
                  placeholder={T.personHint}
                  value={choice.personName}
                  onChange={(event) => setChoice((c) => ({ ...c, personName: event.target.value }))}
                />
              </div>
            ) : (
              <div className="grid gap-1.5">
                <Label>
                  {T.supplierLabel} <Required />
                </Label>
                <SupplierQuickSearch onSelect={pickSupplier} />
                {choice.supplier && (
                  <p className="text-sm" data-testid="transfer-chosen-supplier">
                    <span className="text-muted-foreground">{T.chosen}</span> <strong>{choice.supplier.name}</strong>
                    {supplierPhone && <span className="text-muted-foreground"> — {toPersianNumber(supplierPhone)}</span>}
                  </p>
                )}
              </div>
            )}

            {choice.kind === "purchase" && choice.supplier && (
              <div className="grid gap-1.5">
                <Label>
                  {T.purchases} <Required />
                </Label>
                {purchases.loading ? (
                  <p className="text-sm text-muted-foreground">{T.loadingPurchases}</p>
                ) : purchases.rows.length === 0 ? (
                  <p className="text-sm text-muted-foreground" data-testid="transfer-no-purchases">
                    {T.noPurchases(formatCurrencySymbol(cheque.currency))}
                  </p>
                ) : (
                  <div className="grid max-h-48 gap-1 overflow-auto" role="radiogroup" aria-label={T.purchases}>
                    {purchases.rows.map((p) => (
                      <button
                        key={p.id}
                        type="button"
                        role="radio"
                        aria-checked={choice.purchase?.id === p.id}
                        data-testid="transfer-purchase"
                        onClick={() => setChoice((c) => ({ ...c, purchase: { id: p.id, number: p.number } }))}
                        className={cn(
                          "flex items-center justify-between rounded-md border px-3 py-2 text-sm",
                          choice.purchase?.id === p.id ? "border-primary bg-primary/10" : "hover:bg-muted",
                        )}
                      >
                        <span>{T.purchaseItem(toPersianNumber(p.number))}</span>
                        <span className="text-muted-foreground">{T.debt(formatCurrency(p.debt, cheque.currency))}</span>
                      </button>
                    ))}
                  </div>
                )}
                <p className="text-xs text-muted-foreground">{T.purchaseSettles}</p>
              </div>
            )}

            {!missing && (
              <p className="rounded-md bg-muted/60 p-2 text-sm" data-testid="transfer-consequence">
                {consequenceLine(cheque, choice)}
              </p>
            )}
            <DialogFooter className="items-center gap-2">
              {missing && (
                <span className="me-auto text-xs text-muted-foreground" data-testid="transfer-missing">
                  {missing}
                </span>
              )}
              <Button type="button" variant="outline" onClick={() => onOpenChange(false)}>
                {T.cancel}
              </Button>
              <Button type="button" disabled={missing !== null} onClick={() => setStep(2)} data-testid="transfer-next">
                {T.next}
              </Button>
            </DialogFooter>
          </>
        ) : (
          <>
            <DialogHeader>
              <DialogTitle>{T.confirmTitle}</DialogTitle>
              <DialogDescription>{T.confirmText(number, amount, targetName(choice))}</DialogDescription>
            </DialogHeader>
            {choice.kind === "purchase" && choice.purchase && (
              <p className="text-sm">{T.confirmPurchase(toPersianNumber(choice.purchase.number))}</p>
            )}
            <p className="rounded-md bg-muted/60 p-2 text-sm" data-testid="transfer-consequence">
              {consequenceLine(cheque, choice)}
            </p>
            <DialogFooter className="gap-2">
              <Button type="button" variant="outline" disabled={busy} onClick={() => setStep(1)}>
                {T.back}
              </Button>
              <Button type="button" busy={busy} disabled={busy} onClick={() => void send()} data-testid="transfer-confirm">
                {busy ? T.running : T.confirm}
              </Button>
            </DialogFooter>
          </>
        )}
      </DialogContent>
    </Dialog>
  );
}
