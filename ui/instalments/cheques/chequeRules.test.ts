import { describe, expect, it } from "vitest";
import { chequeRow } from "./chequeRow.fixture";
import { toPersianDigits } from "../../data/format";
import { holderOf, isMine, isOverdue, issuerOf, rowActions, sourceKindOf } from "./chequeRules";
import { ACTION_TEXTS } from "./texts";

const cheque = chequeRow;

const T = "2025-01-01T00:00:00Z";
type Shown = "enabled" | "hidden" | string;
const shown = (s: { kind: string; title?: string }): Shown => (s.kind === "disabled" ? (s.title ?? "") : s.kind);

describe("row actions", () => {
  it.each([
    {
      name: "pending",
      c: {},
      collect: "enabled",
      transfer: "enabled",
      revert: "hidden",
      bounce: "enabled",
      undo: false,
      remove: "enabled",
    },
    {
      name: "collected",
      c: { status: "collected" },
      collect: ACTION_TEXTS.collectedLocked,
      transfer: ACTION_TEXTS.transferCollected,
      revert: "hidden",
      bounce: ACTION_TEXTS.bounceLocked,
      undo: false,
      remove: ACTION_TEXTS.deleteLocked,
    },
    {
      name: "bounced",
      c: { status: "bounced" },
      collect: "hidden",
      transfer: "enabled",
      revert: "hidden",
      bounce: "enabled",
      undo: true,
      remove: "enabled",
    },
    {
      name: "unlinked derived",
      c: { paymentId: null },
      collect: "hidden",
      transfer: "enabled",
      revert: "hidden",
      bounce: "enabled",
      undo: false,
      remove: "enabled",
    },
    {
      name: "instalment with its instalment",
      c: { sourceType: "installment", paymentId: null, installmentId: "n1" },
      collect: "enabled",
      transfer: "enabled",
      revert: "hidden",
      bounce: "enabled",
      undo: false,
      remove: "enabled",
    },
    {
      name: "transferred, collected by the transfer",
      c: { status: "collected", transferredAt: T, transferSettledSource: 1 },
      collect: ACTION_TEXTS.collectedLocked,
      transfer: ACTION_TEXTS.transferDone,
      revert: "enabled",
      bounce: ACTION_TEXTS.bounceLocked,
      undo: false,
      remove: ACTION_TEXTS.deleteLocked,
    },
    {
      name: "transferred while bounced, then collected",
      c: { status: "collected", transferredAt: T, transferSettledSource: 0 },
      collect: ACTION_TEXTS.collectedLocked,
      transfer: ACTION_TEXTS.transferDone,
      revert: ACTION_TEXTS.collectedLocked,
      bounce: ACTION_TEXTS.bounceLocked,
      undo: false,
      remove: ACTION_TEXTS.deleteLocked,
    },
    {
      name: "transferred pending",
      c: { transferredAt: T },
      collect: "enabled",
      transfer: ACTION_TEXTS.transferDone,
      revert: "enabled",
      bounce: "enabled",
      undo: false,
      remove: "enabled",
    },
  ])("$name", (row) => {
    const a = rowActions(cheque(row.c), ACTION_TEXTS);
    expect([shown(a.collect), shown(a.transfer), shown(a.revert), shown(a.bounce), a.bounce.undo, shown(a.remove)]).toEqual([
      row.collect,
      row.transfer,
      row.revert,
      row.bounce,
      row.undo,
      row.remove,
    ]);
  });
});

describe("what a row shows", () => {
  const today = toPersianDigits("1403/05/10");
  it.each([
    { name: "pending due yesterday", c: { dueDate: "1403/05/09" }, overdue: true },
    { name: "pending due today", c: { dueDate: "1403/05/10" }, overdue: false },
    { name: "collected due yesterday", c: { dueDate: "1403/05/09", status: "collected" }, overdue: false },
    { name: "no due date", c: { dueDate: "" }, overdue: false },
  ])("overdue: $name", ({ c, overdue }) => {
    expect(isOverdue(cheque(c), today)).toBe(overdue);
  });

  it.each([
    { name: "incoming from a customer", c: {}, issuer: "مریم", holder: "شما", mine: false, kind: "invoice" },
    {
      name: "transferred to a person",
      c: {
        direction: "outgoing",
        transferredAt: T,
        partyType: null,
        partyId: null,
        partyName: "رضا",
        originalPartyName: "مریم",
        originalPartyType: "customer",
        originalPartyId: "p1",
        originalSourceType: "invoice",
      },
      issuer: "مریم",
      holder: "رضا",
      mine: false,
      kind: "invoice",
    },
    {
      name: "manual outgoing with payee",
      c: { direction: "outgoing", sourceType: "manual", payeeName: "علی", payerName: "" },
      issuer: "—",
      holder: "علی",
      mine: true,
      kind: "manual",
    },
    {
      name: "manual outgoing without payee",
      c: { direction: "outgoing", sourceType: "manual" },
      issuer: "—",
      holder: "شما",
      mine: true,
      kind: "manual",
    },
    {
      name: "own purchase cheque",
      c: { direction: "outgoing", sourceType: "purchase", partyType: "supplier", partyName: "پخش البرز" },
      issuer: "شما",
      holder: "پخش البرز",
      mine: true,
      kind: "purchase",
    },
  ])("parties: $name", ({ c, issuer, holder, mine, kind }) => {
    const row = cheque(c);
    const name = (p: ReturnType<typeof issuerOf>) => (p === null ? "—" : p === "you" ? "شما" : p.name);
    expect([name(issuerOf(row)), name(holderOf(row)), isMine(row), sourceKindOf(row)]).toEqual([issuer, holder, mine, kind]);
  });
});
