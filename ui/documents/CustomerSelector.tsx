// The customer picker of the sales and instalment forms: a search over the customers as the
// user types, the chosen customer's balance in the document's currency, and a new customer
// on the spot.
import { Check, ChevronsUpDown, UserPlus } from "lucide-react";
import { useCallback, useId, useState } from "react";
import { useCustomers } from "../data/context";
import type { Party } from "../data/customers";
import { toPersianNumber } from "../data/format";
import { firstPhone } from "../data/phone";
import { cn } from "../shell/ui/cn";
import { Command, CommandGroup, CommandInput, CommandItem, CommandList } from "../shell/ui/Command";
import { Label } from "../shell/ui/Label";
import { Popover, PopoverContent, PopoverTrigger } from "../shell/ui/Popover";
import { Spinner } from "../shell/ui/Spinner";
import { AddCustomerDialog } from "./AddCustomerDialog";
import { CustomerBalanceBadge } from "./parties/CustomerBalanceBadge";
import { useCustomerBalances, type CustomerBalances } from "./parties/useCustomerBalances";
import { nameInitials, phoneMatchingSearch } from "./search/partyHitPhone";
import { SEARCH_HIT_LIMIT, useDebouncedSearch } from "./search/useDebouncedSearch";

/** The customer as a form holds it: at least a name; an id once it is stored. */
export interface SelectedCustomer {
  id?: string | null;
  name: string;
  phone?: string | null;
  secondPhone?: string | null;
  localPhone?: string | null;
}

export interface CustomerSelectorProps {
  customerData: SelectedCustomer | null | undefined;
  selectCustomer: (customer: Party) => void;
  selectedCurrency: string;
  setCustomerBalances?: (balances: CustomerBalances) => void;
}

function isChosen(party: Party, chosen: SelectedCustomer | null | undefined): boolean {
  if (!chosen) return false;
  return (!!chosen.id && party.id === chosen.id) || (!!chosen.name && party.name === chosen.name);
}

export function CustomerSelector({ customerData, selectCustomer, selectedCurrency, setCustomerBalances }: CustomerSelectorProps) {
  const { getCustomers } = useCustomers();
  const [open, setOpen] = useState(false);
  const [search, setSearch] = useState("");
  const [dialogOpen, setDialogOpen] = useState(false);
  const [dialogName, setDialogName] = useState("");
  const labelId = useId();

  const fetchHits = useCallback((text: string) => getCustomers(text, SEARCH_HIT_LIMIT), [getCustomers]);
  const { hits, searching } = useDebouncedSearch<Party>(open, search, fetchHits, "Error searching customers:");
  const balances = useCustomerBalances(customerData?.id ?? null, selectedCurrency, setCustomerBalances);

  const name = customerData?.name?.trim() ?? "";
  const phone = customerData ? firstPhone(customerData) : "";
  const query = search.trim();

  const openNewCustomer = () => {
    setDialogName(query);
    setOpen(false);
    setDialogOpen(true);
  };

  return (
    <div className="grid gap-1.5">
      <Label id={labelId}>
        جستجو و انتخاب مشتری <span className="text-destructive">*</span>
      </Label>
      <div className="flex flex-wrap items-center gap-2">
        <Popover open={open} onOpenChange={setOpen}>
          <PopoverTrigger asChild>
            <button
              type="button"
              aria-labelledby={labelId}
              data-testid="customer-selector"
              className={cn(
                "flex h-10 min-w-0 flex-1 items-center justify-between gap-2 rounded-md border border-input bg-card/70 px-3 text-start text-sm shadow-xs",
                "focus-visible:border-ring focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring/40",
              )}
            >
              <span className={cn("truncate", !name && "text-muted-foreground")} data-testid="customer-selector-value">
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
                  "برای جستجو و انتخاب مشتری کلیک کنید..."
                )}
              </span>
              <ChevronsUpDown className="size-4 shrink-0 opacity-50" aria-hidden="true" />
            </button>
          </PopoverTrigger>
          <PopoverContent className="w-[min(32rem,90vw)] p-0" align="start">
            <Command shouldFilter={false} loop>
              <CommandInput value={search} onValueChange={setSearch} placeholder="جستجو بر اساس نام، هر شماره یا کد ملی..." />
              <CommandList>
                <CommandGroup>
                  <CommandItem value="new-customer" onSelect={openNewCustomer} className="text-primary">
                    <UserPlus aria-hidden="true" />
                    <span>{query ? `ایجاد مشتری جدید: "${query}"` : "ایجاد مشتری جدید"}</span>
                  </CommandItem>
                </CommandGroup>
                {searching && (
                  <div className="flex items-center justify-center gap-2 py-3 text-sm text-muted-foreground" role="status">
                    <Spinner />
                    در حال جستجو...
                  </div>
                )}
                {!searching && query !== "" && hits.length === 0 && (
                  <p className="px-4 py-6 text-center text-sm text-muted-foreground">مشتری با این مشخصات یافت نشد</p>
                )}
                {hits.length > 0 && (
                  <CommandGroup>
                    {hits.map((party) => {
                      const chosen = isChosen(party, customerData);
                      const matched = phoneMatchingSearch(party, query);
                      return (
                        <CommandItem
                          key={party.id}
                          value={`customer:${party.id}`}
                          onSelect={() => {
                            selectCustomer(party);
                            setOpen(false);
                          }}
                          data-chosen={chosen || undefined}
                          className={cn(chosen && "bg-primary/10")}
                        >
                          <span className="grid size-8 shrink-0 place-items-center rounded-full bg-primary/15 text-xs font-bold text-primary">
                            {nameInitials(party.name)}
                          </span>
                          <span className="grid min-w-0 flex-1">
                            <span className="truncate font-medium">{party.name}</span>
                            {matched && (
                              <span className="text-xs text-muted-foreground" dir="ltr">
                                {toPersianNumber(matched.value)}
                              </span>
                            )}
                          </span>
                          <Check className={cn("text-primary", chosen ? "opacity-100" : "opacity-0")} aria-hidden="true" />
                        </CommandItem>
                      );
                    })}
                  </CommandGroup>
                )}
              </CommandList>
            </Command>
          </PopoverContent>
        </Popover>
        <CustomerBalanceBadge balances={balances} currency={selectedCurrency} />
      </div>
      <AddCustomerDialog
        triggerSize="none"
        open={dialogOpen}
        onOpenChange={setDialogOpen}
        preFillData={{ name: dialogName }}
        onCreated={(party) => {
          selectCustomer(party);
          setSearch("");
        }}
      />
    </div>
  );
}
