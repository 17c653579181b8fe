// The header's search over the program's pages, customers and suppliers.
import { LoaderCircle, Search, User } from "lucide-react";
import { useState } from "react";
import { useNavigate } from "react-router";
import type { Party } from "../../data/customers";
import { toPersianNumber } from "../../data/format/digits";
import { matchedPhone } from "../../data/phone/partyPhones";
import { navigationGroups, settingGroups } from "../layout/navigation";
import { Button } from "../ui/Button";
import { Command, CommandGroup, CommandInput, CommandItem, CommandList } from "../ui/Command";
import { Dialog, DialogContent, DialogDescription, DialogTitle } from "../ui/Dialog";
import { Tooltip } from "../ui/Tooltip";
import { matchPages, MAX_PAGE_HITS, MAX_PARTY_HITS, MIN_SEARCH_KEY_LENGTH, searchKey } from "./searchText";
import { usePartySearch } from "./usePartySearch";

const MORE_ROWS_HINT = "ردیف‌های بیشتر هست؛ دقیق‌تر بنویسید";

function MoreRowsHint({ value }: { value: string }) {
  return (
    <CommandItem disabled value={value} className="justify-center text-xs text-muted-foreground">
      {MORE_ROWS_HINT}
    </CommandItem>
  );
}

function PartyRow({ party, query, onSelect }: { party: Party; query: string; onSelect: () => void }) {
  const name = (party.name ?? "").trim();
  const phone = matchedPhone(party, query);
  const nationalCode = (party.nationalCode ?? "").trim();
  return (
    <CommandItem value={`party-${party.id}`} onSelect={onSelect}>
      <span className="grid size-8 shrink-0 place-items-center rounded-full bg-primary/10 text-xs font-bold text-primary">
        {name ? name.slice(0, 2) : <User aria-hidden="true" />}
      </span>
      <span className="grid min-w-0 leading-tight">
        <span className="truncate font-medium">{name}</span>
        {(phone || nationalCode) && (
          <span className="truncate text-xs text-muted-foreground" data-testid="party-line">
            {phone && (
              <>
                <span dir="ltr">{toPersianNumber(phone.value)}</span>
                {phone.display !== phone.value && phone.display.slice(phone.value.length)}
              </>
            )}
            {phone && nationalCode && " · "}
            {nationalCode && <span dir="ltr">{toPersianNumber(nationalCode)}</span>}
          </span>
        )}
      </span>
    </CommandItem>
  );
}

export function GlobalSearch() {
  const navigate = useNavigate();
  const [open, setOpen] = useState(false);
  const [text, setText] = useState("");
  const { hits, searching, query } = usePartySearch(open, text);
  const key = searchKey(text);
  const pages = matchPages(key, [navigationGroups, settingGroups]);

  const onOpenChange = (next: boolean) => {
    setOpen(next);
    if (!next) setText("");
  };
  const go = (href: string) => {
    onOpenChange(false);
    navigate(href);
  };

  const partyRows = hits.customers.length + hits.suppliers.length;
  const hasRows = pages.length > 0 || searching || partyRows > 0;

  return (
    <>
      <Tooltip content="جستجو در صفحه‌ها و اشخاص">
        <Button variant="outline" size="icon" aria-label="جستجو" onClick={() => setOpen(true)}>
          <Search aria-hidden="true" />
        </Button>
      </Tooltip>
      <Dialog open={open} onOpenChange={onOpenChange}>
        {/* Held inside the window below its top offset: the rows scroll, the input stays. */}
        <DialogContent
          showClose={false}
          className="top-[12vh] bottom-auto flex max-h-[calc(88vh-1rem)] max-w-xl flex-col gap-0 overflow-hidden p-0"
        >
          <DialogTitle className="sr-only">جستجوی کلی</DialogTitle>
          <DialogDescription className="sr-only">جستجو در صفحه‌های برنامه، مشتریان و تامین‌کننده‌ها</DialogDescription>
          <Command shouldFilter={false} loop className="min-h-0">
            <CommandInput value={text} onValueChange={setText} placeholder="نام مشتری، شماره، کد ملی یا نام صفحه…" />
            <CommandList className="min-h-0">
              {!hasRows && (
                <div className="px-4 py-8 text-center text-sm text-muted-foreground" role="status">
                  {key.length >= MIN_SEARCH_KEY_LENGTH
                    ? "چیزی با این نوشته پیدا نشد."
                    : "نام مشتری یا تامین‌کننده، شماره، کد ملی، یا نام هر صفحهٔ برنامه را بنویسید."}
                </div>
              )}
              {pages.length > 0 && (
                <CommandGroup heading="صفحه‌ها">
                  {pages.map(({ item, groupLabel }) => {
                    const Icon = item.icon;
                    return (
                      <CommandItem key={item.href} value={`page-${item.href}`} onSelect={() => go(item.href)}>
                        <Icon aria-hidden="true" />
                        <span className="truncate">{item.title}</span>
                        <span className="ms-auto text-xs text-muted-foreground">{groupLabel}</span>
                      </CommandItem>
                    );
                  })}
                  {pages.length === MAX_PAGE_HITS && <MoreRowsHint value="more-pages" />}
                </CommandGroup>
              )}
              {searching && (
                <CommandItem disabled value="searching-parties" className="text-muted-foreground">
                  <LoaderCircle className="animate-spin" aria-hidden="true" />
                  جستجو در اشخاص…
                </CommandItem>
              )}
              {hits.customers.length > 0 && (
                <CommandGroup heading="مشتری‌ها">
                  {hits.customers.map((party) => (
                    <PartyRow
                      key={party.id}
                      party={party}
                      query={query}
                      onSelect={() => go(`/dashboard/customers/customer?id=${encodeURIComponent(party.id)}`)}
                    />
                  ))}
                  {hits.customers.length === MAX_PARTY_HITS && <MoreRowsHint value="more-customers" />}
                </CommandGroup>
              )}
              {hits.suppliers.length > 0 && (
                <CommandGroup heading="تامین‌کننده‌ها">
                  {hits.suppliers.map((party) => (
                    <PartyRow
                      key={party.id}
                      party={party}
                      query={query}
                      onSelect={() => go(`/dashboard/purchases/suppliers/supplier?id=${encodeURIComponent(party.id)}`)}
                    />
                  ))}
                  {hits.suppliers.length === MAX_PARTY_HITS && <MoreRowsHint value="more-suppliers" />}
                </CommandGroup>
              )}
            </CommandList>
          </Command>
        </DialogContent>
      </Dialog>
    </>
  );
}
