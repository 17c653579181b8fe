// The quick search's box: a short list of hits under it, 300 ms after the last key, and Ctrl+K
// (the physical key) to reach it from anywhere on the page. Only hits of the text now in the
// box are shown or taken by Enter, never those of an older text. The document and party
// searches give it their read, their words and how a hit reads.
import { Search } from "lucide-react";
import { type KeyboardEvent, type ReactNode, useCallback, useEffect, useRef, useState } from "react";
import { cn } from "../../shell/ui/cn";
import { Input } from "../../shell/ui/Input";
import { Spinner } from "../../shell/ui/Spinner";
import { isQuickSearchKey } from "./quickSearchKey";
import { SEARCH_HIT_LIMIT, useDebouncedSearch } from "./useDebouncedSearch";

export interface QuickSearchBoxProps<T extends { id: string }> {
  /** The first page of rows matching the trimmed text (at most `limit`). */
  search: (text: string, limit: number) => Promise<readonly T[]>;
  /** Called with the chosen row; the box is cleared afterwards. */
  onSelect: (row: T) => void;
  /** A hit's content beside its icon, given the trimmed text it was found by. */
  renderHit: (row: T, query: string) => ReactNode;
  hitIcon: ReactNode;
  placeholder: string;
  /** What the list says when nothing matches. */
  notFound: string;
  /** The accessible names of the box and of its list. */
  boxLabel: string;
  listLabel: string;
  /** Logged with a failed search. */
  failureLog: string;
  /** Escape also takes the focus out of the box. */
  blurOnEscape?: boolean;
  /** Takes the focus 100 ms after it appears. */
  autoFocus?: boolean;
  className?: string;
  testId?: string;
}

const AUTO_FOCUS_DELAY_MS = 100;

export function QuickSearchBox<T extends { id: string }>({
  search,
  onSelect,
  renderHit,
  hitIcon,
  placeholder,
  notFound,
  boxLabel,
  listLabel,
  failureLog,
  blurOnEscape = false,
  autoFocus = false,
  className,
  testId,
}: QuickSearchBoxProps<T>) {
  const [text, setText] = useState("");
  const [open, setOpen] = useState(false);
  const inputRef = useRef<HTMLInputElement>(null);
  const boxRef = useRef<HTMLDivElement>(null);
  const query = text.trim();
  const hasText = query !== "";

  const fetchHits = useCallback(async (wanted: string) => [...(await search(wanted, SEARCH_HIT_LIMIT))], [search]);
  const answer = useDebouncedSearch<T>(hasText, text, fetchHits, failureLog);
  const hits = answer.hitsFor === query ? answer.hits : [];
  const searching = answer.searching || answer.hitsFor !== query;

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
    onSelect(row);
    setText("");
    setOpen(false);
  };

  const onKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key === "Enter") {
      event.preventDefault();
      if (hasText && hits[0]) choose(hits[0]);
    } else if (event.key === "Escape") {
      setOpen(false);
      if (blurOnEscape) inputRef.current?.blur();
    }
  };

  const showList = open && hasText;

  return (
    <div ref={boxRef} className={cn("relative w-full max-w-md", className)} data-testid={testId}>
      <Search className="pointer-events-none absolute start-3 top-1/2 size-4 -translate-y-1/2 text-muted-foreground" aria-hidden="true" />
      <Input
        ref={inputRef}
        type="search"
        value={text}
        placeholder={placeholder}
        aria-label={boxLabel}
        aria-expanded={showList}
        autoComplete="off"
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
          aria-label={listLabel}
          className="absolute inset-x-0 top-full z-40 mt-1 max-h-80 overflow-y-auto rounded-lg border bg-popover p-1 text-popover-foreground shadow-lg"
        >
          {hits.length === 0 && !searching && (
            <li role="none" className="px-3 py-4 text-center text-sm text-muted-foreground">
              {notFound}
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
                {hitIcon}
                {renderHit(row, query)}
              </button>
            </li>
          ))}
        </ul>
      )}
    </div>
  );
}
