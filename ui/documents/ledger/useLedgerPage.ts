// Reads the party's balances and one ledger page, again on every "data-updated"; an answer to
// an older request (another page, tab or party) is dropped.
import { useEffect, useRef, useState } from "react";
import { DATA_UPDATED_EVENT, useLedger } from "../../data/context";
import type { Balances, LedgerPage } from "../../data/ledger";
import type { LedgerParty } from "./texts";

export const LEDGER_VIEW_PAGE_SIZE = 50;

export interface LedgerViewData {
  balances: Balances;
  page: LedgerPage | null;
  /** The page number `page` answers: the one asked for may be newer while it loads. */
  pageNumber: number;
}

export function useLedgerPage(party: LedgerParty, partyId: string, pageNumber: number, currency: string | null): LedgerViewData {
  const ledger = useLedger();
  const [data, setData] = useState<LedgerViewData>({ balances: {}, page: null, pageNumber: 1 });
  const [version, setVersion] = useState(0);
  const request = useRef(0);

  useEffect(() => {
    const reload = () => setVersion((v) => v + 1);
    window.addEventListener(DATA_UPDATED_EVENT, reload);
    return () => window.removeEventListener(DATA_UPDATED_EVENT, reload);
  }, []);

  // biome-ignore lint/correctness/useExhaustiveDependencies: `version` asks for a reload
  useEffect(() => {
    const mine = ++request.current;
    const balances = party === "customer" ? ledger.fetchCustomerBalances(partyId) : ledger.fetchSupplierBalances(partyId);
    const page = ledger.fetchPartyLedgerPage(party, partyId, { page: pageNumber, pageSize: LEDGER_VIEW_PAGE_SIZE, currency });
    void Promise.all([balances, page]).then(([b, p]) => {
      if (mine === request.current) setData({ balances: b, page: p, pageNumber });
    });
  }, [ledger, party, partyId, pageNumber, currency, version]);

  return data;
}
