// The party half of the global search: one search of customers and suppliers 300 ms after
// the last change of the text, while the dialog is open; a newer text or closing drops an
// answer still on its way.
import { useEffect, useRef, useState } from "react";
import type { Party } from "../../data/customers";
import { useCustomers, useSuppliers } from "../../data/context";
import { MAX_PARTY_HITS, MIN_SEARCH_KEY_LENGTH, PARTY_SEARCH_DELAY_MS, partyQuery, searchKey } from "./searchText";

export interface PartyHits {
  customers: Party[];
  suppliers: Party[];
}

const NO_HITS: PartyHits = { customers: [], suppliers: [] };

export function usePartySearch(open: boolean, text: string): { hits: PartyHits; searching: boolean; query: string } {
  const { getCustomersPaginated } = useCustomers();
  const { getSuppliersPaginated } = useSuppliers();
  const [hits, setHits] = useState<PartyHits>(NO_HITS);
  const [searching, setSearching] = useState(false);
  const seq = useRef(0);
  const key = searchKey(text);
  const query = partyQuery(text);

  useEffect(() => {
    const mine = ++seq.current;
    setHits(NO_HITS);
    if (!open || key.length < MIN_SEARCH_KEY_LENGTH) {
      setSearching(false);
      return;
    }
    setSearching(true);
    const timer = window.setTimeout(() => {
      void Promise.all([getCustomersPaginated(1, MAX_PARTY_HITS, query), getSuppliersPaginated(1, MAX_PARTY_HITS, query)])
        .then(([customers, suppliers]) => {
          if (mine !== seq.current) return;
          setHits({ customers: customers.data.slice(0, MAX_PARTY_HITS), suppliers: suppliers.data.slice(0, MAX_PARTY_HITS) });
        })
        .catch(() => {
          if (mine === seq.current) setHits(NO_HITS);
        })
        .finally(() => {
          if (mine === seq.current) setSearching(false);
        });
    }, PARTY_SEARCH_DELAY_MS);
    return () => {
      window.clearTimeout(timer);
      // Any answer of this text that is still on its way is dropped.
      seq.current++;
    };
    // The key decides whether to search; the query (trimmed text) is what is sent.
  }, [open, key, query, getCustomersPaginated, getSuppliersPaginated]);

  return { hits, searching, query };
}
