// The supplier accessors: the customer accessors' twins over supplier storage, with the bank
// fields and the supplier's own log texts.
import type { Page } from "../customers";
import {
  addSupplierUnlessDuplicate,
  deleteSupplier as deleteStoredSupplier,
  deleteSuppliersBatch,
  ensureSupplier as ensureStoredSupplier,
  getSupplierById as readSupplierById,
  getSuppliers as readSuppliers,
  getSuppliersPaginated as readSuppliersPage,
  getSuppliersTotal as readSuppliersTotal,
  updateSupplierUnlessDuplicate,
  type AddSupplierResult,
  type DeleteSupplierResult,
  type Supplier,
  type SupplierInput,
  type UpdateSupplierResult,
} from "../suppliers";
import { announceDataUpdated } from "./events";
import { emptyPage, guarded } from "./guard";

const failed = () => ({ status: "error" as const });

export function createSupplierAccessors() {
  return {
    async addSupplier(record: SupplierInput): Promise<AddSupplierResult | { status: "error" }> {
      return guarded("Error adding supplier:", failed, async () => {
        const answer = await addSupplierUnlessDuplicate(record);
        if (answer.status === "created") announceDataUpdated();
        return answer;
      });
    },

    /** "not_found" (nothing written, no event) when the supplier is gone. */
    async updateSupplier(id: string, record: SupplierInput): Promise<UpdateSupplierResult | { status: "not_found" } | { status: "error" }> {
      return guarded("Error updating supplier:", failed, async () => {
        const answer = await updateSupplierUnlessDuplicate(id, record);
        if (!answer) return { status: "not_found" as const };
        if (answer.status === "updated") announceDataUpdated();
        return answer;
      });
    },

    /** True; the data layer's refusal (a transferred cheque stands on the supplier) as it is,
     * with nothing deleted and no event; false on a failure. */
    async deleteSupplier(id: string): Promise<DeleteSupplierResult | false> {
      return guarded(
        "Error deleting supplier:",
        () => false as const,
        async () => {
          const answer = await deleteStoredSupplier(id);
          if (answer === true) announceDataUpdated();
          return answer;
        },
      );
    },

    async deleteSupplierBatch(ids: readonly string[]): Promise<DeleteSupplierResult | false> {
      return guarded(
        "Error deleting suppliers:",
        () => false as const,
        async () => {
          const answer = await deleteSuppliersBatch(ids);
          if (answer === true) announceDataUpdated();
          return answer;
        },
      );
    },

    async getSuppliers(search = "", limit = 1000): Promise<Supplier[]> {
      return guarded(
        "Error fetching suppliers:",
        (): Supplier[] => [],
        () => readSuppliers(search, limit),
      );
    },

    async getSuppliersPaginated(page = 1, pageSize = 15, search = ""): Promise<Page<Supplier>> {
      return guarded("Error fetching paginated suppliers:", emptyPage<Supplier>, () => readSuppliersPage(page, pageSize, search));
    },

    async getSuppliersTotal(): Promise<number> {
      return guarded("Error fetching total suppliers:", () => 0, readSuppliersTotal);
    },

    async getSupplierById(id: string): Promise<Supplier | null> {
      return guarded(
        null,
        () => null,
        () => readSupplierById(id),
      );
    },

    /** The id of the supplier a purchase names (updated, found or added), or null. */
    async ensureSupplier(supplier: SupplierInput | null | undefined): Promise<string | null> {
      return guarded(
        "Error ensuring supplier:",
        () => null,
        async () => {
          const id = await ensureStoredSupplier(supplier);
          if (id !== null) announceDataUpdated();
          return id;
        },
      );
    },
  };
}

export type SupplierAccessors = ReturnType<typeof createSupplierAccessors>;
