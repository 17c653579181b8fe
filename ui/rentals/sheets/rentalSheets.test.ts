// The rental sheets' rules over plain records: the saved layout over the defaults, the file
// names, the schedule with what each period collected, and what a receipt leaves owing.
import { describe, expect, it } from "vitest";
import type { RentalContractInput, RentalReceiptInput } from "../../data/rentals";
import {
  cleanFilePart,
  DEFAULT_RENTAL_PRINT_OPTIONS,
  RENTAL_FILE_PREFIXES,
  RENTAL_SWITCHES,
  rentalFileSuffix,
  withRentalPrintDefaults,
} from "./printOptions";
import { collectedUpTo, receiptCurrency, receivedCount, scheduleRows } from "./sheetRules";

describe("the saved sheet layout", () => {
  it.each([
    { name: "nothing saved", saved: null, expect: {} },
    { name: "not an object", saved: "broken", expect: {} },
    {
      name: "a top-level key",
      saved: { brandColor: "#123456", showSchedule: false },
      expect: { brandColor: "#123456", showSchedule: false },
    },
    { name: "a font inside the range", saved: { fontSize: 11.5 }, expect: { fontSize: 11.5 } },
    { name: "a font above the range", saved: { fontSize: 40 }, expect: { fontSize: 13 } },
    { name: "a font below the range", saved: { fontSize: 2 }, expect: { fontSize: 7 } },
    { name: "a font off the steps", saved: { fontSize: 9.3 }, expect: { fontSize: 9.5 } },
    { name: "an unreadable font", saved: { fontSize: "big" }, expect: { fontSize: 9 } },
  ])("$name", ({ saved, expect: changed }) => {
    expect(withRentalPrintDefaults(saved)).toEqual({ ...structuredClone(DEFAULT_RENTAL_PRINT_OPTIONS), ...changed });
  });

  it("merges the header, blocks and footer one level deeper, keeping the defaults beside a saved key", () => {
    const merged = withRentalPrintDefaults({
      header: { showName: false },
      blocks: {},
      footer: { showEmail: true, social: { instagram: "shop" } },
    });
    expect(merged.header).toEqual({ showName: false });
    expect(merged.blocks).toEqual({ showDateNumber: true });
    expect(merged.footer).toEqual({ ...DEFAULT_RENTAL_PRINT_OPTIONS.footer, showEmail: true, social: { instagram: "shop" } });
  });

  it("never lets a merge change the defaults", () => {
    const merged = withRentalPrintDefaults({ footer: { showEmail: true } });
    merged.footer.showPhone = false;
    expect(DEFAULT_RENTAL_PRINT_OPTIONS.footer.showPhone).toBe(true);
    expect(withRentalPrintDefaults(null).footer.showPhone).toBe(true);
  });

  it("offers each sheet its own switches in order", () => {
    expect(RENTAL_SWITCHES.contract.map((s) => s.key)).toEqual([
      "showLogo",
      "showBorder",
      "showSchedule",
      "showDeposit",
      "showTerms",
      "showWords",
      "showSignature",
      "showWatermark",
      "showVornaFooter",
    ]);
    expect(RENTAL_SWITCHES.receipt.map((s) => s.key)).toEqual([
      "showLogo",
      "showBorder",
      "showContractBox",
      "showWords",
      "showRemaining",
      "showSignature",
      "showWatermark",
      "showVornaFooter",
    ]);
  });
});

describe("the exported file names", () => {
  it.each([
    { number: "1403-007", due: undefined, suffix: "A5P-1403-007" },
    { number: "1403-007", due: "1403/05/01", suffix: "A5P-1403-007-1403-05-01" },
    { number: "۱۴۰۳-۰۰۷", due: "۱۴۰۳/۰۵/۰۱", suffix: "A5P-1403-007-1403-05-01" },
    { number: "R 12 / الف", due: undefined, suffix: "A5P-R-12-" },
    { number: "", due: undefined, suffix: "A5P-draft" },
    { number: "   ", due: "1403/05/01", suffix: "A5P-draft-1403-05-01" },
    { number: "a.b_c", due: "", suffix: "A5P-a.b_c" },
  ])("$number / $due gives $suffix", ({ number, due, suffix }) => {
    expect(rentalFileSuffix(number, due)).toBe(suffix);
    expect(suffix).toMatch(/^[A-Za-z0-9._-]+$/);
  });

  it("replaces each run of other characters by one dash", () => {
    expect(cleanFilePart("a  b//c\u200cd")).toBe("a-b-c-d");
    expect(RENTAL_FILE_PREFIXES).toEqual({ contract: "rental-contract", receipt: "rent-receipt" });
  });
});

const contract = (over: Partial<RentalContractInput> = {}): RentalContractInput => ({
  id: "r1",
  rentAmount: 100_000,
  unit: "month",
  interval: 3,
  startDate: "1403/04/01",
  endDate: "1403/07/01",
  status: "active",
  currency: "IRT",
  ...over,
});
const receipt = (over: Partial<RentalReceiptInput>): RentalReceiptInput => ({ rentalId: "r1", currency: "IRT", ...over });

describe("the schedule of rent periods", () => {
  it.each([
    {
      name: "no receipts: past and waiting, nothing received",
      receipts: [],
      rows: [
        { state: "past", collected: 0, showCollected: false },
        { state: "waiting", collected: 0, showCollected: false },
        { state: "waiting", collected: 0, showCollected: false },
      ],
    },
    {
      name: "60,000 and 40,000 pay the rate: received without an amount",
      receipts: [receipt({ dueDate: "1403/04/01", amount: 60_000 }), receipt({ dueDate: "1403/4/1", amount: 40_000 })],
      rows: [
        { state: "received", collected: 100_000, showCollected: false },
        { state: "waiting", collected: 0, showCollected: false },
        { state: "waiting", collected: 0, showCollected: false },
      ],
    },
    {
      name: "60,000 alone: received with the collected amount",
      receipts: [receipt({ dueDate: "1403/04/01", amount: 60_000 })],
      rows: [
        { state: "received", collected: 60_000, showCollected: true },
        { state: "waiting", collected: 0, showCollected: false },
        { state: "waiting", collected: 0, showCollected: false },
      ],
    },
    {
      name: "another currency marks its period received but adds nothing to the sum",
      receipts: [
        receipt({ dueDate: "1403/04/01", amount: 60_000 }),
        receipt({ dueDate: "1403/04/01", amount: 40_000, currency: "USD" }),
        receipt({ dueDate: "1403/05/01", amount: 30_000, currency: "" }),
        receipt({ dueDate: "1403/06/01", amount: 100_000, currency: "EUR" }),
      ],
      rows: [
        { state: "received", collected: 60_000, showCollected: true },
        { state: "received", collected: 30_000, showCollected: true },
        { state: "received", collected: 0, showCollected: false },
      ],
    },
    {
      name: "a receipt of 0 and one below 0: received, nothing shown",
      receipts: [receipt({ dueDate: "1403/05/01", amount: 0 }), receipt({ dueDate: "1403/05/01", amount: -5 })],
      rows: [
        { state: "past", collected: 0, showCollected: false },
        { state: "received", collected: 0, showCollected: false },
        { state: "waiting", collected: 0, showCollected: false },
      ],
    },
  ])("$name", ({ receipts, rows }) => {
    const schedule = scheduleRows(contract(), receipts, "1403/05/01");
    expect(schedule.map((r) => r.dueDate)).toEqual(["1403/04/01", "1403/05/01", "1403/06/01"]);
    expect(schedule.map((r) => r.index)).toEqual([1, 2, 3]);
    expect(schedule.map(({ state, collected, showCollected }) => ({ state, collected, showCollected }))).toEqual(rows);
    expect(receivedCount(schedule)).toBe(rows.filter((r) => r.state === "received").length);
  });
});

describe("what a receipt leaves owing", () => {
  const all = [
    receipt({ id: "a", dueDate: "1403/04/01", paymentDate: "1403/04/02", amount: 100_000 }),
    receipt({ id: "b", dueDate: "1403/05/01", paymentDate: "1403/05/03", amount: 50_000 }),
    receipt({ id: "c", dueDate: "1403/06/01", paymentDate: "1403/05/03", amount: 30_000 }),
    receipt({ id: "d", dueDate: "1403/06/01", paymentDate: "1403/05/03", amount: 20_000, currency: "USD" }),
    receipt({ id: "e", dueDate: "1403/06/01", paymentDate: "", amount: 10_000, currency: "" }),
    receipt({ id: "f", dueDate: "", paymentDate: "someday", amount: 5_000 }),
    receipt({ id: "g", dueDate: "1403/06/01", paymentDate: "1403/05/04", amount: -9_000 }),
  ];
  const find = (id: string) => all.find((r) => r.id === id)!;

  it.each([
    { name: "the first receipt", id: "a", collected: 100_000 },
    { name: "the same payment day counts both, another currency neither", id: "b", collected: 180_000 },
    { name: "the other receipt of that day", id: "c", collected: 180_000 },
    { name: "a later receipt below 0 adds nothing", id: "g", collected: 180_000 },
    { name: "a receipt without payment date counts on its due date", id: "e", collected: 190_000 },
    { name: "an unreadable date counts as latest", id: "f", collected: 195_000 },
  ])("$name", ({ id, collected }) => {
    expect(collectedUpTo(contract(), all, find(id), 300_000)).toEqual({ collected, remaining: Math.max(0, 300_000 - collected) });
  });

  it("never owes below 0", () => {
    expect(collectedUpTo(contract(), all, find("f"), 100_000)).toEqual({ collected: 195_000, remaining: 0 });
  });

  it.each([
    { receipt: { currency: "USD" }, contract: { currency: "EUR" }, currency: "USD" },
    { receipt: { currency: "" }, contract: { currency: "EUR" }, currency: "EUR" },
    { receipt: { currency: "" }, contract: { currency: "" }, currency: "IRT" },
  ])("the receipt's currency of $receipt over $contract is $currency", ({ receipt: r, contract: c, currency }) => {
    expect(receiptCurrency(r, c)).toBe(currency);
  });
});
