// The currency's symbol after an amount, when the options ask for it.
export function CurrencySymbol({ show, symbol, isA5 }: { show: boolean | undefined; symbol: string; isA5: boolean }) {
  if (!show) return null;
  return <span style={{ fontSize: isA5 ? 8 : 10, marginInlineStart: 2 }}>{symbol}</span>;
}
