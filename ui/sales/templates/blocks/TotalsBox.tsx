// The totals as label and value lines, the last one emphasised.
import type { CSSProperties } from "react";
import { formatCurrency, formatNumber } from "../../../data/format";
import type { TotalsRow } from "../invoiceFigures";
import type { ResolvedTemplateProps } from "../resolveTemplateProps";
import { CurrencySymbol } from "./CurrencySymbol";

export function totalsValue(r: ResolvedTemplateProps, row: TotalsRow): string {
  if (row.isQuantity) return formatNumber(row.value);
  return `${row.negative ? "-" : ""}${formatCurrency(row.value, r.invoiceData.currency, false)}`;
}

export function TotalsBox({
  r,
  rows,
  heading,
  style,
  lastStyle,
}: {
  r: ResolvedTemplateProps;
  rows: readonly TotalsRow[];
  heading?: string;
  style?: CSSProperties;
  lastStyle?: CSSProperties;
}) {
  return (
    <div data-testid="totals-box" style={{ minWidth: "45%", border: "1px solid #000", fontSize: r.sizes.small, ...style }}>
      {heading && <div style={{ fontWeight: 700, padding: "0.5mm 2mm", borderBottom: "1px solid #9ca3af" }}>{heading}</div>}
      {rows.map((row) => (
        <div
          key={row.key}
          data-total={row.key}
          style={{
            display: "flex",
            justifyContent: "space-between",
            gap: "4mm",
            padding: "0.5mm 2mm",
            ...(row.emphasis ? { fontWeight: 700, fontSize: r.sizes.base, borderTop: "1px solid #000", ...lastStyle } : {}),
          }}
        >
          <span>{row.label}</span>
          <span>
            {totalsValue(r, row)}
            {!row.isQuantity && <CurrencySymbol show={r.options.showCurrency} symbol={r.currencySymbol} isA5={r.isA5} />}
          </span>
        </div>
      ))}
    </div>
  );
}
