// The customer accessors of the data context: duplicate refusal, change announcement and the
// failure values screens rely on.
import { getDb } from "../db/sharedConnection";
import {
  deleteCustomer as deleteStoredCustomer,
  deleteCustomersBatch,
  getCustomerById as readCustomerById,
  getCustomers,
  getCustomersPaginated as readCustomersPage,
  getCustomersTotal as readCustomersTotal,
  type Page,
  type Party,
  type PartyInput,
} from "../customers";
import {
  addCustomerUnlessDuplicateWith,
  updateCustomerUnlessDuplicateWith,
  type AddCustomerAnswer,
  type UpdateCustomerAnswer,
} from "./customerSave";
import { ensureCustomerWith, type DocumentParty } from "./ensureCustomer";
import { announceDataUpdated } from "./events";
import { emptyPage, guarded, isRefusal } from "./guard";

const failed = () => ({ status: "error" as const });

export function createCustomerAccessors() {
  return {
    async addCustomer(record: PartyInput): Promise<AddCustomerAnswer | { status: "error" }> {
      return guarded("Error adding customer:", failed, async () => {
        const answer = await addCustomerUnlessDuplicateWith(await getDb(), record);
        if (answer.status === "created") announceDataUpdated();
        return answer;
      });
    },

    /** "not_found" (nothing written, no event) when the customer is gone. */
    async updateCustomer(id: string, record: PartyInput): Promise<UpdateCustomerAnswer | { status: "error" }> {
      return guarded("Error updating customer:", failed, async () => {
        const answer = await updateCustomerUnlessDuplicateWith(await getDb(), id, record);
        if (answer.status === "updated") announceDataUpdated();
        return answer;
      });
    },

    /** True; the refusal while a sale of the customer holds a cheque passed on to someone
     * else (nothing deleted); false on a failure. */
    async deleteCustomer(id: string): Promise<true | { error: "cheque_transferred" } | false> {
      return guarded(
        "Error deleting customer:",
        () => false as const,
        async () => {
          const answer = await deleteStoredCustomer(id);
          if (isRefusal(answer)) return answer;
          announceDataUpdated();
          return true as const;
        },
      );
    },

    async deleteCustomerBatch(ids: readonly string[]): Promise<true | { error: "cheque_transferred" } | false> {
      return guarded(
        "Error deleting customer:",
        () => false as const,
        async () => {
          const answer = await deleteCustomersBatch(ids);
          if (isRefusal(answer)) return answer;
          announceDataUpdated();
          return true as const;
        },
      );
    },

    /** The data-layer read itself: its failures reach the caller. */
    getCustomers,

    async getCustomersPaginated(page = 1, pageSize = 15, search = ""): Promise<Page<Party>> {
      return guarded("Error fetching paginated customers:", emptyPage<Party>, () => readCustomersPage(page, pageSize, search));
    },

    async getCustomersTotal(): Promise<number> {
      return guarded("Error fetching total customers:", () => 0, readCustomersTotal);
    },

    async getCustomerById(id: string): Promise<Party | null> {
      return guarded(
        null,
        () => null,
        () => readCustomerById(id),
      );
    },

    /** The id of the party a document names (updated, found or added), or null. */
    async ensureCustomer(party: DocumentParty | null | undefined): Promise<string | null> {
      return guarded(
        "Error ensuring customer:",
        () => null,
        async () => {
          const db = await getDb();
          const ensured = await db.transaction((tx) => ensureCustomerWith(tx, party));
          if (ensured?.wrote) announceDataUpdated();
          return ensured?.id ?? null;
        },
      );
    },
  };
}

export type CustomerAccessors = ReturnType<typeof createCustomerAccessors>;
