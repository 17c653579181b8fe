// Supplier storage: the suppliers, their duplicate refusal, the supplier of a purchase being
// saved, the delete cascade and the supplier statement.
export type { AddSupplierResult, Supplier, SupplierDuplicate, SupplierExists, SupplierInput, UpdateSupplierResult } from "./types";
export {
  findSupplierDuplicate,
  findSupplierDuplicateWith,
  findSupplierInDb,
  findSupplierInDbWith,
  getSupplierById,
  getSupplierByIdWith,
  getSuppliers,
  getSuppliersPaginated,
  getSuppliersPaginatedWith,
  getSuppliersTotal,
  getSuppliersWith,
} from "./supplierReads";
export { addSupplier, addSupplierWith, updateSupplier, updateSupplierWith } from "./supplierWrites";
export {
  addSupplierUnlessDuplicate,
  addSupplierUnlessDuplicateWith,
  SUPPLIER_PARTY_WORD,
  supplierExistsMessage,
  updateSupplierUnlessDuplicate,
  updateSupplierUnlessDuplicateWith,
} from "./supplierSave";
export { ensureSupplier, ensureSupplierWith } from "./ensureSupplier";
export {
  deleteSupplier,
  deleteSuppliersBatch,
  deleteSuppliersBatchWith,
  deleteSupplierWith,
  type DeleteSupplierResult,
} from "./supplierDelete";
