// One party of a profile page, read again after every write; an answer for another id or an
// older read is dropped. Read from the data layer itself, so a failed read is told apart from
// an unknown party.
import { useEffect, useState } from "react";
import { DATA_UPDATED_EVENT } from "../../data/context";
import type { Party } from "../../data/customers";

export type PartyRecordState = { kind: "loading" } | { kind: "ready"; party: Party } | { kind: "missing" } | { kind: "failed" };

export function usePartyRecord(id: string | null, read: (id: string) => Promise<Party | null | undefined>): PartyRecordState {
  const [state, setState] = useState<PartyRecordState>(id ? { kind: "loading" } : { kind: "missing" });

  useEffect(() => {
    if (!id) {
      setState({ kind: "missing" });
      return;
    }
    let latest = 0;
    let gone = false;
    setState({ kind: "loading" });
    const load = () => {
      const ticket = ++latest;
      read(id).then(
        (party) => {
          if (gone || ticket !== latest) return;
          setState(party ? { kind: "ready", party } : { kind: "missing" });
        },
        (error: unknown) => {
          console.error("Error fetching party:", error);
          if (!gone && ticket === latest) setState({ kind: "failed" });
        },
      );
    };
    load();
    window.addEventListener(DATA_UPDATED_EVENT, load);
    return () => {
      gone = true;
      window.removeEventListener(DATA_UPDATED_EVENT, load);
    };
  }, [id, read]);

  return state;
}
