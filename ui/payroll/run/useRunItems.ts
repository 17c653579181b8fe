// The advances and the one-off slips of the selected period and currency, read again whenever
// either changes; an answer for an older selection is dropped.
import { useCallback, useEffect, useRef, useState } from "react";
import { usePayroll } from "../../data/context";
import type { PayrollItem } from "../../data/payroll";

export interface RunItems {
  advances: PayrollItem[];
  oneOffs: PayrollItem[];
  reloadAdvances: () => Promise<void>;
  reloadOneOffs: () => Promise<void>;
}

export function useRunItems(period: string, currency: string): RunItems {
  const payroll = usePayroll();
  const [advances, setAdvances] = useState<PayrollItem[]>([]);
  const [oneOffs, setOneOffs] = useState<PayrollItem[]>([]);
  const selection = useRef("");
  const key = `${period}|${currency}`;
  selection.current = key;

  const reloadAdvances = useCallback(async () => {
    const rows = await payroll.getPayrollItems({ period, kind: "advance", currency });
    if (selection.current === key) setAdvances(rows);
  }, [payroll, period, currency, key]);

  const reloadOneOffs = useCallback(async () => {
    const rows = await payroll.getPayrollItems({ period, kinds: ["bonus", "senovatat"], currency });
    if (selection.current === key) setOneOffs(rows);
  }, [payroll, period, currency, key]);

  useEffect(() => {
    void reloadAdvances();
    void reloadOneOffs();
  }, [reloadAdvances, reloadOneOffs]);

  return { advances, oneOffs, reloadAdvances, reloadOneOffs };
}
