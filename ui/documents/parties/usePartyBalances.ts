// A chosen party's balances per currency, read again when the party or the currency changes;
// an answer for an earlier party is dropped.
import { useEffect, useRef, useState } from "react";

export type PartyBalances = Record<string, number>;

export function usePartyBalances(
  read: (id: string) => Promise<Readonly<Record<string, number>>>,
  partyId: string | null | undefined,
  currency: string,
  failureLog: string,
  report?: (balances: PartyBalances) => void,
): PartyBalances {
  const [balances, setBalances] = useState<PartyBalances>({});
  const reportRef = useRef(report);
  reportRef.current = report;
  const readRef = useRef(read);
  readRef.current = read;
  const seq = useRef(0);

  useEffect(() => {
    const mine = ++seq.current;
    if (!partyId) {
      setBalances({});
      reportRef.current?.({});
      return;
    }
    if (!currency) return;
    readRef
      .current(partyId)
      .then((answer) => {
        if (mine !== seq.current) return;
        const copy: PartyBalances = { ...answer };
        setBalances(copy);
        reportRef.current?.(copy);
      })
      .catch((err: unknown) => console.error(failureLog, err));
  }, [partyId, currency, failureLog]);

  return balances;
}
