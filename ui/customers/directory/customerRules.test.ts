import { describe, expect, it } from "vitest";
import type { Party } from "../../data/customers";
import { cellText, editFieldsOf, INITIAL_PROFILE_SORT, nextProfileSort, partyTypeOf, statementAddress } from "./customerRules";

const party = (over: Partial<Party>): Party => ({
  id: "c1",
  name: "مریم",
  phone: "",
  secondPhone: "",
  localPhone: "",
  nationalCode: "",
  address: "",
  type: "",
  data: {},
  ...over,
});

describe("the customer pages' rules", () => {
  it.each<[string, Partial<Party>, string]>([
    ["the party's own type", { type: "حقوقی" }, "حقوقی"],
    ["the type kept in the data", { type: "", data: { type: "حقوقی" } }, "حقوقی"],
    ["the default type", { type: "", data: {} }, "حقیقی"],
  ])("takes %s", (_name, over, expected) => {
    expect(partyTypeOf(party(over))).toBe(expected);
    expect(editFieldsOf(party(over)).type).toBe(expected);
  });

  it("fills the edit fields with every stored column, empty for missing ones", () => {
    const fields = editFieldsOf(party({ phone: "0912", secondPhone: null as unknown as string, address: "تهران" }));
    expect(fields).toEqual({
      name: "مریم",
      type: "حقیقی",
      phone: "0912",
      secondPhone: "",
      localPhone: "",
      nationalCode: "",
      address: "تهران",
    });
  });

  it.each<[unknown, string]>([
    ["0012345678", "۰۰۱۲۳۴۵۶۷۸"],
    ["  ", "-"],
    [null, "-"],
    ["خیابان ۱۲", "خیابان ۱۲"],
  ])("writes the cell %j as %j", (value, expected) => {
    expect(cellText(value)).toBe(expected);
  });

  it("sorts a column up first, down on the next click, and up again on another column", () => {
    const byTotal = nextProfileSort(INITIAL_PROFILE_SORT, "total");
    expect(byTotal).toEqual({ key: "total", direction: "asc" });
    expect(nextProfileSort(byTotal, "total")).toEqual({ key: "total", direction: "desc" });
    expect(nextProfileSort({ key: "total", direction: "desc" }, "total")).toEqual({ key: "total", direction: "asc" });
    expect(nextProfileSort(INITIAL_PROFILE_SORT, "invoiceNumber")).toEqual({ key: "invoiceNumber", direction: "asc" });
  });

  it("escapes the id in the addresses it links to", () => {
    expect(statementAddress("a b&c")).toBe("/dashboard/customers/statement?customerId=a%20b%26c");
  });
});
