// What one sale brings in: its net sale (without tax and instalment interest), its interest,
// and the share of each line's own net amount that the sale keeps after its document discount.
import { readAmount, round2 } from "../format/amounts";
import { clamp, isPresent, lineDiscount, lineGross } from "./lineAmounts";
import type { DocumentLine } from "./types";
import type { SaleFacts } from "./types";

export interface SaleFigures {
  netSale: number;
  interest: number;
  /** Multiplies a line's gross less its discount into the line's revenue. */
  lineFactor: number;
}

/** Each line's gross less its own discount, in line order. */
export function lineNets(lines: readonly DocumentLine[]): number[] {
  return lines.map((line) => {
    const gross = lineGross(line);
    return gross - lineDiscount(line, gross);
  });
}

/** `nets` are the sale's `lineNets`. */
export function saleFigures(sale: SaleFacts, nets: readonly number[]): SaleFigures {
  const total = readAmount(sale.total);
  const tax = readAmount(sale.taxAmount);
  const storedInterest = isPresent(sale.totalInterest) ? Math.max(0, readAmount(sale.totalInterest)) : null;

  let netSale: number;
  if (isPresent(sale.amountAfterDiscount)) {
    netSale = Math.max(0, readAmount(sale.amountAfterDiscount));
  } else {
    // An instalment sale's total is its final total, interest included: the interest is
    // income of its own and must not be counted again as sales.
    netSale = Math.max(0, total - tax - (sale.isInstallment && storedInterest !== null ? storedInterest : 0));
  }

  let interest = 0;
  if (sale.isInstallment) interest = storedInterest ?? Math.max(0, total - netSale - tax);

  let base = 0;
  for (const net of nets) base += net;
  // Amounts are compared with 0 in cents.
  const lineFactor = round2(base) <= 0 ? (round2(netSale) > 0 ? 1 : 0) : clamp(netSale / base, 0, 1);
  return { netSale, interest, lineFactor };
}
