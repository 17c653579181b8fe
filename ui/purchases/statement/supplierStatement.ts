// The supplier statement's reads: the purchases of the period under the statement's document
// fields, and the balances at the period's edges.
import { getSupplierPeriodBalances } from "../../data/ledger";
import type { Purchase } from "../../data/purchases";
import { getSupplierStatement } from "../../data/statement";
import type { StatementAnswer } from "../../documents/statement/PartyStatementPage";
import type { StatementInvoice } from "../../documents/statement/statementRules";

/** A purchase as a statement document: its number under the document's number field. */
export function purchaseAsStatementDocument(purchase: Purchase): StatementInvoice {
  return { ...purchase, invoiceNumber: purchase.purchaseNumber, isInstallment: false };
}

export async function readSupplierStatement(supplierId: string, from: string, to: string): Promise<StatementAnswer> {
  const statement = await getSupplierStatement(supplierId, from, to);
  return {
    invoices: statement.purchases.map(purchaseAsStatementDocument),
    summaryByCurrency: statement.summaryByCurrency,
    manualAdjustments: statement.manualAdjustments,
  };
}

export const readSupplierPeriodBalances = getSupplierPeriodBalances;
