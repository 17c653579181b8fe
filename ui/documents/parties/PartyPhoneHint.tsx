// The phone of a party that a search matched (else its first phone), as a hit shows it under
// the name; nothing when the party has no phone.
import { toPersianDigits } from "../../data/format";
import { matchedPhone, type PartyPhones } from "../../data/phone";

export interface PartyPhoneHintProps {
  party: PartyPhones;
  term?: string;
  className?: string;
}

export function PartyPhoneHint({ party, term = "", className }: PartyPhoneHintProps) {
  const line = matchedPhone(party, term);
  if (!line) return null;
  // The number keeps its digit order inside the right-to-left line; the label follows it.
  return (
    <span className={className} data-testid="party-phone-hint">
      <bdi dir="ltr">{toPersianDigits(line.value)}</bdi>
      {line.display !== line.value && ` (${line.label})`}
    </span>
  );
}
