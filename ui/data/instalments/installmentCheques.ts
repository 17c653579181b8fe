// Cheques placed on instalments: on one, shared by a group, collected or not, removed; and the
// re-run of the bookkeeping. Each reads the sale, changes it in memory and ends in the
// bookkeeping, all in one transaction.
import type { Db } from "../db/connection";
import { getDb } from "../db/sharedConnection";
import { readAmount } from "../format/amounts";
import { text } from "../invoices/invoiceDocument";
import { atomically } from "../db/atomic";
import { CHEQUE_TRANSFERRED, installmentsHoldTransferredCheque } from "../cheques/transferGuard";
import { applyInstallmentChequesWith } from "./bookkeeping";
import {
  chequeGroupOf,
  coveredByPaid,
  findInstallment,
  readInstallmentSale,
  settledByOtherPayment,
  type InstallmentSale,
} from "./installmentSale";
import type { Installment, InstallmentChequeInput, InstallmentGroupChequeInput, InstallmentSaleAnswer } from "./types";

/** Sets the collected state of a cheque-holding instalment and its paid date: collected, the
 * given date, else the cheque's due date, else the old paid date; not collected, no paid date
 * and no completing payment (unless another payment of the sale completed it). */
function setCollected(sale: InstallmentSale, i: Installment, collected: boolean, date: string | null | undefined): void {
  i.isSubmitted = collected;
  if (collected) {
    i.paidDate = text(date) || text(i.cheque?.dueDate) || text(i.paidDate) || null;
  } else if (!settledByOtherPayment(sale, i)) {
    i.paidDate = null;
    i.paymentId = null;
  }
}

async function withSale(
  db: Db,
  invoiceId: string,
  change: (sale: InstallmentSale, tx: Db) => Promise<InstallmentSaleAnswer | { error: typeof CHEQUE_TRANSFERRED } | null | "apply">,
) {
  return atomically(db, async (tx) => {
    const sale = await readInstallmentSale(tx, invoiceId);
    if (!sale) return null;
    const outcome = await change(sale, tx);
    if (outcome !== "apply") return outcome;
    return applyInstallmentChequesWith(tx, sale);
  });
}

export async function setInstallmentChequeWith(
  db: Db,
  invoiceId: string,
  installmentId: string,
  draft: InstallmentChequeInput,
): Promise<InstallmentSaleAnswer | null> {
  const answer = await withSale(db, invoiceId, async (sale) => {
    const i = findInstallment(sale, installmentId);
    if (!i) return null;
    if (i.isCheque !== true) i.paidAmountBeforeCheque = readAmount(i.paidAmount);
    i.isCheque = true;
    i.cheque = { ...emptyCheque(), ...(draft?.cheque ?? {}) };
    setCollected(sale, i, draft?.isSubmitted === true, draft?.date);
    return "apply";
  });
  return answer as InstallmentSaleAnswer | null;
}

const emptyCheque = () => ({ payerName: "", payeeName: "", bankName: "", number: "", dueDate: "", image: "" });

/** Places a cheque on one instalment (or changes it); the document, or null. */
export async function setInstallmentCheque(
  invoiceId: string,
  installmentId: string,
  draft: InstallmentChequeInput,
): Promise<InstallmentSaleAnswer | null> {
  return setInstallmentChequeWith(await getDb(), invoiceId, installmentId, draft);
}

export async function setInstallmentGroupChequeWith(
  db: Db,
  invoiceId: string,
  installmentIds: readonly string[],
  draft: InstallmentGroupChequeInput,
): Promise<InstallmentSaleAnswer | null> {
  const answer = await withSale(db, invoiceId, async (sale) => {
    const given = text(draft?.chequeGroupId);
    const groupId = given || `grp_${crypto.randomUUID().slice(0, 8)}`;
    const wanted = new Set(installmentIds ?? []);
    const chequeAmount = readAmount(draft?.chequeAmount);
    let took = 0;
    for (const i of sale.installments) {
      if (!wanted.has(text(i.id))) continue;
      const inGroup = given !== "" && text(i.chequeGroupId) === given;
      if (!inGroup && (i.isCheque === true || i.isPaid === true)) continue;
      if (i.isCheque !== true) i.paidAmountBeforeCheque = readAmount(i.paidAmount);
      i.isCheque = true;
      i.chequeGroupId = groupId;
      i.cheque = { ...emptyCheque(), ...(draft?.cheque ?? {}), ...(chequeAmount > 0 ? { amount: chequeAmount } : {}) };
      setCollected(sale, i, draft?.isSubmitted === true, draft?.date);
      took += 1;
    }
    return took === 0 ? null : "apply";
  });
  return answer as InstallmentSaleAnswer | null;
}

/** Places one cheque on several instalments; null (nothing written) when none took it. */
export async function setInstallmentGroupCheque(
  invoiceId: string,
  installmentIds: readonly string[],
  draft: InstallmentGroupChequeInput,
): Promise<InstallmentSaleAnswer | null> {
  return setInstallmentGroupChequeWith(await getDb(), invoiceId, installmentIds, draft);
}

export async function toggleInstallmentChequeCollectedWith(
  db: Db,
  invoiceId: string,
  installmentId: string,
  collected: boolean,
  date?: string | null,
): Promise<InstallmentSaleAnswer | null> {
  const answer = await withSale(db, invoiceId, async (sale) => {
    const i = findInstallment(sale, installmentId);
    if (!i) return null;
    // A group is always collected or un-collected as a whole.
    for (const member of chequeGroupOf(sale, i)) if (member.isCheque === true) setCollected(sale, member, collected === true, date);
    return "apply";
  });
  return answer as InstallmentSaleAnswer | null;
}

export async function toggleInstallmentChequeCollected(
  invoiceId: string,
  installmentId: string,
  collected: boolean,
  date?: string | null,
): Promise<InstallmentSaleAnswer | null> {
  return toggleInstallmentChequeCollectedWith(await getDb(), invoiceId, installmentId, collected, date);
}

/** Takes the cheque off the instalments, back to what was paid on them before it. */
function clearCheque(sale: InstallmentSale, i: Installment): void {
  const settled = settledByOtherPayment(sale, i);
  const before = readAmount(i.paidAmountBeforeCheque);
  delete i.isCheque;
  delete i.isSubmitted;
  delete i.cheque;
  delete i.chequeGroupId;
  delete i.paidAmountBeforeCheque;
  i.paidAmount = before;
  // What was paid in cash stays paid; an instalment it covers in full stays paid.
  i.isPaid = coveredByPaid(i);
  if (!settled) {
    i.paidDate = null;
    i.paymentId = null;
  }
}

async function removeWith(db: Db, invoiceId: string, installmentId: string, wholeGroup: boolean) {
  return withSale(db, invoiceId, async (sale, tx) => {
    const i = findInstallment(sale, installmentId);
    if (!i) return null;
    const affected = wholeGroup ? chequeGroupOf(sale, i) : [i];
    const groups = [...new Set(affected.map((a) => text(a.chequeGroupId)).filter((g) => g !== ""))];
    if (
      await installmentsHoldTransferredCheque(
        tx,
        invoiceId,
        affected.map((a) => text(a.id)),
        groups,
      )
    ) {
      return { error: CHEQUE_TRANSFERRED };
    }
    for (const a of affected) clearCheque(sale, a);
    return "apply";
  });
}

export type RemoveInstallmentChequeResult = InstallmentSaleAnswer | { error: typeof CHEQUE_TRANSFERRED } | null;

export async function removeInstallmentChequeWith(
  db: Db,
  invoiceId: string,
  installmentId: string,
): Promise<RemoveInstallmentChequeResult> {
  return removeWith(db, invoiceId, installmentId, false);
}

/** Takes the cheque off one instalment (a collected one loses its payment and ledger row, the
 * cash paid before it stays); refused while the cheque is transferred. */
export async function removeInstallmentCheque(invoiceId: string, installmentId: string): Promise<RemoveInstallmentChequeResult> {
  return removeInstallmentChequeWith(await getDb(), invoiceId, installmentId);
}

export async function removeInstallmentGroupChequeWith(
  db: Db,
  invoiceId: string,
  installmentId: string,
): Promise<RemoveInstallmentChequeResult> {
  return removeWith(db, invoiceId, installmentId, true);
}

/** The same for every instalment of the named instalment's group. */
export async function removeInstallmentGroupCheque(invoiceId: string, installmentId: string): Promise<RemoveInstallmentChequeResult> {
  return removeInstallmentGroupChequeWith(await getDb(), invoiceId, installmentId);
}

export async function syncInstallmentChequesWith(db: Db, invoiceId: string): Promise<InstallmentSaleAnswer | null> {
  const answer = await withSale(db, invoiceId, async () => "apply");
  return answer as InstallmentSaleAnswer | null;
}

/** Re-runs the bookkeeping on the stored sale (the sale form asks for it right after issuing). */
export async function syncInstallmentCheques(invoiceId: string): Promise<InstallmentSaleAnswer | null> {
  return syncInstallmentChequesWith(await getDb(), invoiceId);
}
