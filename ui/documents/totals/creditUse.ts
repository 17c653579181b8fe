// The party's credit that issuing a document will use, and what is left to pay.
import { round2 } from "../../data/format";

export interface CreditUse {
  /** The party's credit in the document's currency (0 when the party owes or is even). */
  credit: number;
  /** The part of the credit this document uses. */
  used: number;
  /** What is left to pay after the credit. */
  payable: number;
}

export function creditUse(balances: Readonly<Record<string, number>> | null | undefined, currency: string, total: number): CreditUse {
  const balance = balances?.[currency] ?? 0;
  const credit = balance < 0 ? Math.abs(balance) : 0;
  const used = Math.min(credit, Math.max(total, 0));
  return { credit, used, payable: round2(Math.max(total - used, 0)) };
}
