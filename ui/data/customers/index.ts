// Customer storage, and the party record, search and duplicate rules that suppliers share.
export { DEFAULT_PARTY_TYPE, PARTY_TYPES, type PartyType } from "./partyTypes";
export type { Page, Party, PartyInput, PartyRow, PartyTable } from "./types";
export { flattenParty, parsePartyData, partyFields, partyRowValues, PARTY_COLUMNS, readParty } from "./partyRecord";
export {
  duplicateKeyCondition,
  nationalCodeCondition,
  partyNameAndPhoneCondition,
  partySearchCondition,
  phoneMatchCondition,
  type SqlCondition,
} from "./partySearch";
export { sqlIdsByKey, type KeyColumn } from "./phoneKeySql";
export { findPartyDuplicate, type PartyDuplicate } from "./partyDuplicate";
export {
  findCustomerDuplicate,
  findCustomerDuplicateWith,
  findCustomerInDb,
  findCustomerInDbWith,
  getCustomerById,
  getCustomerByIdWith,
  getCustomers,
  getCustomersPaginated,
  getCustomersPaginatedWith,
  getCustomersTotal,
  getCustomersTotalWith,
  getCustomersWith,
} from "./customerReads";
export { addCustomer, addCustomerWith, updateCustomer, updateCustomerWith } from "./customerWrites";
export { deleteCustomer, deleteCustomersBatch, deleteCustomersBatchWith, deleteCustomerWith } from "./customerDelete";
