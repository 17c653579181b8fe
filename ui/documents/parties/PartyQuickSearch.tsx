// A search box over one kind of party (customers, suppliers): a hit shows the name and the
// phone that matched.
import { UserRound } from "lucide-react";
import { QuickSearchBox } from "../search/QuickSearchBox";
import { PartyPhoneHint } from "./PartyPhoneHint";

/** What a hit needs: an id, a name and its phones. */
export interface QuickSearchParty {
  id: string;
  name: string;
  phone?: string | null;
  secondPhone?: string | null;
  localPhone?: string | null;
}

export interface PartyQuickSearchProps<P extends QuickSearchParty> {
  /** The first page of parties matching the trimmed text (at most `limit`). */
  searchParties: (text: string, limit: number) => Promise<readonly P[]>;
  /** Called with the chosen party; the box is cleared afterwards. */
  onSelect: (party: P) => void;
  placeholder: string;
  /** What the list says when nothing matches. */
  notFound: string;
  /** The accessible names of the box and of its list. */
  boxLabel: string;
  listLabel: string;
  /** Logged with a failed search. */
  failureLog: string;
  /** Takes the focus 100 ms after it appears. */
  autoFocus?: boolean;
  className?: string;
}

const renderParty = (party: QuickSearchParty, query: string) => (
  <span className="grid min-w-0">
    <span className="truncate font-medium">{party.name}</span>
    <PartyPhoneHint party={party} term={query} className="text-xs text-muted-foreground" />
  </span>
);

export function PartyQuickSearch<P extends QuickSearchParty>({ searchParties, ...rest }: PartyQuickSearchProps<P>) {
  return (
    <QuickSearchBox<P>
      {...rest}
      search={searchParties}
      renderHit={renderParty}
      hitIcon={<UserRound className="size-4 shrink-0 text-muted-foreground" aria-hidden="true" />}
      testId="party-quick-search"
    />
  );
}
