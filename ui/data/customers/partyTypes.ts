// Party types of customers and suppliers: natural person (the default) or legal person.
export const PARTY_TYPES = Object.freeze(["حقیقی", "حقوقی"] as const);

export type PartyType = (typeof PARTY_TYPES)[number];

export const DEFAULT_PARTY_TYPE: PartyType = PARTY_TYPES[0];
