// A search box over one kind of document: numbers and party names. The sales and purchase
// searches give it their read and their words.
import { FileSearch } from "lucide-react";
import { QuickSearchBox } from "./QuickSearchBox";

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

export function DocumentQuickSearch<T extends { id: string }>({ onData, texts, hitTitle, hitParty, ...rest }: DocumentQuickSearchProps<T>) {
  return (
    <QuickSearchBox<T>
      {...rest}
      onSelect={onData}
      boxLabel={texts.boxLabel}
      listLabel={texts.listLabel}
      notFound={texts.noHits}
      failureLog={texts.searchFailed}
      blurOnEscape
      hitIcon={<FileSearch className="size-4 shrink-0 text-muted-foreground" aria-hidden="true" />}
      renderHit={(row) => (
        <span className="grid">
          <span className="font-medium">{hitTitle(row)}</span>
          <span className="text-xs text-muted-foreground">{hitParty(row)}</span>
        </span>
      )}
    />
  );
}
