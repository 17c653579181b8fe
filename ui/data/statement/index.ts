// The customer statement query.
export { getCustomerStatement, getCustomerStatementWith, type PartyStatement, type StatementInvoice } from "./customerStatement";
export type { StatementAmounts } from "./statementTotals";
export { getSupplierStatement, getSupplierStatementWith, type SupplierStatement } from "./supplierStatement";
