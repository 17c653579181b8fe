// The receiver's picker: customers or suppliers, ten at a time, searched 300 ms after the box
// opens or the text changes. Only the hits of the text now in the box are shown, never those
// of an older text still on its way.
import { User, Users } from "lucide-react";
import { useCallback, useState } from "react";
import { useCustomers, useSuppliers } from "../../data/context";
import type { Party } from "../../data/customers/types";
import { matchedPhone } from "../../data/phone";
import { toPersianDigits } from "../../data/format";
import { nameInitials } from "../../documents/search/partyHitPhone";
import { useDebouncedSearch } from "../../documents/search/useDebouncedSearch";
import { Button } from "../../shell/ui/Button";
import { Input } from "../../shell/ui/Input";
import { Popover, PopoverContent, PopoverTrigger } from "../../shell/ui/Popover";
import { Spinner } from "../../shell/ui/Spinner";
import { Tabs, TabsList, TabsTrigger } from "../../shell/ui/Tabs";
import { LABEL_TEXTS as T } from "./texts";

export const PICKER_PAGE_SIZE = 10;

export type PickerSource = "customers" | "suppliers";

export interface PickedParty {
  id: string;
  name: string;
  phone: string;
  address: string;
  nationalCode: string;
  sourceLabel: string;
}

export interface PartyPickerProps {
  /** What the button shows: the receiver's name and phone, when there is a name. */
  current: { name: string; phone: string };
  onPick: (party: PickedParty) => void;
}

const SOURCE_LABELS: Record<PickerSource, string> = { customers: T.customers, suppliers: T.suppliers };

function PickerHits({ source, text, onPick }: { source: PickerSource; text: string; onPick: (party: PickedParty) => void }) {
  const { getCustomersPaginated } = useCustomers();
  const { getSuppliersPaginated } = useSuppliers();
  const query = text.trim();
  const read = source === "customers" ? getCustomersPaginated : getSuppliersPaginated;
  const fetchHits = useCallback(async (wanted: string) => (await read(1, PICKER_PAGE_SIZE, wanted)).data, [read]);
  const answer = useDebouncedSearch<Party>(true, text, fetchHits, T.searchFailedLog);
  const current = answer.hitsFor === query;
  const hits = current ? answer.hits : [];
  const waiting = !current || answer.searching;

  return (
    <div className="grid gap-2" data-testid="picker-hits" data-source={source} data-hits-for={current ? query : undefined}>
      <div role="listbox" aria-label={SOURCE_LABELS[source]} className="grid max-h-72 gap-0.5 overflow-y-auto">
        {waiting && hits.length === 0 ? (
          <div className="grid place-items-center py-4 text-muted-foreground">
            <Spinner />
          </div>
        ) : (
          hits.map((party) => {
            const phone = matchedPhone(party, query)?.value ?? "";
            const initials = nameInitials(party.name);
            const details = [phone, party.nationalCode].filter((v) => v.trim() !== "").map(toPersianDigits);
            return (
              <button
                key={party.id}
                type="button"
                role="option"
                aria-selected={false}
                data-testid="picker-hit"
                className="flex w-full items-center gap-3 rounded-md px-2 py-1.5 text-start text-sm hover:bg-accent hover:text-accent-foreground"
                onClick={() =>
                  onPick({
                    id: party.id,
                    name: party.name,
                    phone,
                    address: party.address,
                    nationalCode: party.nationalCode,
                    sourceLabel: SOURCE_LABELS[source],
                  })
                }
              >
                <span className="grid size-8 shrink-0 place-items-center rounded-full bg-primary/10 text-xs font-bold text-primary">
                  {initials || <User className="size-4" aria-hidden="true" />}
                </span>
                <span className="min-w-0">
                  <span className="block truncate font-medium">{party.name}</span>
                  {details.length > 0 && (
                    <span className="block truncate text-xs text-muted-foreground" dir="auto" data-testid="picker-hit-details">
                      {details.join(" · ")}
                    </span>
                  )}
                </span>
              </button>
            );
          })
        )}
      </div>
      {current && !answer.searching && (
        <p className="text-xs text-muted-foreground" data-testid="picker-note">
          {hits.length >= PICKER_PAGE_SIZE
            ? query
              ? T.searchCloser
              : T.firstTen
            : hits.length === 0
              ? query
                ? T.noMatch
                : T.emptyList
              : null}
        </p>
      )}
    </div>
  );
}

export function PartyPicker({ current, onPick }: PartyPickerProps) {
  const [open, setOpen] = useState(false);
  const [source, setSource] = useState<PickerSource>("customers");
  const [text, setText] = useState("");
  const label = current.name.trim()
    ? current.phone.trim()
      ? `${current.name} (${toPersianDigits(current.phone)})`
      : current.name
    : T.choose;

  return (
    <Popover
      open={open}
      onOpenChange={(next) => {
        setOpen(next);
        if (!next) setText("");
      }}
    >
      <PopoverTrigger asChild>
        <Button variant="outline" className="w-full justify-start" data-testid="party-picker">
          <Users aria-hidden="true" />
          <span className="truncate">{label}</span>
        </Button>
      </PopoverTrigger>
      <PopoverContent className="grid w-80 gap-2" align="start" dir="rtl" data-testid="party-picker-panel">
        <Tabs value={source} onValueChange={(v) => setSource(v === "suppliers" ? "suppliers" : "customers")}>
          <TabsList className="w-full">
            <TabsTrigger value="customers" className="flex-1">
              {T.customers}
            </TabsTrigger>
            <TabsTrigger value="suppliers" className="flex-1">
              {T.suppliers}
            </TabsTrigger>
          </TabsList>
        </Tabs>
        <Input
          type="search"
          value={text}
          autoFocus
          placeholder={T.searchPlaceholder}
          aria-label={T.searchPlaceholder}
          onChange={(e) => setText(e.target.value)}
        />
        {open && (
          <PickerHits
            key={source}
            source={source}
            text={text}
            onPick={(party) => {
              onPick(party);
              setOpen(false);
              setText("");
            }}
          />
        )}
        <p className="text-xs text-muted-foreground">{T.manualHint}</p>
      </PopoverContent>
    </Popover>
  );
}
