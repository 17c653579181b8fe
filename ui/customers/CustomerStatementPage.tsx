// "/dashboard/customers/statement?customerId=": a customer's statement for a period on A4,
// laid out by the measured pagination and printed or saved as PDF from its page boxes.
import { useCustomers } from "../data/context";
import { getCustomerPeriodBalances } from "../data/ledger";
import { getCustomerStatement } from "../data/statement";
import CustomerQuickSearch from "../documents/parties/CustomerQuickSearch";
import { CUSTOMER_STATEMENT_LAYOUT, statementCacheKey } from "../documents/pagination";
import { PartyStatementPage, type StatementPartyKind, type StatementPeriod } from "../documents/statement/PartyStatementPage";
import { CUSTOMER_STATEMENT_WORDING } from "../documents/statement/wording";
import { customerAddress, partyTypeOf } from "./directory/customerRules";
import { STATEMENT_TEXTS } from "./statement/texts";

const useCustomerById = () => useCustomers().getCustomerById;

const CUSTOMER_STATEMENT: StatementPartyKind = {
  testId: "customer-statement",
  partyTestId: "statement-customer",
  idParam: "customerId",
  texts: STATEMENT_TEXTS,
  wording: CUSTOMER_STATEMENT_WORDING,
  layout: CUSTOMER_STATEMENT_LAYOUT,
  cacheKey: statementCacheKey,
  usePartyById: useCustomerById,
  readStatement: getCustomerStatement,
  readPeriodBalances: getCustomerPeriodBalances,
  profileAddress: customerAddress,
  partyType: partyTypeOf,
  QuickSearch: CustomerQuickSearch,
  failureLog: "Error fetching the customer statement:",
};

export interface CustomerStatementPageProps {
  /** The period the page opens with; the route opens it empty. */
  initialPeriod?: StatementPeriod;
}

export function CustomerStatementPage({ initialPeriod }: CustomerStatementPageProps = {}) {
  return <PartyStatementPage kind={CUSTOMER_STATEMENT} initialPeriod={initialPeriod} />;
}
