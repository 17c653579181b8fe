import { normalizeIranianPhone } from "./normalizeIranianPhone";
import { partyPhoneLines, type PartyPhones, type PhoneLine } from "./partyPhones";

export interface SmsPhoneLine extends PhoneLine {
  /** The number in the gateway's international form. */
  normalized: string;
}

/** The party's first phone line, in key order, that is a usable mobile number; null when none is. */
export function smsPhone(party: PartyPhones | null | undefined): SmsPhoneLine | null {
  for (const line of partyPhoneLines(party)) {
    const normalized = normalizeIranianPhone(line.value);
    if (normalized) return { ...line, normalized };
  }
  return null;
}
