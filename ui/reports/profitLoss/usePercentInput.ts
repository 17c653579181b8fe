// The fallback-percent field: what is typed, and the percent applied 350 ms after the last
// change, read as a number (0 when not one) and kept between 0 and 100.
import { useEffect, useState } from "react";
import { DEFAULT_FALLBACK_PROFIT_PERCENT, fallbackPercentOf } from "../../data/profitLoss";

export const PERCENT_SETTLE_MS = 350;

export function usePercentInput(): { input: string; setInput: (value: string) => void; applied: number; reset: () => void } {
  const [input, setInput] = useState(String(DEFAULT_FALLBACK_PROFIT_PERCENT));
  const [applied, setApplied] = useState(DEFAULT_FALLBACK_PROFIT_PERCENT);
  useEffect(() => {
    const timer = setTimeout(() => setApplied(fallbackPercentOf(input)), PERCENT_SETTLE_MS);
    return () => clearTimeout(timer);
  }, [input]);
  const reset = () => {
    setInput(String(DEFAULT_FALLBACK_PROFIT_PERCENT));
    setApplied(DEFAULT_FALLBACK_PROFIT_PERCENT);
  };
  return { input, setInput, applied, reset };
}
