// The refusal of a party write that would duplicate another party's first phone or national
// code: nothing is written, and the answer names the party found and says why.
import type { Party, PartyDuplicate } from "../customers";

export const CUSTOMER_PARTY_WORD = "مشتری";

export interface PartyExists {
  status: "exists";
  field: "phone" | "nationalCode";
  party: Party;
  message: string;
}

/** "این <party word> با این شماره وجود دارد" for the phone, "... با این کد ملی وجود دارد" otherwise. */
export function partyExistsMessage(partyWord: string, field: "phone" | "nationalCode"): string {
  return ["این", partyWord, field === "phone" ? "با این شماره وجود دارد" : "با این کد ملی وجود دارد"].join(" ");
}

export function partyExists(partyWord: string, duplicate: PartyDuplicate): PartyExists {
  return { status: "exists", field: duplicate.field, party: duplicate.party, message: partyExistsMessage(partyWord, duplicate.field) };
}
