import { toLatinDigits } from "../format/digits";

export const PARTY_PHONE_KEYS = Object.freeze(["phone", "secondPhone", "localPhone"] as const);

export type PartyPhoneKey = (typeof PARTY_PHONE_KEYS)[number];

export const PHONE_LABELS: Readonly<Record<PartyPhoneKey, string>> = Object.freeze({
  phone: "شماره تماس",
  secondPhone: "تلفن دوم",
  localPhone: "تلفن ثابت",
});

/** The phone fields of a customer or supplier, as stored (any may be missing). */
export type PartyPhones = { [K in PartyPhoneKey]?: string | number | null };

export interface PhoneLine {
  key: PartyPhoneKey;
  label: string;
  /** The stored text with its ends trimmed. */
  value: string;
  /** The value, and for the second phone and the landline its label in brackets. */
  display: string;
}

function phoneValue(party: PartyPhones, key: PartyPhoneKey): string {
  const raw = party[key];
  return raw === null || raw === undefined ? "" : String(raw).trim();
}

/** The lines of the party's non-empty phones, in key order. */
export function partyPhoneLines(party: PartyPhones | null | undefined): PhoneLine[] {
  if (!party) return [];
  const lines: PhoneLine[] = [];
  for (const key of PARTY_PHONE_KEYS) {
    const value = phoneValue(party, key);
    if (!value) continue;
    const label = PHONE_LABELS[key];
    lines.push({ key, label, value, display: key === "phone" ? value : `${value} (${label})` });
  }
  return lines;
}

/** The value of the party's first phone line, or empty text. */
export function firstPhone(party: PartyPhones | null | undefined): string {
  return partyPhoneLines(party)[0]?.value ?? "";
}

export function hasAnyPhone(party: PartyPhones | null | undefined): boolean {
  return partyPhoneLines(party).length > 0;
}

function digitsOf(text: string): string {
  return toLatinDigits(text).replace(/[^0-9]/g, "");
}

/**
 * The phone line to show for a search: the first whose digits contain the search's digits
 * (both in Latin digits, so "0912 345" is found by "912345"); without digits in the search,
 * or without such a line, the first line; null when the party has no phone.
 */
export function matchedPhone(party: PartyPhones | null | undefined, search: string | null | undefined = ""): PhoneLine | null {
  const lines = partyPhoneLines(party);
  if (lines.length === 0) return null;
  const wanted = digitsOf(search ?? "");
  const hit = wanted ? lines.find((line) => digitsOf(line.value).includes(wanted)) : undefined;
  return hit ?? lines[0] ?? null;
}
