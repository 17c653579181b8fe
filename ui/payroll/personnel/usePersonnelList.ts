// One page of the personnel file, read in SQL for the search text. An answer for an older page
// or text is dropped, so it never replaces the list of the newer one; every "data-updated"
// reads the page again.
import { useCallback, useEffect, useRef, useState } from "react";
import { DATA_UPDATED_EVENT, usePayroll } from "../../data/context";
import type { Personnel } from "../../data/payroll";

export const PERSONNEL_PAGE_SIZE = 15;

export interface PersonnelList {
  rows: Personnel[];
  total: number;
  /** Set once the first page has arrived. */
  loaded: boolean;
  reload: () => Promise<void>;
}

export function usePersonnelList(page: number, search: string): PersonnelList {
  const payroll = usePayroll();
  const [rows, setRows] = useState<Personnel[]>([]);
  const [total, setTotal] = useState(0);
  const [loaded, setLoaded] = useState(false);
  const generation = useRef(0);

  const reload = useCallback(async () => {
    const mine = ++generation.current;
    const answer = await payroll.getPersonnelPaginated(page, PERSONNEL_PAGE_SIZE, search);
    if (mine !== generation.current) return;
    setRows(answer.data);
    setTotal(answer.totalCount);
    setLoaded(true);
  }, [payroll, page, search]);

  useEffect(() => {
    void reload();
  }, [reload]);

  useEffect(() => {
    const onUpdate = () => void reload();
    window.addEventListener(DATA_UPDATED_EVENT, onUpdate);
    return () => window.removeEventListener(DATA_UPDATED_EVENT, onUpdate);
  }, [reload]);

  return { rows, total, loaded, reload };
}
