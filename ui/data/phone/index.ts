// Phone helpers of customers and suppliers.
export { toLatinDigits } from "../format/digits";
export {
  firstPhone,
  hasAnyPhone,
  matchedPhone,
  PARTY_PHONE_KEYS,
  partyPhoneLines,
  PHONE_LABELS,
  type PartyPhoneKey,
  type PartyPhones,
  type PhoneLine,
} from "./partyPhones";
export { normalizeIranianPhone } from "./normalizeIranianPhone";
export { smsPhone, type SmsPhoneLine } from "./smsPhone";
export { phoneMatchKey } from "./phoneMatchKey";
