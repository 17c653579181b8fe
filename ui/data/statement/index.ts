// The customer statement query, and the range and totals it shares with the supplier statement.
export { getCustomerStatement, getCustomerStatementWith, type PartyStatement, type StatementInvoice } from "./customerStatement";
export { byDateNumber, dateRange, inRange, statementTotals, type DateRange, type StatementAmounts } from "./statementTotals";
