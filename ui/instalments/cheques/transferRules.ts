// The transfer dialog's rules: when a chosen target is complete, what the transfer will do to
// the cheque's source and to the target, what is sent, and how its answer is told.
import { DEFAULT_CURRENCY, formatCurrency, toPersianNumber } from "../../data/format";
import type { Cheque, TransferRefusal, TransferTarget } from "../../data/cheques";
import { TRANSFER_TEXTS as T } from "./texts";

export type TargetKind = "supplier" | "person" | "purchase";

export interface TransferChoice {
  kind: TargetKind;
  supplier: { id: string; name: string } | null;
  personName: string;
  purchase: { id: string; number: string } | null;
}

export const EMPTY_CHOICE: TransferChoice = Object.freeze({ kind: "supplier", supplier: null, personName: "", purchase: null });

/** Why the choice cannot go on yet, or null when it can. */
export function missingChoice(choice: TransferChoice): string | null {
  if (choice.kind === "person") return choice.personName.trim() === "" ? T.needPerson : null;
  if (!choice.supplier) return choice.kind === "supplier" ? T.needSupplier : T.needSupplierFirst;
  if (choice.kind === "purchase" && !choice.purchase) return T.needPurchase;
  return null;
}

/** The name the transfer is made out to. */
export function targetName(choice: TransferChoice): string {
  return choice.kind === "person" ? choice.personName.trim() : (choice.supplier?.name ?? "");
}

export function transferTarget(choice: TransferChoice): TransferTarget {
  return {
    targetPartyType: choice.kind,
    targetPartyId: choice.kind === "person" ? null : (choice.supplier?.id ?? null),
    targetPartyName: targetName(choice),
    applyPurchaseId: choice.kind === "purchase" ? (choice.purchase?.id ?? null) : null,
  };
}

/** What the source of the cheque is, as the consequence line names it. */
export function sourceText(c: Pick<Cheque, "installmentId" | "sourceType" | "invoiceId" | "purchaseId">): string {
  if (c.installmentId || c.sourceType === "installment") return T.sourceInstalment;
  if (c.sourceType === "purchase") return T.sourcePurchase;
  if (c.invoiceId || c.purchaseId) return T.sourceSale;
  return T.sourceManual;
}

export function effectText(c: Pick<Cheque, "status" | "amount" | "currency">, choice: TransferChoice): string {
  if (c.status === "bounced") return T.effectBounced;
  if (choice.kind === "purchase") return T.effectPurchase(toPersianNumber(choice.purchase?.number ?? "—"));
  if (choice.kind === "supplier") return T.effectSupplier(targetName(choice), formatCurrency(c.amount, c.currency));
  return T.effectPerson(targetName(choice));
}

export function consequenceLine(c: Cheque, choice: TransferChoice): string {
  return T.consequence(sourceText(c), effectText(c, choice));
}

/** The success toast's second line. */
export function doneText(c: Pick<Cheque, "status">, kind: TargetKind): string {
  if (c.status === "bounced") return T.doneBounced;
  if (kind === "purchase") return T.donePurchase;
  if (kind === "supplier") return T.doneSupplier;
  return T.donePerson;
}

const REFUSALS: Partial<Record<TransferRefusal, string>> = {
  already_transferred: T.alreadyTransferred,
  currency_mismatch: T.currencyMismatch,
  purchase_mismatch: T.purchaseMismatch,
  no_debt: T.noDebt,
  purchase_not_found: T.purchaseNotFound,
};

export function refusalText(refusal: TransferRefusal | string): string {
  return REFUSALS[refusal as TransferRefusal] ?? T.failed;
}

export interface DebtPurchase {
  id: string;
  number: string;
  debt: number;
}

/** The supplier's purchases a cheque can settle: its currency, some debt, largest debt first. */
export function purchasesWithDebt(
  purchases: readonly { id: string; purchaseNumber: string | null; currency: string | null; calculations: { debt?: number } }[],
  currency: string,
): DebtPurchase[] {
  return purchases
    .filter((p) => (p.currency || DEFAULT_CURRENCY) === (currency || DEFAULT_CURRENCY) && (p.calculations.debt ?? 0) > 0)
    .map((p) => ({ id: p.id, number: p.purchaseNumber ?? "", debt: p.calculations.debt ?? 0 }))
    .sort((a, b) => b.debt - a.debt);
}
