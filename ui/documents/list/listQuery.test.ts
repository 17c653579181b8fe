import { describe, expect, it } from "vitest";
import {
  createLatestGate,
  initialQuery,
  isListAnswer,
  lastPage,
  type ListQuery,
  pageAfterAnswer,
  withPage,
  withPageSize,
  withSearch,
  withSortToggled,
} from "./listQuery";

const at = (fields: Partial<ListQuery> = {}): ListQuery => ({ ...initialQuery(), ...fields });

describe("the list's query", () => {
  it.each<[string, ListQuery, (q: ListQuery) => ListQuery, Partial<ListQuery>]>([
    ["moves to another page", at(), (q) => withPage(q, 3), { page: 3 }],
    ["keeps a page before the first on the first", at({ page: 2 }), (q) => withPage(q, 0), { page: 1 }],
    ["reads a page that is not a number as the first", at({ page: 2 }), (q) => withPage(q, Number.NaN), { page: 1 }],
    ["starts a new search at the first page", at({ page: 4 }), (q) => withSearch(q, "علی"), { page: 1, search: "علی" }],
    ["keeps its page for the same search text", at({ page: 4, search: "علی" }), (q) => withSearch(q, "علی"), { page: 4 }],
    ["starts a new page size at the first page", at({ page: 3 }), (q) => withPageSize(q, 25), { page: 1, pageSize: 25 }],
    ["ignores a page size of nought", at({ page: 3 }), (q) => withPageSize(q, 0), { page: 3, pageSize: 10 }],
    ["ignores a page size that is not whole", at({ page: 3 }), (q) => withPageSize(q, 2.5), { page: 3, pageSize: 10 }],
    [
      "sorts a new column ascending",
      at({ page: 2 }),
      (q) => withSortToggled(q, "name"),
      { page: 1, sort: { key: "name", direction: "asc" } },
    ],
    [
      "turns ascending to descending",
      at({ sort: { key: "name", direction: "asc" } }),
      (q) => withSortToggled(q, "name"),
      { sort: { key: "name", direction: "desc" } },
    ],
    ["turns descending to unsorted", at({ sort: { key: "name", direction: "desc" } }), (q) => withSortToggled(q, "name"), { sort: null }],
    [
      "sorts another column from its start",
      at({ sort: { key: "name", direction: "desc" } }),
      (q) => withSortToggled(q, "date"),
      { sort: { key: "date", direction: "asc" } },
    ],
  ])("%s", (_, before, change, expected) => {
    expect(change(before)).toEqual({ ...before, ...expected });
  });

  it("answers the same object when nothing changes, so no second load is asked for", () => {
    const query = at({ page: 2, search: "x" });
    expect(withPage(query, 2)).toBe(query);
    expect(withSearch(query, "x")).toBe(query);
    expect(withPageSize(query, 10)).toBe(query);
  });

  it.each([
    [{ pageSize: 0 }, 10],
    [{ pageSize: -5 }, 10],
    [{ pageSize: 30 }, 30],
  ])("starts with a valid page size from %j", (options, pageSize) => {
    expect(initialQuery(options)).toEqual({ page: 1, pageSize, search: "", sort: null });
  });

  it.each([
    [0, 10, 1],
    [1, 10, 1],
    [10, 10, 1],
    [11, 10, 2],
    [95, 30, 4],
  ])("counts %i rows by %i as %i pages", (total, size, pages) => {
    expect(lastPage(total, size)).toBe(pages);
  });

  it.each([
    ["a page past the end", at({ page: 5 }), 31, 4],
    ["a page of an emptied list", at({ page: 3 }), 0, 1],
    ["the last page", at({ page: 4 }), 31, null],
    ["the first page of an empty list", at(), 0, null],
  ])("after an answer, corrects %s", (_, query, total, page) => {
    const corrected = pageAfterAnswer(query, total);
    expect(corrected?.page ?? null).toBe(page);
  });

  it.each<[unknown, boolean]>([
    [{ rows: [], total: 0 }, true],
    [{ rows: [1, 2], total: 12 }, true],
    [null, false],
    [{ rows: "x", total: 1 }, false],
    [{ rows: [], total: -1 }, false],
    [{ rows: [], total: 1.5 }, false],
    [{ rows: [] }, false],
  ])("takes %j as an answer: %s", (answer, ok) => {
    expect(isListAnswer(answer)).toBe(ok);
  });
});

describe("the gate of the newest request", () => {
  it("wants only the answer of the newest request", () => {
    const gate = createLatestGate();
    const first = gate.begin();
    const second = gate.begin();
    expect(gate.isLatest(first)).toBe(false);
    expect(gate.isLatest(second)).toBe(true);
  });

  it("wants no answer after it is cancelled, and the next request's again", () => {
    const gate = createLatestGate();
    const ticket = gate.begin();
    gate.cancel();
    expect(gate.isLatest(ticket)).toBe(false);
    expect(gate.isLatest(gate.begin())).toBe(true);
  });
});
