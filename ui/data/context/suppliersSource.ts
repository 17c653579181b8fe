// Supplier reads for the data context. Supplier storage is a folder of its own; the context
// picks it up at build time when it is there, and a supplier search answers an empty page
// while it is not, so the header's search and the pickers keep working without suppliers.
import type { Page, Party } from "../customers";

export type GetSuppliersPaginated = (page?: number, pageSize?: number, search?: string) => Promise<Page<Party>>;

interface SupplierStorage {
  getSuppliersPaginated?: GetSuppliersPaginated;
}

const found = import.meta.glob<SupplierStorage>("../suppliers/index.ts", { eager: true });
const storage: SupplierStorage | undefined = Object.values(found)[0];

const emptyPage: GetSuppliersPaginated = async () => ({ data: [], totalCount: 0 });

export const supplierStorage: { getSuppliersPaginated: GetSuppliersPaginated } = {
  getSuppliersPaginated: storage?.getSuppliersPaginated ?? emptyPage,
};
