// The price list's rules without a page: capacity and pages, the option merge, the rows'
// edits, the stored draft and the catalogue search.
import { describe, expect, it } from "vitest";
import { categoryNames, filterCatalogue, type PickerItem } from "./catalogueFilter";
import { pageTables, paginatePriceList, rowHeightMm, rowsPerColumn, validityLineMm } from "./paginatePriceList";
import { clearDraft, type DraftStorage, loadDraft, PRICE_LIST_DRAFT_KEY, readDraftRows, saveDraft } from "./priceListDraft";
import { DEFAULT_PRICE_LIST_OPTIONS, listCurrency, type PriceListOptions, withPriceListDefaults } from "./priceListOptions";
import { addCatalogueItems, copyRowAfter, type PriceListRow, printedPrice, printedRows, rowNumbers } from "./priceListRows";

const filled = (n: number): PriceListRow[] => Array.from({ length: n }, (_, i) => ({ id: `r${i}`, name: `کالا ${i + 1}`, price: "1000" }));
const options = (change: Partial<PriceListOptions> = {}): PriceListOptions => ({ ...withPriceListDefaults(null), ...change });
const sizes = (pages: { length: number }[]) => pages.map((p) => p.length);

describe("price-list pages", () => {
  it("holds the defaults' figures", () => {
    expect(rowHeightMm(DEFAULT_PRICE_LIST_OPTIONS)).toBeCloseTo(6.6448, 6);
    expect(validityLineMm(DEFAULT_PRICE_LIST_OPTIONS.validity)).toBeCloseTo(10.20928, 6);
    expect(rowsPerColumn(DEFAULT_PRICE_LIST_OPTIONS)).toBe(33);
  });

  it.each([
    { case: "33 rows: one wide table", rows: 33, opts: {}, perColumn: 33, perPage: 33, two: false, pages: [33], tables: [[33]] },
    { case: "34 rows: two tables of 17", rows: 34, opts: {}, perColumn: 33, perPage: 66, two: true, pages: [34], tables: [[17, 17]] },
    { case: "66 rows: one full page", rows: 66, opts: {}, perColumn: 33, perPage: 66, two: true, pages: [66], tables: [[33, 33]] },
    { case: "67 rows: 66, then 1", rows: 67, opts: {}, perColumn: 33, perPage: 66, two: true, pages: [66, 1], tables: [[33, 33], [1]] },
    {
      case: "two columns off: 34 rows on two pages",
      rows: 34,
      opts: { twoColumns: false },
      perColumn: 33,
      perPage: 33,
      two: false,
      pages: [33, 1],
      tables: [[33], [1]],
    },
    { case: "no rows: no page", rows: 0, opts: {}, perColumn: 33, perPage: 33, two: false, pages: [], tables: [] },
    {
      case: "validity off: 35 a column",
      rows: 35,
      opts: { validity: { enabled: false, hours: 48, fontSize: 11 } },
      perColumn: 35,
      perPage: 35,
      two: false,
      pages: [35],
      tables: [[35]],
    },
    {
      case: "16 pt on 12 mm: 18 a column",
      rows: 19,
      opts: { fontSize: 16, rowMinHeight: 12 },
      perColumn: 18,
      perPage: 36,
      two: true,
      pages: [19],
      tables: [[10, 9]],
    },
    {
      case: "never under 4 a column",
      rows: 1,
      opts: { fontSize: 200, rowMinHeight: 12 },
      perColumn: 4,
      perPage: 4,
      two: false,
      pages: [1],
      tables: [[1]],
    },
  ])("$case", ({ rows, opts, perColumn, perPage, two, pages, tables }) => {
    const layout = paginatePriceList(filled(rows), options(opts as Partial<PriceListOptions>));
    expect(layout).toMatchObject({ perColumn, perPage, twoColumns: two, totalRows: rows });
    expect(sizes(layout.pages)).toEqual(pages);
    expect(layout.pages.map((page) => sizes(pageTables(page, layout.twoColumns)))).toEqual(tables);
  });

  it("skips blank rows without a gap in the numbers", () => {
    const rows: PriceListRow[] = [
      { id: "a", name: "چای", price: "" },
      { id: "b", name: "  ", price: " " },
      { id: "c", name: "", price: "۱۲۰۰۰" },
      { id: "d", name: "قهوه", price: "5" },
    ];
    expect(printedRows(rows).map((r) => [r.id, r.number])).toEqual([
      ["a", 1],
      ["c", 2],
      ["d", 3],
    ]);
    expect(rowNumbers(rows)).toEqual([1, null, 2, 3]);
    expect(paginatePriceList(rows, options()).totalRows).toBe(3);
  });
});

describe("price-list options", () => {
  it("merges a stored set over the defaults, header and validity key by key", () => {
    expect(withPriceListDefaults(null)).toEqual(DEFAULT_PRICE_LIST_OPTIONS);
    expect(withPriceListDefaults(null)).not.toBe(DEFAULT_PRICE_LIST_OPTIONS);
    const merged = withPriceListDefaults({ brandColor: "#1E3A8A", header: { showPhone: false }, validity: { hours: 72 }, currency: "USD" });
    expect(merged.brandColor).toBe("#1E3A8A");
    expect(merged.header).toEqual({ showName: true, showPhone: false, showAddress: true, showWebsite: true });
    expect(merged.validity).toEqual({ enabled: true, hours: 72, fontSize: 11 });
    expect(merged.currency).toBe("USD");
  });

  it.each([
    { case: "text for a number", saved: { fontSize: "big" }, key: "fontSize", value: 10 },
    { case: "a number past its range", saved: { rowMinHeight: 40 }, key: "rowMinHeight", value: 12 },
    { case: "NaN", saved: { companyNameSize: Number.NaN }, key: "companyNameSize", value: 18 },
    { case: "text for a switch", saved: { twoColumns: "no" }, key: "twoColumns", value: true },
    { case: "hours not offered", saved: { validity: { hours: 36 } }, key: "validity", value: { enabled: true, hours: 48, fontSize: 11 } },
    { case: "a list for the header", saved: { header: [false] }, key: "header", value: DEFAULT_PRICE_LIST_OPTIONS.header },
  ])("keeps the default for $case", ({ saved, key, value }) => {
    const merged = withPriceListDefaults(saved);
    expect(merged[key as keyof PriceListOptions]).toEqual(value);
    expect(Number.isFinite(rowsPerColumn(merged))).toBe(true);
  });

  it("prices in the list's currency, else the settings', else IRT", () => {
    expect(listCurrency({ currency: "EUR" }, "USD")).toBe("EUR");
    expect(listCurrency({ currency: null }, "USD")).toBe("USD");
    expect(listCurrency({ currency: null }, undefined)).toBe("IRT");
  });
});

describe("price-list rows", () => {
  it("copies a row right after it with a new id and no catalogue link", () => {
    const rows: PriceListRow[] = [
      { id: "a", name: "چای", price: "10", itemId: "item-1" },
      { id: "b", name: "قهوه", price: "20" },
    ];
    const copied = copyRowAfter(rows, "a");
    expect(copied.map((r) => r.name)).toEqual(["چای", "چای", "قهوه"]);
    expect(copied[1]!.id).not.toBe("a");
    expect(copied[1]!.itemId).toBeUndefined();
  });

  it.each([
    { typed: "125000", printed: "۱۲۵٬۰۰۰" },
    { typed: "۱۲۵۰۰۰", printed: "۱۲۵٬۰۰۰" },
    { typed: " 48000.5 ", printed: "۴۸٬۰۰۰٫۵" },
    { typed: "  ", printed: "" },
    { typed: "تماس بگیرید", printed: "تماس بگیرید" },
  ])("prints the price $typed as $printed", ({ typed, printed }) => {
    expect(printedPrice(typed, "IRT")).toBe(printed);
  });

  it("adds ticked catalogue items once", () => {
    const rows: PriceListRow[] = [{ id: "a", name: "چای", price: "10", itemId: "i1" }];
    const ticked = [
      { id: "i1", name: "چای", price: 10 },
      { id: "i2", name: "قهوه", price: 25000 },
      { id: "i2", name: "قهوه", price: 25000 },
    ];
    const first = addCatalogueItems(rows, ticked);
    expect(first.added).toBe(1);
    expect(first.rows.map((r) => [r.name, r.price, r.itemId])).toEqual([
      ["چای", "10", "i1"],
      ["قهوه", "25000", "i2"],
    ]);
    expect(addCatalogueItems(first.rows, ticked.slice(0, 2)).added).toBe(0);
  });
});

function memoryStorage(initial: Record<string, string> = {}): DraftStorage & { data: Map<string, string> } {
  const data = new Map(Object.entries(initial));
  return {
    data,
    getItem: (key) => data.get(key) ?? null,
    setItem: (key, value) => void data.set(key, value),
    removeItem: (key) => void data.delete(key),
  };
}

describe("price-list draft", () => {
  it("saves the non-blank rows with the time, loads them without catalogue links and clears them", () => {
    const storage = memoryStorage();
    const rows: PriceListRow[] = [
      { id: "a", name: "چای", price: "10", itemId: "i1" },
      { id: "b", name: "", price: "" },
    ];
    expect(saveDraft(storage, rows, new Date("2024-08-10T10:00:00Z"))).toEqual({ status: "saved", count: 1 });
    expect(JSON.parse(storage.data.get(PRICE_LIST_DRAFT_KEY)!)).toMatchObject({ savedAt: "2024-08-10T10:00:00.000Z", rows: [{ id: "a" }] });
    expect(loadDraft(storage)).toEqual({ status: "loaded", rows: [{ id: "a", name: "چای", price: "10" }] });
    expect(clearDraft(storage)).toBe(true);
    expect(loadDraft(storage)).toEqual({ status: "none" });
  });

  it.each([
    { case: "only blank rows", storage: memoryStorage(), rows: [{ id: "x", name: " ", price: "" }], answer: { status: "empty" } },
    { case: "no storage", storage: null, rows: filled(1), answer: { status: "unavailable" } },
    {
      case: "a storage that refuses",
      storage: {
        getItem: () => null,
        setItem: () => {
          throw new Error("QuotaExceededError");
        },
        removeItem: () => {},
      },
      rows: filled(1),
      answer: { status: "unavailable" },
    },
  ])("does not save with $case", ({ storage, rows, answer }) => {
    expect(saveDraft(storage, rows)).toEqual(answer);
  });

  it.each([
    { case: "no draft", stored: null },
    { case: "unreadable JSON", stored: "{rows: [" },
    { case: "rows not a list", stored: JSON.stringify({ rows: { name: "چای" } }) },
    { case: "a bare list", stored: JSON.stringify([{ name: "چای", price: "1" }]) },
    { case: "rows of text", stored: JSON.stringify({ rows: ["چای"] }) },
    { case: "rows without name or price", stored: JSON.stringify({ rows: [{ title: "چای" }] }) },
    { case: "a name that is an object", stored: JSON.stringify({ rows: [{ name: { fa: "چای" }, price: "1" }] }) },
    { case: "JSON null", stored: "null" },
  ])("reads $case as no draft", ({ stored }) => {
    expect(readDraftRows(stored)).toBeNull();
    const storage = memoryStorage(stored === null ? {} : { [PRICE_LIST_DRAFT_KEY]: stored });
    expect(loadDraft(storage)).toEqual({ status: "none" });
  });

  it("reads numbers as text and names rows without an id", () => {
    const stored = JSON.stringify({
      rows: [
        { name: "چای", price: 12000 },
        { id: "k", name: "قهوه" },
      ],
    });
    expect(readDraftRows(stored)).toEqual([
      { id: "draft-0", name: "چای", price: "12000" },
      { id: "k", name: "قهوه", price: "" },
    ]);
  });
});

describe("catalogue picker search", () => {
  const items: PickerItem[] = [
    { id: "1", name: "Green Tea", code: "T-1", categoryName: "چای و قهوه" },
    { id: "2", name: "قهوه ترک", code: "CF-1", categoryName: "چای و قهوه" },
    { id: "3", name: "قهوه فرانسه", code: "CF-2", categoryName: "چای و قهوه " },
    { id: "4", name: "پیراهن", code: "SH-007", categoryName: "پوشاک" },
    { id: "5", name: "نان‌ها", code: "B-1", categoryName: "خوراکی" },
    { id: "6", name: "بی‌دسته", code: "X-1", categoryName: null },
  ];

  it("lists the categories once each, in Persian order", () => {
    expect(categoryNames(items)).toEqual(["پوشاک", "چای و قهوه", "خوراکی"]);
  });

  it.each([
    { case: "a name in any case", search: "TEA", category: "", found: ["Green Tea"] },
    { case: "a code", search: "cf-", category: "", found: ["قهوه ترک", "قهوه فرانسه"] },
    { case: "Persian digits of a code", search: "۰۰۷", category: "", found: ["پیراهن"] },
    { case: "a joiner typed as a space", search: "نان\u0020ها", category: "", found: ["نان‌ها"] },
    { case: "within a category", search: "قهوه", category: "چای و قهوه", found: ["قهوه ترک", "قهوه فرانسه"] },
    { case: "a category alone", search: "", category: "پوشاک", found: ["پیراهن"] },
    { case: "nothing matching", search: "میز", category: "", found: [] },
  ])("finds $case", ({ search, category, found }) => {
    expect(filterCatalogue(items, search, category).map((i) => i.name)).toEqual(found);
  });
});
