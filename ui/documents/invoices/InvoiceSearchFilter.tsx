// The search box of the invoice lists, with the debtors-only switch. The box holds the text as
// typed; Enter or the button applies it, and every change of the query returns to page 1.
import { Search, X } from "lucide-react";
import { useEffect, useRef } from "react";
import { Button } from "../../shell/ui/Button";
import { Input } from "../../shell/ui/Input";
import { ToggleGroup } from "../../shell/ui/ToggleGroup";
import { isQuickSearchKey } from "../search/quickSearchKey";
import { isSearchFocusKey } from "./searchKeys";
import { FILTER_TEXTS as T } from "./texts";

export interface InvoiceSearchFilterProps {
  searchInput: string;
  setSearchInput: (text: string) => void;
  placeholder: string;
  setSearchQuery: (query: string) => void;
  filterDebt: boolean;
  setFilterDebt: (debtOnly: boolean) => void;
  setCurrentPage: (page: number) => void;
  /** Ctrl+K focuses the box too (where the page has no other quick search). */
  focusOnQuickSearchKey?: boolean;
}

export function InvoiceSearchFilter({
  searchInput,
  setSearchInput,
  placeholder,
  setSearchQuery,
  filterDebt,
  setFilterDebt,
  setCurrentPage,
  focusOnQuickSearchKey = false,
}: InvoiceSearchFilterProps) {
  const inputRef = useRef<HTMLInputElement>(null);

  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if (!isSearchFocusKey(event) && !(focusOnQuickSearchKey && isQuickSearchKey(event))) return;
      event.preventDefault();
      inputRef.current?.focus();
      inputRef.current?.select();
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, [focusOnQuickSearchKey]);

  const apply = () => {
    setSearchQuery(searchInput);
    setCurrentPage(1);
  };
  const clear = () => {
    setSearchInput("");
    setSearchQuery("");
    setCurrentPage(1);
  };

  return (
    <div className="flex flex-wrap items-center gap-2" data-testid="invoice-search-filter">
      <form
        role="search"
        className="flex min-w-64 flex-1 items-center gap-2"
        onSubmit={(event) => {
          event.preventDefault();
          apply();
        }}
      >
        <div className="relative flex-1">
          <Search
            aria-hidden="true"
            className="pointer-events-none absolute start-3 top-1/2 size-4 -translate-y-1/2 text-muted-foreground"
          />
          <Input
            ref={inputRef}
            type="search"
            aria-label={placeholder}
            placeholder={placeholder}
            value={searchInput}
            className="ps-9 pe-9"
            onChange={(event) => setSearchInput(event.target.value)}
            onKeyDown={(event) => {
              if (event.key === "Escape") {
                event.preventDefault();
                clear();
              }
            }}
          />
          {searchInput !== "" && (
            <button
              type="button"
              aria-label={T.clear}
              title={T.clear}
              onClick={clear}
              className="absolute end-2 top-1/2 -translate-y-1/2 rounded p-1 text-muted-foreground hover:text-foreground"
            >
              <X aria-hidden="true" className="size-4" />
            </button>
          )}
        </div>
        <Button type="submit" variant="secondary">
          {T.search}
        </Button>
      </form>
      <ToggleGroup
        aria-label={`${T.all} / ${T.debtors}`}
        value={filterDebt ? "debt" : "all"}
        onValueChange={(value) => {
          setFilterDebt(value === "debt");
          setCurrentPage(1);
        }}
        choices={[
          { value: "all", label: T.all },
          { value: "debt", label: T.debtors },
        ]}
      />
    </div>
  );
}
