// The flag of a currency; the United States' flag for a code the list does not know.
import { getCurrencies } from "../../data/format";

const FLAGS = new Map<string, string>(getCurrencies().map((currency) => [currency.value, currency.flag]));

export function flagOf(code: string): string {
  return FLAGS.get(code) ?? "US";
}
