// "/dashboard/purchases/suppliers/statement?supplierId=": a supplier's statement for a period
// on A4, laid out by the measured pagination and printed or saved as PDF from its page boxes.
import { useSuppliers } from "../data/context";
import { DEFAULT_PARTY_TYPE, type Party } from "../data/customers";
import { SUPPLIER_STATEMENT_LAYOUT, supplierStatementCacheKey } from "../documents/pagination";
import { SupplierQuickSearch } from "../documents/parties/SupplierQuickSearch";
import { PartyStatementPage, type StatementPartyKind } from "../documents/statement/PartyStatementPage";
import { SUPPLIER_STATEMENT_WORDING } from "../documents/statement/wording";
import { readSupplierPeriodBalances, readSupplierStatement } from "./statement/supplierStatement";
import { SUPPLIER_STATEMENT_TEXTS } from "./statement/texts";
import { supplierAddress } from "./suppliers/supplierAddresses";

const useSupplierById = () => useSuppliers().getSupplierById;
const supplierType = (party: Party): string =>
  typeof party.type === "string" && party.type.trim() !== "" ? party.type : DEFAULT_PARTY_TYPE;

const SUPPLIER_STATEMENT: StatementPartyKind = {
  testId: "supplier-statement",
  partyTestId: "statement-supplier",
  idParam: "supplierId",
  texts: SUPPLIER_STATEMENT_TEXTS,
  wording: SUPPLIER_STATEMENT_WORDING,
  layout: SUPPLIER_STATEMENT_LAYOUT,
  cacheKey: supplierStatementCacheKey,
  usePartyById: useSupplierById,
  readStatement: readSupplierStatement,
  readPeriodBalances: readSupplierPeriodBalances,
  profileAddress: supplierAddress,
  partyType: supplierType,
  QuickSearch: SupplierQuickSearch,
  failureLog: "Error generating statement:",
  logoFailureLog: "Failed to resolve assets:",
};

export function SupplierStatementPage() {
  return <PartyStatementPage kind={SUPPLIER_STATEMENT} />;
}
