import { describe, expect, it } from "vitest";
import { emptyListKind, INITIAL_LIST_SORT, toggledSort, type InvoiceListSort } from "./listSort";

describe("the invoice list's sort", () => {
  it.each<[string, InvoiceListSort, InvoiceListSort["key"], InvoiceListSort]>([
    ["another column from the first view sorts up", INITIAL_LIST_SORT, "total", { key: "total", direction: "asc" }],
    ["the column sorted up turns down", { key: "total", direction: "asc" }, "total", { key: "total", direction: "desc" }],
    ["the column sorted down sorts up again", { key: "total", direction: "desc" }, "total", { key: "total", direction: "asc" }],
    ["the first view's column sorts up", INITIAL_LIST_SORT, "invoiceNumber", { key: "invoiceNumber", direction: "asc" }],
  ])("%s", (_name, current, key, next) => {
    expect(toggledSort(current, key)).toEqual(next);
  });

  it.each<[string, boolean, "noMatch" | "noInvoices"]>([
    ["", false, "noInvoices"],
    ["x", false, "noMatch"],
    ["", true, "noMatch"],
  ])("search %j and debtors only %s: %s", (search, debtOnly, kind) => {
    expect(emptyListKind(search, debtOnly)).toBe(kind);
  });
});
