import { describe, expect, it } from "vitest";
import { actionRequest } from "./chequeActions";
import { chequeRow } from "./chequeRow.fixture";
import { rowActions } from "./chequeRules";
import { ACTION_TEXTS, TRANSFER_TEXTS as T } from "./texts";
import {
  consequenceLine,
  doneText,
  EMPTY_CHOICE,
  missingChoice,
  purchasesWithDebt,
  refusalText,
  transferTarget,
  type TransferChoice,
} from "./transferRules";

const AT = "2025-01-01T00:00:00Z";
const shown = (s: { kind: string; title?: string }) => (s.kind === "disabled" ? s.title : s.kind);
const person: TransferChoice = { ...EMPTY_CHOICE, kind: "person", personName: "  رضا کریمی " };
const supplier: TransferChoice = { ...EMPTY_CHOICE, kind: "supplier", supplier: { id: "s1", name: "پخش البرز" } };
const purchase: TransferChoice = {
  ...EMPTY_CHOICE,
  kind: "purchase",
  supplier: { id: "s1", name: "پخش البرز" },
  purchase: { id: "b1", number: "42" },
};

describe("transfer and revert by status, transfer and what the transfer settled", () => {
  const revertPlain = ACTION_TEXTS.revertText("مریم");
  it.each([
    { status: "pending", transferred: false, settled: 0, transfer: "enabled", revert: "hidden", revertText: null },
    { status: "bounced", transferred: false, settled: 0, transfer: "enabled", revert: "hidden", revertText: null },
    { status: "collected", transferred: false, settled: 0, transfer: ACTION_TEXTS.transferCollected, revert: "hidden", revertText: null },
    { status: "pending", transferred: true, settled: 0, transfer: ACTION_TEXTS.transferDone, revert: "enabled", revertText: revertPlain },
    { status: "bounced", transferred: true, settled: 0, transfer: ACTION_TEXTS.transferDone, revert: "enabled", revertText: revertPlain },
    {
      status: "collected",
      transferred: true,
      settled: 1,
      transfer: ACTION_TEXTS.transferDone,
      revert: "enabled",
      revertText: `${revertPlain} ${ACTION_TEXTS.revertSettled}`,
    },
    {
      status: "collected",
      transferred: true,
      settled: 0,
      transfer: ACTION_TEXTS.transferDone,
      revert: ACTION_TEXTS.collectedLocked,
      revertText: null,
    },
  ] as const)("$status, transferred $transferred, settled $settled", ({ status, transferred, settled, transfer, revert, revertText }) => {
    const row = chequeRow({ status, transferredAt: transferred ? AT : null, transferSettledSource: settled, originalPartyName: "مریم" });
    const actions = rowActions(row, ACTION_TEXTS);
    expect([shown(actions.transfer), shown(actions.revert)]).toEqual([transfer, revert]);
    if (revertText) expect(actionRequest("revert", row).description).toBe(revertText);
  });
});

describe("the consequence line", () => {
  it.each([
    {
      name: "sale payment to a person",
      row: {},
      choice: person,
      line: T.consequence(T.sourceSale, T.effectPerson("رضا کریمی")),
    },
    {
      name: "instalment to a supplier",
      row: { sourceType: "installment", installmentId: "n1", paymentId: null },
      choice: supplier,
      line: T.consequence(T.sourceInstalment, T.effectSupplier("پخش البرز", "۱٬۰۰۰ تومان")),
    },
    {
      name: "row with an instalment id on a purchase",
      row: { installmentId: "n1" },
      choice: purchase,
      line: T.consequence(T.sourceInstalment, T.effectPurchase("۴۲")),
    },
    {
      name: "purchase payment",
      row: { sourceType: "purchase", invoiceId: null, purchaseId: "b0" },
      choice: person,
      line: T.consequence(T.sourcePurchase, T.effectPerson("رضا کریمی")),
    },
    {
      name: "manual cheque",
      row: { sourceType: "manual", invoiceId: null, paymentId: null },
      choice: person,
      line: T.consequence(T.sourceManual, T.effectPerson("رضا کریمی")),
    },
    {
      name: "bounced cheque to a purchase",
      row: { status: "bounced" },
      choice: purchase,
      line: T.consequence(T.sourceSale, T.effectBounced),
    },
  ] as const)("$name", ({ row, choice, line }) => {
    expect(consequenceLine(chequeRow(row), choice)).toBe(line);
  });
});

describe("the chosen target", () => {
  it.each([
    { name: "a supplier target without supplier", choice: EMPTY_CHOICE, missing: T.needSupplier },
    { name: "a person without name", choice: { ...EMPTY_CHOICE, kind: "person", personName: "   " }, missing: T.needPerson },
    { name: "a purchase without supplier", choice: { ...EMPTY_CHOICE, kind: "purchase" }, missing: T.needSupplierFirst },
    { name: "a purchase not chosen", choice: { ...purchase, purchase: null }, missing: T.needPurchase },
    { name: "a person", choice: person, missing: null },
    { name: "a supplier", choice: supplier, missing: null },
    { name: "a purchase", choice: purchase, missing: null },
  ] as const)("$name", ({ choice, missing }) => {
    expect(missingChoice(choice as TransferChoice)).toBe(missing);
  });

  it.each([
    { choice: person, target: { targetPartyType: "person", targetPartyId: null, targetPartyName: "رضا کریمی", applyPurchaseId: null } },
    { choice: supplier, target: { targetPartyType: "supplier", targetPartyId: "s1", targetPartyName: "پخش البرز", applyPurchaseId: null } },
    { choice: purchase, target: { targetPartyType: "purchase", targetPartyId: "s1", targetPartyName: "پخش البرز", applyPurchaseId: "b1" } },
  ])("sends $choice.kind as $target.targetPartyType", ({ choice, target }) => {
    expect(transferTarget(choice)).toEqual(target);
  });

  it.each([
    { status: "bounced", kind: "purchase", text: T.doneBounced },
    { status: "pending", kind: "purchase", text: T.donePurchase },
    { status: "pending", kind: "supplier", text: T.doneSupplier },
    { status: "pending", kind: "person", text: T.donePerson },
  ] as const)("tells a $status cheque sent to a $kind", ({ status, kind, text }) => {
    expect(doneText({ status }, kind)).toBe(text);
  });

  it.each([
    ["already_transferred", T.alreadyTransferred],
    ["currency_mismatch", T.currencyMismatch],
    ["purchase_mismatch", T.purchaseMismatch],
    ["no_debt", T.noDebt],
    ["purchase_not_found", T.purchaseNotFound],
    ["invalid_status", T.failed],
    ["something new", T.failed],
  ])("refusal %s", (refusal, text) => {
    expect(refusalText(refusal)).toBe(text);
  });

  it("offers the supplier's purchases of the cheque's currency with a debt, largest first", () => {
    const purchases = [
      { id: "a", purchaseNumber: "1", currency: "IRT", calculations: { debt: 500 } },
      { id: "b", purchaseNumber: "2", currency: "USD", calculations: { debt: 900 } },
      { id: "c", purchaseNumber: "3", currency: "IRT", calculations: { debt: 0 } },
      { id: "d", purchaseNumber: "4", currency: "IRT", calculations: { debt: 700 } },
      { id: "e", purchaseNumber: "5", currency: "IRT", calculations: {} },
    ];
    expect(purchasesWithDebt(purchases, "IRT").map((p) => [p.number, p.debt])).toEqual([
      ["4", 700],
      ["1", 500],
    ]);
  });
});
