// What the register shows of a cheque and which actions a row offers, from the row alone.
import { getTodayDate, persianDateToNumber } from "../../data/format";
import type { Cheque } from "../../data/cheques";

export type ActionState = { kind: "hidden" } | { kind: "enabled" } | { kind: "disabled"; title: string };

export interface RowActions {
  collect: ActionState;
  transfer: ActionState;
  revert: ActionState;
  /** Marks bounced, or takes the bounce back. */
  bounce: ActionState & { undo: boolean };
  edit: ActionState;
  remove: ActionState;
}

export interface LockTexts {
  collectedLocked: string;
  transferCollected: string;
  transferDone: string;
  bounceLocked: string;
  deleteLocked: string;
}

const isManual = (c: Pick<Cheque, "sourceType">) => c.sourceType === "manual";
export const isTransferred = (c: Pick<Cheque, "transferredAt">) => c.transferredAt !== null && c.transferredAt !== "";

/** The row stands for a payment or an instalment of a document it can settle. */
function isLinked(c: Cheque): boolean {
  if (c.sourceType === "installment") return Boolean(c.installmentId);
  return Boolean(c.paymentId);
}

const ENABLED: ActionState = { kind: "enabled" };
const HIDDEN: ActionState = { kind: "hidden" };
const locked = (title: string): ActionState => ({ kind: "disabled", title });

export function rowActions(c: Cheque, t: LockTexts): RowActions {
  const collected = c.status === "collected";
  const bounced = c.status === "bounced";
  const transferred = isTransferred(c);
  const collect = collected ? locked(t.collectedLocked) : !bounced && (isManual(c) || isLinked(c)) ? ENABLED : HIDDEN;
  const transfer = transferred ? locked(t.transferDone) : collected ? locked(t.transferCollected) : ENABLED;
  // A transfer that settled its source can be taken back even though the row now reads collected.
  const revert = !transferred ? HIDDEN : collected && c.transferSettledSource !== 1 ? locked(t.collectedLocked) : ENABLED;
  const bounce = collected ? { ...locked(t.bounceLocked), undo: false } : { kind: "enabled" as const, undo: bounced };
  const edit = !isManual(c) ? HIDDEN : collected ? locked(t.collectedLocked) : ENABLED;
  const remove = collected ? locked(t.deleteLocked) : ENABLED;
  return { collect, transfer, revert, bounce, edit, remove };
}

/** Pending, with a due date before today's Jalali date. */
export function isOverdue(c: Pick<Cheque, "status" | "dueDate">, today: string = getTodayDate("fa")): boolean {
  if (c.status !== "pending" || !c.dueDate) return false;
  const due = persianDateToNumber(c.dueDate);
  return due > 0 && due < persianDateToNumber(today);
}

/** The business's own cheque: outgoing, never transferred, from a purchase, by hand or an expense. */
export function isMine(c: Cheque): boolean {
  return c.direction === "outgoing" && !isTransferred(c) && ["purchase", "manual", "expense"].includes(c.sourceType);
}

export interface PartyCell {
  name: string;
  type: string | null;
  id: string | null;
}

const party = (name: string | null | undefined, type: string | null | undefined, id: string | null | undefined): PartyCell | null =>
  name ? { name, type: type ?? null, id: id ?? null } : null;
const named = (name: string | null | undefined): PartyCell | null => (name ? { name, type: null, id: null } : null);

/** Who wrote the cheque; null for "—", "you" for the business itself. */
export function issuerOf(c: Cheque): PartyCell | "you" | null {
  const original = party(c.originalPartyName, c.originalPartyType, c.originalPartyId);
  if (isManual(c)) return named(c.payerName);
  if (isTransferred(c)) return original ?? named(c.payerName);
  if (c.direction === "outgoing") return "you";
  return party(c.partyName, c.partyType, c.partyId);
}

/** Who holds the cheque now; "you" when nobody else does. */
export function holderOf(c: Cheque): PartyCell | "you" {
  const own = party(c.partyName, c.partyType, c.partyId);
  if (isTransferred(c)) return own ?? "you";
  if (c.direction === "outgoing" && !isManual(c)) return own ?? "you";
  return named(c.payeeName) ?? "you";
}

export type SourceKind = "invoice" | "installment" | "purchase" | "expense" | "manual";

export function sourceKindOf(c: Cheque): SourceKind {
  const kind = c.originalSourceType || c.sourceType;
  return kind === "invoice" || kind === "installment" || kind === "purchase" || kind === "expense" ? kind : "manual";
}
