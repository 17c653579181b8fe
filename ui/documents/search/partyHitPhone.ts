// The phone of a party hit to show beside its name: only one that the search's digits match.
import { toLatinDigits } from "../../data/format";
import { partyPhoneLines, type PartyPhones, type PhoneLine } from "../../data/phone";

const digitsOf = (text: string): string => toLatinDigits(text).replace(/[^0-9]/g, "");

export function phoneMatchingSearch(party: PartyPhones, search: string): PhoneLine | null {
  const wanted = digitsOf(search);
  if (wanted === "") return null;
  return partyPhoneLines(party).find((line) => digitsOf(line.value).includes(wanted)) ?? null;
}

/** The first two characters of the trimmed name, for the round badge. */
export function nameInitials(name: string): string {
  return [...name.trim()].slice(0, 2).join("");
}
