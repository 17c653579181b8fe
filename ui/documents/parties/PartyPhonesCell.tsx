// The phones of a party in a list cell: the main phone in the normal size, the others smaller
// and muted, each with its label as the hint; "-" without any phone.
import { toPersianDigits } from "../../data/format";
import { partyPhoneLines, type PartyPhones } from "../../data/phone";
import { cn } from "../../shell/ui/cn";

export function PartyPhonesCell({ party }: { party: PartyPhones }) {
  const lines = partyPhoneLines(party);
  if (lines.length === 0) return <span className="text-muted-foreground">-</span>;
  return (
    <div className="grid gap-0.5" data-testid="party-phones">
      {lines.map((line) => (
        <span
          key={line.key}
          title={line.label}
          dir="ltr"
          className={cn("text-end", line.key === "phone" ? "text-sm" : "text-xs text-muted-foreground")}
        >
          {toPersianDigits(line.value)}
        </span>
      ))}
    </div>
  );
}
