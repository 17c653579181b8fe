// What the home page lists for follow-up: the unpaid documents near or past their due date,
// and the pending cheques falling due.
import type { Cheque } from "../cheques/types";

export interface FollowUpItem {
  type: "invoice" | "purchase";
  id: string;
  number: string;
  /** The customer or supplier name; "—" when none. */
  party: string;
  partyId: string | null;
  /** The due date, else the issue date. */
  dueDate: string;
  hasDueDate: boolean;
  total: number;
  debt: number;
  currency: string;
  href: string;
  /** Approximate day count of `dueDate`. */
  dateNum: number;
  daysLeft: number;
  isOverdue: boolean;
}

export interface FollowUps {
  /** The first rows, earliest first. */
  items: FollowUpItem[];
  /** Every listed document. */
  count: number;
  /** Of those, the ones past their date. */
  overdueCount: number;
}

export interface DueCheque {
  cheque: Cheque;
  daysLeft: number;
}

export interface ChequesFallingDue {
  rows: DueCheque[];
  count: number;
}
