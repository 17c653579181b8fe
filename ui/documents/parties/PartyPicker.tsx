// The party picker of the document forms: a search over the parties as the user types, the
// chosen party's balance beside it, and a new party on the spot. The customer and supplier
// pickers give it their words, their search and their add dialog.
import { Check, ChevronsUpDown, type LucideIcon, UserPlus } from "lucide-react";
import { type ReactNode, useCallback, useId, useState } from "react";
import type { Party } from "../../data/customers";
import { toPersianNumber } from "../../data/format";
import { firstPhone } from "../../data/phone";
import { cn } from "../../shell/ui/cn";
import { Command, CommandGroup, CommandInput, CommandItem, CommandList } from "../../shell/ui/Command";
import { Label } from "../../shell/ui/Label";
import { Popover, PopoverContent, PopoverTrigger } from "../../shell/ui/Popover";
import { Spinner } from "../../shell/ui/Spinner";
import { nameInitials, phoneMatchingSearch } from "../search/partyHitPhone";
import { SEARCH_HIT_LIMIT, useDebouncedSearch } from "../search/useDebouncedSearch";

/** The party as a form holds it: at least a name; an id once it is stored. */
export interface SelectedParty {
  id?: string | null;
  name: string;
  phone?: string | null;
  secondPhone?: string | null;
  localPhone?: string | null;
}

export interface PartyPickerTexts {
  label: ReactNode;
  prompt: string;
  searchPlaceholder: string;
  createNew: string;
  createNamed: (text: string) => string;
  noHits: string;
  searchFailed: string;
}

export interface PartyPickerProps {
  /** "customer" or "supplier": the prefix of the test ids and item values. */
  kind: string;
  texts: PartyPickerTexts;
  chosen: SelectedParty | null | undefined;
  onSelect: (party: Party) => void;
  search: (text: string, limit: number) => Promise<Party[]>;
  /** Under the name, beside the phone: the national code too. */
  withNationalCode?: boolean;
  /** The badge of a nameless hit. */
  namelessIcon?: LucideIcon;
  balance: ReactNode;
  /** The add dialog, opened with the typed text; a created party is chosen. */
  addDialog: (props: {
    open: boolean;
    onOpenChange: (open: boolean) => void;
    name: string;
    onCreated: (party: Party) => void;
  }) => ReactNode;
}

function isChosen(party: Party, chosen: SelectedParty | null | undefined): boolean {
  if (!chosen) return false;
  return (!!chosen.id && party.id === chosen.id) || (!!chosen.name && party.name === chosen.name);
}

export function PartyPicker({
  kind,
  texts,
  chosen,
  onSelect,
  search: searchParties,
  withNationalCode = false,
  namelessIcon: Nameless,
  balance,
  addDialog,
}: PartyPickerProps) {
  const [open, setOpen] = useState(false);
  const [search, setSearch] = useState("");
  const [dialogOpen, setDialogOpen] = useState(false);
  const [dialogName, setDialogName] = useState("");
  const labelId = useId();

  const fetchHits = useCallback((text: string) => searchParties(text, SEARCH_HIT_LIMIT), [searchParties]);
  const { hits, searching } = useDebouncedSearch<Party>(open, search, fetchHits, texts.searchFailed);

  const name = chosen?.name?.trim() ?? "";
  const phone = chosen ? firstPhone(chosen) : "";
  const query = search.trim();

  const openNew = () => {
    setDialogName(query);
    setOpen(false);
    setDialogOpen(true);
  };

  return (
    <div className="grid gap-1.5">
      <Label id={labelId}>{texts.label}</Label>
      <div className="flex flex-wrap items-center gap-2">
        <Popover open={open} onOpenChange={setOpen}>
          <PopoverTrigger asChild>
            <button
              type="button"
              aria-labelledby={labelId}
              data-testid={`${kind}-selector`}
              className={cn(
                "flex h-10 min-w-0 flex-1 items-center justify-between gap-2 rounded-md border border-input bg-card/70 px-3 text-start text-sm shadow-xs",
                "focus-visible:border-ring focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring/40",
              )}
            >
              <span className={cn("truncate", !name && "text-muted-foreground")} data-testid={`${kind}-selector-value`}>
                {name ? (
                  <>
                    {name}
                    {phone && (
                      <span className="text-muted-foreground">
                        {" ("}
                        <span dir="ltr">{toPersianNumber(phone)}</span>
                        {")"}
                      </span>
                    )}
                  </>
                ) : (
                  texts.prompt
                )}
              </span>
              <ChevronsUpDown className="size-4 shrink-0 opacity-50" aria-hidden="true" />
            </button>
          </PopoverTrigger>
          <PopoverContent className="w-[min(32rem,90vw)] p-0" align="start">
            <Command shouldFilter={false} loop>
              <CommandInput value={search} onValueChange={setSearch} placeholder={texts.searchPlaceholder} />
              <CommandList>
                <CommandGroup>
                  <CommandItem value={`new-${kind}`} onSelect={openNew} className="text-primary">
                    <UserPlus aria-hidden="true" />
                    <span>{query ? texts.createNamed(query) : texts.createNew}</span>
                  </CommandItem>
                </CommandGroup>
                {searching && (
                  <div className="flex items-center justify-center gap-2 py-3 text-sm text-muted-foreground" role="status">
                    <Spinner />
                    در حال جستجو...
                  </div>
                )}
                {!searching && query !== "" && hits.length === 0 && (
                  <p className="px-4 py-6 text-center text-sm text-muted-foreground">{texts.noHits}</p>
                )}
                {hits.length > 0 && (
                  <CommandGroup>
                    {hits.map((party) => {
                      const marked = isChosen(party, chosen);
                      const matched = phoneMatchingSearch(party, query);
                      const shownPhone = withNationalCode ? (matched?.value ?? firstPhone(party)) : matched?.value;
                      const below = [shownPhone, withNationalCode ? party.nationalCode : ""].filter((part) => !!part).join(" - ");
                      return (
                        <CommandItem
                          key={party.id}
                          value={`${kind}:${party.id}`}
                          onSelect={() => {
                            onSelect(party);
                            setOpen(false);
                          }}
                          data-chosen={marked || undefined}
                          className={cn(marked && "bg-primary/10")}
                        >
                          <span className="grid size-8 shrink-0 place-items-center rounded-full bg-primary/15 text-xs font-bold text-primary">
                            {Nameless && party.name.trim() === "" ? (
                              <Nameless aria-hidden="true" className="size-4" />
                            ) : (
                              nameInitials(party.name)
                            )}
                          </span>
                          <span className="grid min-w-0 flex-1">
                            <span className="truncate font-medium">{party.name}</span>
                            {below && (
                              <span className="text-xs text-muted-foreground" dir="ltr">
                                {toPersianNumber(below)}
                              </span>
                            )}
                          </span>
                          <Check className={cn("text-primary", marked ? "opacity-100" : "opacity-0")} aria-hidden="true" />
                        </CommandItem>
                      );
                    })}
                  </CommandGroup>
                )}
              </CommandList>
            </Command>
          </PopoverContent>
        </Popover>
        {balance}
      </div>
      {addDialog({
        open: dialogOpen,
        onOpenChange: setDialogOpen,
        name: dialogName,
        onCreated: (party) => {
          onSelect(party);
          setSearch("");
        },
      })}
    </div>
  );
}
