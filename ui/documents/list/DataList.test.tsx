// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { useState } from "react";
import { afterEach, describe, expect, it } from "vitest";
import { DataList, type DataListColumn } from "./DataList";
import type { ListAnswer, ListQuery } from "./listQuery";
import { type ListLoader, usePagedList } from "./usePagedList";

afterEach(cleanup);

interface Person {
  id: string;
  name: string;
}

interface Call {
  query: ListQuery;
  signal: AbortSignal;
  answer(answer: ListAnswer<Person>): Promise<void>;
  fail(error: unknown): Promise<void>;
}

/** A loader whose answers the test gives by hand, in any order. */
function handLoader(): { load: ListLoader<Person>; calls: Call[] } {
  const calls: Call[] = [];
  const load: ListLoader<Person> = (query, signal) =>
    new Promise((resolve, reject) => {
      calls.push({
        query,
        signal,
        answer: (answer) => act(async () => resolve(answer)),
        fail: (error) => act(async () => reject(error)),
      });
    });
  return { load, calls };
}

const people = (...names: string[]): Person[] => names.map((name) => ({ id: name, name }));

const COLUMNS: DataListColumn<Person>[] = [
  { key: "name", header: "نام", cell: (p) => p.name, sortable: true },
  { key: "id", header: "شناسه", cell: (p) => p.id },
];

function PeopleList({ load }: { load: ListLoader<Person> }) {
  const list = usePagedList({ load, pageSize: 10 });
  return (
    <DataList
      list={list}
      columns={COLUMNS}
      rowKey={(p) => p.id}
      searchPlaceholder="جستجوی شخص"
      empty={{ title: "هنوز شخصی ثبت نشده است", action: <button type="button">افزودن شخص</button> }}
      noMatch={{ title: "شخصی با این نوشته پیدا نشد" }}
      itemName="شخص"
    />
  );
}

// A list's filters are dependencies of its loader: another filter gives another loader.
function FilterSwitch({ load }: { load: ListLoader<Person> }) {
  const [loader, setLoader] = useState<ListLoader<Person>>(() => load);
  return (
    <>
      <button type="button" onClick={() => setLoader(() => (query: ListQuery, signal: AbortSignal) => load(query, signal))}>
        بدهکاران
      </button>
      <PeopleList load={loader} />
    </>
  );
}

const shownNames = (): string[] =>
  screen.queryAllByTestId("data-list-row").map((row) => within(row).getAllByRole("cell")[0]!.textContent ?? "");
const lastCall = (calls: Call[]): Call => calls[calls.length - 1]!;

describe("a data list", () => {
  it("shows the rows of the first page and the pager", async () => {
    const { load, calls } = handLoader();
    render(<PeopleList load={load} />);
    expect(screen.getByTestId("data-list").getAttribute("aria-busy")).toBe("true");
    expect(calls.map((c) => c.query)).toEqual([{ page: 1, pageSize: 10, search: "", sort: null }]);
    await calls[0]!.answer({ rows: people("آرش", "بهار"), total: 25 });
    expect(shownNames()).toEqual(["آرش", "بهار"]);
    expect(screen.getByTestId("pagination-range").textContent).toBe("نمایش ۱ تا ۱۰ از ۲۵ شخص");
    expect(screen.getByTestId("data-list").getAttribute("aria-busy")).toBeNull();
  });

  it("drops the answers of searches that were superseded, whatever order they arrive in", async () => {
    const { load, calls } = handLoader();
    render(<PeopleList load={load} />);
    const box = screen.getByRole("searchbox", { name: "جستجوی شخص" });
    fireEvent.change(box, { target: { value: "ع" } });
    fireEvent.change(box, { target: { value: "علی" } });
    expect(calls.map((c) => c.query.search)).toEqual(["", "ع", "علی"]);
    expect(calls.slice(0, 2).every((c) => c.signal.aborted)).toBe(true);
    expect(lastCall(calls).signal.aborted).toBe(false);

    await calls[2]!.answer({ rows: people("علی رضایی"), total: 1 });
    await calls[1]!.answer({ rows: people("عباس", "عرفان"), total: 2 });
    await calls[0]!.answer({ rows: people("آرش"), total: 40 });
    expect(shownNames()).toEqual(["علی رضایی"]);
    expect(screen.queryByTestId("pagination")).toBeNull();
  });

  it("keeps a failed answer of a superseded search from showing an error", async () => {
    const { load, calls } = handLoader();
    render(<PeopleList load={load} />);
    fireEvent.change(screen.getByRole("searchbox"), { target: { value: "ب" } });
    await calls[1]!.answer({ rows: people("بهار"), total: 1 });
    await calls[0]!.fail(new Error("late failure"));
    expect(shownNames()).toEqual(["بهار"]);
    expect(screen.queryByText("دریافت فهرست ممکن نشد.")).toBeNull();
  });

  it("asks for another page from the pager, and starts a new search at the first page", async () => {
    const { load, calls } = handLoader();
    render(<PeopleList load={load} />);
    await calls[0]!.answer({ rows: people("آرش"), total: 25 });
    fireEvent.click(screen.getByRole("button", { name: "۳" }));
    expect(lastCall(calls).query.page).toBe(3);
    await lastCall(calls).answer({ rows: people("کیان"), total: 25 });
    expect(shownNames()).toEqual(["کیان"]);
    expect(screen.getByRole("button", { name: "۳" }).getAttribute("aria-current")).toBe("page");

    fireEvent.change(screen.getByRole("searchbox"), { target: { value: "ک" } });
    expect(lastCall(calls).query).toMatchObject({ page: 1, search: "ک" });
  });

  it("sorts by a column: ascending, descending, then unsorted", async () => {
    const { load, calls } = handLoader();
    render(<PeopleList load={load} />);
    await calls[0]!.answer({ rows: people("آرش"), total: 1 });
    const header = () => screen.getByRole("columnheader", { name: /نام/ });
    expect(header().getAttribute("aria-sort")).toBe("none");
    expect(screen.getByRole("columnheader", { name: "شناسه" }).getAttribute("aria-sort")).toBeNull();
    for (const [sort, aria] of [
      [{ key: "name", direction: "asc" }, "ascending"],
      [{ key: "name", direction: "desc" }, "descending"],
      [null, "none"],
    ] as const) {
      fireEvent.click(within(header()).getByRole("button"));
      expect(lastCall(calls).query.sort).toEqual(sort);
      expect(header().getAttribute("aria-sort")).toBe(aria);
    }
  });

  it.each([
    ["an empty list", "", "هنوز شخصی ثبت نشده است", true],
    ["a search that finds nothing", "زهره", "شخصی با این نوشته پیدا نشد", false],
  ])("says so in words for %s", async (_, search, title, offersAction) => {
    const { load, calls } = handLoader();
    render(<PeopleList load={load} />);
    if (search) fireEvent.change(screen.getByRole("searchbox"), { target: { value: search } });
    await lastCall(calls).answer({ rows: [], total: 0 });
    expect(screen.getByRole("status").textContent).toContain(title);
    expect(screen.queryByRole("button", { name: "افزودن شخص" }) !== null).toBe(offersAction);
  });

  it.each([
    ["a failed load", (call: Call) => call.fail(new Error("no database"))],
    ["an answer without rows", (call: Call) => call.answer({ total: 3 } as unknown as ListAnswer<Person>)],
  ])("reports %s and loads again on request", async (_, failure) => {
    const { load, calls } = handLoader();
    render(<PeopleList load={load} />);
    await failure(calls[0]!);
    expect(screen.getByText("دریافت فهرست ممکن نشد.")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "تلاش دوباره" }));
    expect(calls).toHaveLength(2);
    await calls[1]!.answer({ rows: people("آرش"), total: 1 });
    expect(shownNames()).toEqual(["آرش"]);
  });

  it("moves to the last page that exists when rows went away meanwhile", async () => {
    const { load, calls } = handLoader();
    render(<PeopleList load={load} />);
    await calls[0]!.answer({ rows: people("آرش"), total: 45 });
    fireEvent.click(screen.getByRole("button", { name: "۵" }));
    await lastCall(calls).answer({ rows: [], total: 21 });
    expect(lastCall(calls).query.page).toBe(3);
    await lastCall(calls).answer({ rows: people("یاسمن"), total: 21 });
    expect(shownNames()).toEqual(["یاسمن"]);
  });

  it("starts again at the first page when its filters change", async () => {
    const { load, calls } = handLoader();
    render(<FilterSwitch load={load} />);
    await calls[0]!.answer({ rows: people("آرش"), total: 30 });
    fireEvent.click(screen.getByRole("button", { name: "۲" }));
    await lastCall(calls).answer({ rows: people("بهار"), total: 30 });
    fireEvent.click(screen.getByRole("button", { name: "بدهکاران" }));
    expect(lastCall(calls).query.page).toBe(1);
    await lastCall(calls).answer({ rows: people("تینا"), total: 1 });
    expect(shownNames()).toEqual(["تینا"]);
  });
});
