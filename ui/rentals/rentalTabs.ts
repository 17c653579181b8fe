// The tabs of the rentals page and the one the address asks for.
export const RENTALS_PATH = "/dashboard/rentals";

export type RentalTab = "items" | "rentals" | "calendar";

export const RENTAL_TABS: readonly RentalTab[] = Object.freeze(["items", "rentals", "calendar"]);

/** The tab a `tab` query value names; null for a missing or unknown value. */
export function requestedTab(value: string | null | undefined): RentalTab | null {
  return RENTAL_TABS.find((tab) => tab === value) ?? null;
}
