// The rentals page's rules over plain records: the item form, the tab in the address, the
// contract form with its automatic end date and summary, the occupancy spans and the overlap
// check, the list's badges and actions, the receipts' figures and the calendar's cells.
import { describe, expect, it } from "vitest";
import { toPersianDigits as fa } from "../data/format/digits";
import type { RentalContract, RentalItem, RentalReceipt } from "../data/rentals";
import { contractLabel, doubleBookingText, isOutOn, monthCell, monthFrames, monthTime, openContractsText } from "./calendar/calendarGrid";
import {
  type AutoEnd,
  changeContractForm,
  contractFormOf,
  contractFormProblem,
  contractSummary,
  contractWrite,
  emptyContractForm,
  type RentalContractFormState,
} from "./contracts/contractForm";
import { contractActions, countdownBadge } from "./contracts/contractList";
import { emptyRentalItemForm, rentalItemFormOf, rentalItemWrite } from "./items/rentalItemForm";
import { handFormDefaults, receiptFields, receiptView } from "./receipts/receiptRules";
import { overlappingSpans, rentalSpans, type SpanContract } from "./rentalSpans";
import { requestedTab } from "./rentalTabs";
import { ITEM_TEXTS, numberInText } from "./texts";

const TODAY = fa("1403/05/20");

function contract(fields: Partial<RentalContract>): RentalContract {
  return {
    id: "c1",
    number: "1403-001",
    rentalItemId: "i1",
    customerId: "",
    renterName: "",
    renterPhone: "",
    rentAmount: 100_000,
    unit: "month",
    interval: 3,
    startDate: "1403/05/01",
    endDate: "",
    returnDate: "",
    status: "active",
    deposit: 0,
    currency: "IRT",
    notes: "",
    data: {},
    createdAt: "",
    updatedAt: "",
    ...fields,
  };
}

function receipt(fields: Partial<RentalReceipt>): RentalReceipt {
  return {
    id: "r1",
    rentalId: "c1",
    dueDate: "1403/05/01",
    amount: 100_000,
    currency: "IRT",
    paymentDate: "1403/05/01",
    method: "نقدی",
    note: "",
    createdAt: "",
    ...fields,
  };
}

const item: RentalItem = {
  id: "i1",
  name: "خودرو",
  code: "CAR-01",
  category: "",
  operatingCost: 0,
  operatingCostUnit: "period",
  currency: "IRT",
  isActive: 1,
  notes: "",
  data: {},
  createdAt: "",
  updatedAt: "",
};

describe("the item form", () => {
  it("stores trimmed texts and an empty cost as 0, and shows a cost of 0 as an empty field", () => {
    const form = { ...emptyRentalItemForm(), name: "  سالن  ", code: " CAR-01 ", category: " تالار ", notes: " x " };
    expect(rentalItemWrite(form)).toEqual({
      name: "سالن",
      code: "CAR-01",
      category: "تالار",
      operatingCost: 0,
      operatingCostUnit: "period",
      currency: "IRT",
      notes: "x",
    });
    expect(rentalItemWrite({ ...form, operatingCost: "2500" }).operatingCost).toBe(2500);
    expect(rentalItemFormOf(item).operatingCost).toBe("");
    expect(rentalItemFormOf({ ...item, operatingCost: 40 }).operatingCost).toBe("40");
  });

  it.each([
    ["خودرو", "این کد با نام «خودرو» قبلاً برای قلم دیگری ثبت شده است"],
    ["", "این کد قبلاً برای قلم دیگری ثبت شده است"],
  ])("names the clashing item %j", (name, text) => {
    expect(ITEM_TEXTS.codeClash(name)).toBe(text);
  });
});

describe("the tab in the address", () => {
  it.each([
    ["items", "items"],
    ["rentals", "rentals"],
    ["calendar", "calendar"],
    ["payments", null],
    ["", null],
    [null, null],
  ])("%j chooses %j", (value, tab) => {
    expect(requestedTab(value)).toBe(tab);
  });
});

describe("the contract form", () => {
  const typed = (state: AutoEnd, ...changes: [keyof RentalContractFormState, string][]): AutoEnd =>
    changes.reduce((s, [key, value]) => changeContractForm(s, key, value as never), state);
  const fresh = (): AutoEnd => ({ form: emptyContractForm(), remembered: null });

  it("fills the end date from the start, the count and the unit, until it is typed by hand", () => {
    let state = typed(fresh(), ["startDate", fa("1403/01/15")], ["interval", "3"]);
    expect(state.form.endDate).toBe(fa("1403/04/15"));
    state = typed(state, ["unit", "day"]);
    expect(state.form.endDate).toBe(fa("1403/01/18"));
    state = typed(state, ["endDate", fa("1403/02/01")], ["interval", "5"], ["unit", "month"]);
    expect(state.form.endDate).toBe(fa("1403/02/01"));
    // Cleared by hand, the next change fills it again.
    state = typed(state, ["endDate", ""], ["interval", "2"]);
    expect(state.form.endDate).toBe(fa("1403/03/15"));
  });

  it("leaves a stored end date alone when editing", () => {
    const stored = contractFormOf(contract({ startDate: "1403/01/15", interval: 3, endDate: "1403/03/01" }));
    const state = typed({ form: stored, remembered: null }, ["interval", "4"]);
    expect(state.form.endDate).toBe(fa("1403/03/01"));
    expect(stored.rentAmount).toBe("100000");
    expect(contractFormOf(contract({ rentAmount: 0, deposit: 0 }))).toMatchObject({ rentAmount: "", deposit: "" });
  });

  const base: RentalContractFormState = { ...emptyContractForm(), rentalItemId: "i1", startDate: fa("1403/01/15"), rentAmount: "100" };
  it.each<[string, Partial<RentalContractFormState>, string | null]>([
    ["a complete form", {}, null],
    ["no item", { rentalItemId: "" }, "انتخاب قلم اجاره الزامی است"],
    ["no start date", { startDate: "" }, "تاریخ شروع اجاره را وارد کنید"],
    ["an empty monthly rate", { rentAmount: "" }, "نرخ اجاره هر ماه را وارد کنید"],
    ["a zero daily rate", { rentAmount: "0", unit: "day" }, "نرخ اجاره هر روز را وارد کنید"],
    ["an end before the start", { endDate: fa("1403/01/14") }, "تاریخ پایان نمی‌تواند قبل از تاریخ شروع باشد"],
    ["an end on the start day", { endDate: fa("1403/01/15") }, null],
  ])("checks %s", (_name, change, problem) => {
    expect(contractFormProblem(contractWrite({ ...base, ...change }))).toBe(problem);
  });

  it("reads the count as a whole number of at least 1", () => {
    expect(contractWrite({ ...base, interval: "2.7" }).interval).toBe(2);
    expect(contractWrite({ ...base, interval: "0" }).interval).toBe(1);
    expect(contractWrite({ ...base, interval: "" }).interval).toBe(1);
  });

  it("sums the draft: a full prepayment of 3 periods leaves two open at a share of 0", () => {
    const form = { ...base, rentAmount: "100000", interval: "3", prepay: "300000" };
    expect(contractSummary(form, TODAY)).toMatchObject({
      count: 3,
      total: 300_000,
      prepay: 300_000,
      remaining: 0,
      openCount: 2,
      share: 0,
      showShare: false,
      showPrepayNote: true,
    });
    expect(contractSummary({ ...form, prepay: "60000" }, TODAY)).toMatchObject({
      remaining: 240_000,
      openCount: 2,
      share: 120_000,
      showShare: true,
      showPrepayNote: false,
    });
  });
});

describe("occupancy spans and the overlap check", () => {
  const spanOf = (fields: Partial<SpanContract>): SpanContract => ({ ...contract({}), ...fields });
  const previous = [
    spanOf({ id: "a", startDate: "1403/01/01", endDate: "1403/02/01", status: "active", number: "1403-001" }),
    spanOf({ id: "open", rentalItemId: "i2", startDate: "1403/03/01", endDate: "", status: "active" }),
    spanOf({ id: "gone", startDate: "1403/06/01", endDate: "1403/07/01", status: "cancelled" }),
    spanOf({ id: "early", startDate: "1403/08/01", endDate: "1403/10/01", returnDate: "1403/08/10", status: "ended" }),
  ];
  const spans = rentalSpans(previous);

  it.each<[string, { itemId?: string; startDate: string; endDate: string; ownId?: string }, string[]]>([
    ["an open-ended active contract holds every later day", { itemId: "i2", startDate: "1404/01/01", endDate: "1404/02/01" }, ["open"]],
    ["a start on the previous end day is refused", { startDate: "1403/02/01", endDate: "1403/03/01" }, ["a"]],
    ["a start on the next day is free", { startDate: "1403/02/02", endDate: "1403/03/01" }, []],
    ["a cancelled contract never blocks", { startDate: "1403/06/10", endDate: "1403/06/20" }, []],
    ["an item returned early is free after its return", { startDate: "1403/08/11", endDate: "1403/09/01" }, []],
    ["an item returned early is held up to its return", { startDate: "1403/08/10", endDate: "1403/09/01" }, ["early"]],
    ["an edit overlapping another contract is refused", { startDate: "1403/01/20", endDate: "1403/03/01", ownId: "x" }, ["a"]],
    ["an edit never clashes with itself", { startDate: "1403/01/05", endDate: "1403/01/25", ownId: "a" }, []],
    ["no end date reaches every later contract", { startDate: "1403/01/10", endDate: "" }, ["a", "early"]],
  ])("%s", (_name, wanted, ids) => {
    expect(overlappingSpans(spans, { itemId: "i1", ...wanted }).map((s) => s.id)).toEqual(ids);
  });

  it("ends a contract without an end date on its return date, or on its start day", () => {
    const [back, none] = rentalSpans([
      spanOf({ id: "b", startDate: "1403/01/01", endDate: "", returnDate: "1403/01/09", status: "ended" }),
      spanOf({ id: "n", startDate: "1403/02/01", endDate: "", returnDate: "", status: "ended" }),
    ]);
    expect(back!.to! - back!.from).toBe(8);
    expect(none!.to).toBe(none!.from);
  });
});

describe("the contracts list", () => {
  it.each<[string, Partial<RentalContract>, string, string | null]>([
    ["no end date", { endDate: "" }, "بدون پایان", null],
    ["not active", { endDate: "1403/05/25", status: "ended" }, "—", null],
    ["past", { endDate: "1403/05/17" }, "۳ روز گذشته", "destructive"],
    ["today", { endDate: "1403/05/20" }, "امروز بازمی‌گردد", "destructive"],
    ["soon", { endDate: "1403/05/24" }, "۴ روز مانده", "secondary"],
    ["later", { endDate: "1403/05/25" }, "۵ روز مانده", "outline"],
  ])("shows the countdown %s", (_name, fields, text, variant) => {
    expect(countdownBadge(contract(fields), TODAY)).toEqual({ text, variant });
  });

  it.each<[RentalContract["status"], number, string[]]>([
    ["active", 0, ["view", "receipts", "print", "edit", "return", "cancel", "delete"]],
    ["ended", 100, ["view", "receipts", "print", "edit", "reopen", "delete"]],
    ["ended", 0, ["view", "receipts", "print", "edit", "delete"]],
    ["cancelled", 100, ["view", "receipts", "print", "edit", "delete"]],
  ])("offers a %s contract with %d remaining its actions", (status, remaining, actions) => {
    expect(contractActions({ status, remaining })).toEqual(actions);
  });
});

describe("the receipts of a contract", () => {
  const c = contract({ startDate: "1403/06/01", interval: 3 });

  it("shares what remains over the open periods", () => {
    const view = receiptView(c, item, [receipt({ dueDate: "1403/06/01", amount: 60_000 })], TODAY);
    expect(view.balance).toEqual({ total: 300_000, received: 60_000, remaining: 240_000 });
    expect(view.share).toBe(120_000);
    expect(view.rows).toEqual([
      { dueDate: "1403/06/01", amount: 60_000, state: "received" },
      { dueDate: "1403/07/01", amount: 120_000, state: "waiting" },
      { dueDate: "1403/08/01", amount: 120_000, state: "waiting" },
    ]);
    expect(handFormDefaults(view, TODAY)).toMatchObject({
      dueDate: fa("1403/07/01"),
      amount: "120000",
      paymentDate: TODAY,
      method: "نقدی",
    });
  });

  it("opens a period again once its only receipt is gone, and marks past periods", () => {
    const view = receiptView(contract({ startDate: "1403/04/01", interval: 3 }), item, [], TODAY);
    expect(view.rows.map((r) => r.state)).toEqual(["past", "past", "waiting"]);
    expect(view.open).toHaveLength(3);
  });

  it("notes a list stopped at 120 periods", () => {
    expect(receiptView(contract({ unit: "day", interval: 200 }), item, [], TODAY).capped).toBe(true);
    expect(receiptView(contract({ unit: "day", interval: 120 }), item, [], TODAY).capped).toBe(false);
  });

  it("posts the share, today and cash unless told otherwise", () => {
    expect(receiptFields(c, { dueDate: "1403/07/01" }, 120_000, TODAY)).toEqual({
      rentalId: "c1",
      dueDate: "1403/07/01",
      amount: 120_000,
      currency: "IRT",
      paymentDate: TODAY,
      method: "نقدی",
      note: "",
    });
    expect(receiptFields(c, { dueDate: "", amount: "abc", method: "سایر" }, 5, TODAY)).toMatchObject({ amount: 0, method: "سایر" });
  });
});

describe("the calendar", () => {
  const spans = rentalSpans([
    { ...contract({ id: "a", number: "1403-001", renterName: "رضا", startDate: "1403/01/15", endDate: "1403/02/15" }), itemName: "خودرو" },
  ]);
  const frames = monthFrames(1403);

  it("books 17 days of Farvardin and 15 of Ordibehesht, the end day counted", () => {
    expect(monthCell(frames[0]!, spans)).toMatchObject({ bookedDays: 17, freeDays: 14 });
    expect(monthCell(frames[1]!, spans)).toMatchObject({ bookedDays: 15, freeDays: 16 });
    expect(monthCell(frames[2]!, spans)).toMatchObject({ bookedDays: 0, contracts: [] });
  });

  it("gives a leap Esfand 30 days, all of which a whole-month contract books", () => {
    expect(frames[11]!.length).toBe(30);
    expect(monthFrames(1402)[11]!.length).toBe(29);
    const full = rentalSpans([contract({ startDate: "1403/12/01", endDate: "1403/12/30" })]);
    expect(monthCell(frames[11]!, full)).toMatchObject({ bookedDays: 30, freeDays: 0 });
  });

  it("books every day after the start of an open contract, in later years too", () => {
    const open = rentalSpans([contract({ id: "o", startDate: "1403/11/10", endDate: "" })]);
    expect(monthCell(frames[10]!, open).bookedDays).toBe(21);
    expect(monthCell(monthFrames(1405)[5]!, open).bookedDays).toBe(31);
    expect(openContractsText(open, () => "خودرو")).toBe(`${numberInText("1403-001")} (خودرو)`);
  });

  it("counts shared days once and names both contracts of a double booking; a cancelled one does neither", () => {
    const both = rentalSpans([
      contract({ id: "a", number: "1403-001", renterName: "رضا", startDate: "1403/01/01", endDate: "1403/01/20" }),
      contract({ id: "b", number: "1403-002", startDate: "1403/01/10", endDate: "1403/01/25" }),
      contract({ id: "c", number: "1403-003", startDate: "1403/01/01", endDate: "1403/01/31", status: "cancelled" }),
    ]);
    expect(monthCell(frames[0]!, both).bookedDays).toBe(25);
    expect(doubleBookingText(both, () => "خودرو")).toBe(`خودرو (${numberInText("1403-001")} رضا و ${numberInText("1403-002")})`);
    expect(contractLabel({ number: "", renterName: "رضا" })).toBe("رضا");
  });

  it("tells today's month, the past and whether an item is out today", () => {
    expect([monthTime(1403, 5, TODAY), monthTime(1403, 4, TODAY), monthTime(1403, 6, TODAY), monthTime(1402, 12, TODAY)]).toEqual([
      "current",
      "past",
      "future",
      "past",
    ]);
    expect(isOutOn(spans, spans[0]!.from)).toBe(true);
    expect(isOutOn(spans, spans[0]!.to! + 1)).toBe(false);
  });
});
