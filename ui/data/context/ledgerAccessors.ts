// The ledger accessors: balances and rows of one party, and the hand-made row writes, which
// announce the change when they succeed. None of them logs.
import {
  adjustCustomerBalance,
  adjustSupplierBalance,
  deleteLedgerEntry,
  getCustomerBalances,
  getCustomerLedger,
  getCustomerLedgerPage,
  getSupplierBalances,
  getSupplierLedger,
  getSupplierLedgerPage,
  updateLedgerEntry,
  type AdjustResult,
  type Balances,
  type LedgerEntry,
  type LedgerEntryChanges,
  type LedgerPage,
  type LedgerPageQuery,
  type LedgerResult,
  type LedgerSide,
} from "../ledger";
import { announceDataUpdated } from "./events";
import { guarded } from "./guard";

type WriteAnswer<R> = R | { success: false };

function ledgerWrite<A extends unknown[], R extends { success: boolean }>(write: (...args: A) => Promise<R>) {
  return (...args: A): Promise<WriteAnswer<R>> =>
    guarded(
      null,
      () => ({ success: false as const }),
      async () => {
        const answer = await write(...args);
        if (answer.success) announceDataUpdated();
        return answer;
      },
    );
}

const noBalances = (): Balances => ({});
const noRows = (): LedgerEntry[] => [];
const noPage = (): LedgerPage => ({ rows: [], totalCount: 0, currencies: [] });

export function createLedgerAccessors() {
  return {
    fetchCustomerBalances: (customerId: string): Promise<Balances> => guarded(null, noBalances, () => getCustomerBalances(customerId)),
    fetchSupplierBalances: (supplierId: string): Promise<Balances> => guarded(null, noBalances, () => getSupplierBalances(supplierId)),
    fetchCustomerLedger: (customerId: string): Promise<LedgerEntry[]> => guarded(null, noRows, () => getCustomerLedger(customerId)),
    fetchSupplierLedger: (supplierId: string): Promise<LedgerEntry[]> => guarded(null, noRows, () => getSupplierLedger(supplierId)),
    fetchPartyLedgerPage: (side: LedgerSide, partyId: string, query: LedgerPageQuery): Promise<LedgerPage> =>
      guarded(null, noPage, () => (side === "customer" ? getCustomerLedgerPage(partyId, query) : getSupplierLedgerPage(partyId, query))),
    handleAdjustCustomerBalance: ledgerWrite<Parameters<typeof adjustCustomerBalance>, AdjustResult>(adjustCustomerBalance),
    handleAdjustSupplierBalance: ledgerWrite<Parameters<typeof adjustSupplierBalance>, AdjustResult>(adjustSupplierBalance),
    handleDeleteLedgerEntry: ledgerWrite((id: string, side: LedgerSide | string): Promise<LedgerResult> => deleteLedgerEntry(id, side)),
    handleUpdateLedgerEntry: ledgerWrite(
      (id: string, side: LedgerSide | string, changes: LedgerEntryChanges): Promise<LedgerResult> => updateLedgerEntry(id, side, changes),
    ),
  };
}

export type LedgerAccessors = ReturnType<typeof createLedgerAccessors>;
