// A search box over one kind of document: numbers and party names, a short list under the
// box, Ctrl+K (the physical key) to reach it from anywhere on the page. The sales and purchase
// searches give it their read and their words.
import { FileSearch, Search } from "lucide-react";
import { useCallback, useEffect, useRef, useState, type KeyboardEvent } from "react";
import { cn } from "../../shell/ui/cn";
import { Input } from "../../shell/ui/Input";
import { Spinner } from "../../shell/ui/Spinner";
import { SEARCH_HIT_LIMIT, useDebouncedSearch } from "./useDebouncedSearch";
import { isQuickSearchKey } from "./quickSearchKey";

export interface DocumentQuickSearchTexts {
  boxLabel: string;
  listLabel: string;
  noHits: string;
  searchFailed: string;
}

export interface DocumentQuickSearchProps<T extends { id: string }> {
  onData: (row: T) => void;
  placeholder: string;
  autoFocus?: boolean;
  className?: string;
  texts: DocumentQuickSearchTexts;
  /** The first page of rows that match the text. */
  search: (text: string, limit: number) => Promise<T[]>;
  /** The hit's two lines: the document's number and the party's name. */
  hitTitle: (row: T) => string;
  hitParty: (row: T) => string;
}

const AUTO_FOCUS_DELAY_MS = 100;

export function DocumentQuickSearch<T extends { id: string }>({
  onData,
  placeholder,
  autoFocus = false,
  className,
  texts,
  search,
  hitTitle,
  hitParty,
}: DocumentQuickSearchProps<T>) {
  const [text, setText] = useState("");
  const [open, setOpen] = useState(false);
  const inputRef = useRef<HTMLInputElement>(null);
  const boxRef = useRef<HTMLDivElement>(null);
  const hasText = text.trim() !== "";

  const fetchHits = useCallback((query: string) => search(query, SEARCH_HIT_LIMIT), [search]);
  const answer = useDebouncedSearch<T>(hasText, text, fetchHits, texts.searchFailed);
  // Only hits of the text in the box are shown or taken by Enter, never those of an older text.
  const hits = answer.hitsFor === text.trim() ? answer.hits : [];
  const searching = answer.searching || answer.hitsFor !== text.trim();

  useEffect(() => {
    if (!autoFocus) return;
    const timer = window.setTimeout(() => inputRef.current?.focus(), AUTO_FOCUS_DELAY_MS);
    return () => window.clearTimeout(timer);
  }, [autoFocus]);

  useEffect(() => {
    const onKey = (event: globalThis.KeyboardEvent) => {
      if (!isQuickSearchKey(event)) return;
      event.preventDefault();
      inputRef.current?.focus();
    };
    const onPointer = (event: PointerEvent) => {
      if (boxRef.current && !boxRef.current.contains(event.target as Node)) setOpen(false);
    };
    window.addEventListener("keydown", onKey);
    document.addEventListener("pointerdown", onPointer);
    return () => {
      window.removeEventListener("keydown", onKey);
      document.removeEventListener("pointerdown", onPointer);
    };
  }, []);

  const choose = (row: T) => {
    onData(row);
    setText("");
    setOpen(false);
  };

  const onKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key === "Enter" && hits[0] && hasText) {
      event.preventDefault();
      choose(hits[0]);
    } else if (event.key === "Escape") {
      setOpen(false);
      inputRef.current?.blur();
    }
  };

  const showList = open && hasText;

  return (
    <div ref={boxRef} className={cn("relative w-full max-w-md", className)}>
      <Search className="pointer-events-none absolute start-3 top-1/2 size-4 -translate-y-1/2 text-muted-foreground" aria-hidden="true" />
      <Input
        ref={inputRef}
        type="search"
        value={text}
        placeholder={placeholder}
        aria-label={texts.boxLabel}
        aria-expanded={showList}
        className="ps-9"
        onChange={(event) => {
          setText(event.target.value);
          setOpen(event.target.value.trim() !== "");
        }}
        onFocus={() => setOpen(hasText)}
        onKeyDown={onKeyDown}
      />
      {searching && hasText && <Spinner className="absolute end-3 top-1/2 -translate-y-1/2 text-muted-foreground" />}
      {showList && (
        <ul
          // biome-ignore lint/a11y/noNoninteractiveElementToInteractiveRole: a list of options driven by the search box
          role="listbox"
          aria-label={texts.listLabel}
          className="absolute inset-x-0 top-full z-40 mt-1 max-h-80 overflow-y-auto rounded-lg border bg-popover p-1 text-popover-foreground shadow-lg"
        >
          {hits.length === 0 && !searching && (
            <li role="none" className="px-3 py-4 text-center text-sm text-muted-foreground">
              {texts.noHits}
            </li>
          )}
          {hits.map((row, index) => (
            <li key={row.id} role="none">
              <button
                type="button"
                role="option"
                // Enter takes the first row.
                aria-selected={index === 0}
                onClick={() => choose(row)}
                className="flex w-full items-center gap-3 rounded-md px-2 py-2 text-start text-sm hover:bg-accent hover:text-accent-foreground"
              >
                <FileSearch className="size-4 shrink-0 text-muted-foreground" aria-hidden="true" />
                <span className="grid">
                  <span className="font-medium">{hitTitle(row)}</span>
                  <span className="text-xs text-muted-foreground">{hitParty(row)}</span>
                </span>
              </button>
            </li>
          ))}
        </ul>
      )}
    </div>
  );
}
