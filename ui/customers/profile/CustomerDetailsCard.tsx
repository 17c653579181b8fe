// The customer's details, folded until opened: name, type, phones, national code and address,
// with a copy button beside each phone and the national code.
import { ChevronDown, IdCard } from "lucide-react";
import { useId, useState } from "react";
import type { Party } from "../../data/customers";
import { toPersianDigits } from "../../data/format";
import { PHONE_LABELS } from "../../data/phone";
import { Card, CardContent } from "../../shell/ui/Card";
import { cn } from "../../shell/ui/cn";
import { CopyButton } from "../../shell/ui/CopyButton";
import { partyTypeOf } from "../directory/customerRules";
import { PROFILE_TEXTS as T } from "../directory/texts";

// The copy tick of the profile stays a little shorter than the dialogs' one.
const COPY_TICK_MS = 1800;

interface Fact {
  key: string;
  label: string;
  value: string;
  copyable?: boolean;
  ltr?: boolean;
}

function factsOf(customer: Party): Fact[] {
  const facts: Fact[] = [
    { key: "name", label: T.fullName, value: customer.name },
    { key: "type", label: T.partyType, value: partyTypeOf(customer) },
    { key: "phone", label: T.phone, value: customer.phone, copyable: true, ltr: true },
  ];
  if (customer.secondPhone.trim() !== "")
    facts.push({ key: "secondPhone", label: PHONE_LABELS.secondPhone, value: customer.secondPhone, copyable: true, ltr: true });
  if (customer.localPhone.trim() !== "")
    facts.push({ key: "localPhone", label: PHONE_LABELS.localPhone, value: customer.localPhone, copyable: true, ltr: true });
  facts.push({ key: "nationalCode", label: T.nationalCode, value: customer.nationalCode, copyable: true, ltr: true });
  facts.push({ key: "address", label: T.address, value: customer.address });
  return facts;
}

export function CustomerDetailsCard({ customer }: { customer: Party }) {
  const [open, setOpen] = useState(false);
  const bodyId = useId();
  return (
    <Card className="gap-0 py-0" data-testid="customer-details">
      <button
        type="button"
        aria-expanded={open}
        aria-controls={bodyId}
        onClick={() => setOpen((v) => !v)}
        className="flex w-full items-center justify-between gap-3 px-6 py-4 text-start"
      >
        <span className="flex items-center gap-3">
          <IdCard className="size-5 text-primary" aria-hidden="true" />
          <span className="grid">
            <span className="font-semibold">{T.detailsTitle}</span>
            <span className="text-sm text-muted-foreground">{T.detailsSubtitle}</span>
          </span>
        </span>
        <ChevronDown className={cn("size-4 transition-transform", open && "rotate-180")} aria-hidden="true" />
      </button>
      {open && (
        <CardContent id={bodyId} className="pb-5">
          <dl className="grid gap-x-6 gap-y-4 border-t pt-4 sm:grid-cols-2 lg:grid-cols-3">
            {factsOf(customer).map((fact) => {
              const filled = fact.value.trim() !== "";
              return (
                <div key={fact.key} className="grid gap-1" data-testid={`customer-fact-${fact.key}`}>
                  <dt className="text-xs text-muted-foreground">{fact.label}</dt>
                  <dd className="flex min-h-9 items-center gap-2 font-medium">
                    {filled ? (
                      <bdi dir={fact.ltr ? "ltr" : undefined}>{toPersianDigits(fact.value.trim())}</bdi>
                    ) : (
                      <span className="text-muted-foreground">{T.notSet}</span>
                    )}
                    {fact.copyable && filled && (
                      <CopyButton text={fact.value.trim()} label={`${T.copy} ${fact.label}`} copiedForMs={COPY_TICK_MS} />
                    )}
                  </dd>
                </div>
              );
            })}
          </dl>
        </CardContent>
      )}
    </Card>
  );
}
