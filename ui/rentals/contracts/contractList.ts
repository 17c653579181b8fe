// Rules of the contracts list: the countdown badge, the actions a row offers, the name dialogs
// call a contract by, and the export columns.
import {
  RENTAL_STATUS_LABELS,
  type RentalBalance,
  type RentalContract,
  type RentalStatus,
  rentalColumnLabels,
  rentalPeriodCount,
  rentalReturnCountdown,
  rentalUnitNoun,
} from "../../data/rentals";
import type { BadgeVariant } from "../../shell/ui/Badge";
import type { ExportColumn } from "../../documents/tableExport";
import { CONTRACT_TEXTS as T } from "../texts";

/** A listed contract: with its item's name and code, the net per period and its balance. */
export type ListedContract = RentalContract & RentalBalance & { itemName: string; itemCode: string; netPerPeriod: number };

export interface CountdownBadge {
  text: string;
  /** null: plain text, no badge. */
  variant: BadgeVariant | null;
}

export function countdownBadge(contract: RentalContract, today: string): CountdownBadge {
  const days = rentalReturnCountdown(contract, today);
  if (days === null) return { text: contract.endDate ? T.emDash : T.noEnd, variant: null };
  if (days < 0) return { text: T.daysPast(-days), variant: "destructive" };
  if (days === 0) return { text: T.returnsToday, variant: "destructive" };
  return { text: T.daysLeft(days), variant: days <= 4 ? "secondary" : "outline" };
}

export const STATUS_VARIANTS: Readonly<Record<RentalStatus, BadgeVariant>> = Object.freeze({
  active: "success",
  ended: "secondary",
  cancelled: "destructive",
});

export const statusLabel = (status: string): string => RENTAL_STATUS_LABELS[status as RentalStatus] ?? status;

export type ContractAction = "view" | "receipts" | "print" | "edit" | "return" | "cancel" | "reopen" | "delete";

/** The actions of a row, in order. An ended contract shows edit, receipts and delete disabled. */
export function contractActions(contract: Pick<RentalContract, "status"> & { remaining: number }): ContractAction[] {
  const actions: ContractAction[] = ["view", "receipts", "print", "edit"];
  if (contract.status === "active") actions.push("return", "cancel");
  if (contract.status === "ended" && contract.remaining > 0) actions.push("reopen");
  actions.push("delete");
  return actions;
}

export const isClosed = (contract: Pick<RentalContract, "status">): boolean => contract.status === "ended";

/** What a dialog calls a contract: its item's name, else its number. */
export const contractName = (contract: { itemName?: string; number: string }): string => contract.itemName || contract.number;

export const durationText = (contract: Pick<RentalContract, "interval" | "unit">): string =>
  `${rentalPeriodCount(contract)} ${rentalUnitNoun(contract.unit)}`;

export function contractExportColumns(rows: readonly ListedContract[]): readonly ExportColumn<ListedContract>[] {
  const labels = rentalColumnLabels(rows);
  const C = T.exportColumns;
  return [
    { header: C.number, value: (r) => r.number, width: 16 },
    { header: C.item, value: (r) => r.itemName, width: 26 },
    { header: C.itemCode, value: (r) => r.itemCode, width: 14 },
    { header: C.renter, value: (r) => r.renterName, width: 24 },
    { header: C.phone, value: (r) => r.renterPhone, width: 16 },
    { header: labels.rate, value: (r) => r.rentAmount, width: 18 },
    { header: labels.net, value: (r) => r.netPerPeriod, width: 18 },
    { header: C.total, value: (r) => r.total, width: 18 },
    { header: C.received, value: (r) => r.received, width: 18 },
    { header: C.remaining, value: (r) => r.remaining, width: 18 },
    { header: labels.duration, value: durationText, width: 14 },
    { header: C.from, value: (r) => r.startDate, width: 14 },
    { header: C.to, value: (r) => r.endDate, width: 14 },
    { header: C.returnDate, value: (r) => r.returnDate, width: 14 },
    { header: C.deposit, value: (r) => r.deposit, width: 14 },
    { header: C.currency, value: (r) => r.currency, width: 10 },
    { header: C.status, value: (r) => statusLabel(r.status), width: 16 },
    { header: C.notes, value: (r) => r.notes, width: 36 },
  ];
}
