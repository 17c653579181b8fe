import type { OperatingCostUnit, RentalColumnLabels, RentalContractInput, RentalStatus, RentalUnit } from "./types";

/** The most periods a contract is divided into. */
export const MAX_RENTAL_PERIODS = 120;

export const RENTAL_UNIT_LABELS: Readonly<Record<RentalUnit, string>> = Object.freeze({
  day: "روزانه",
  month: "ماهانه",
});

export const RENTAL_STATUS_LABELS: Readonly<Record<RentalStatus, string>> = Object.freeze({
  active: "در حال اجاره",
  ended: "بازگشت داده شده",
  cancelled: "لغو شده",
});

export const OPERATING_COST_UNIT_LABELS: Readonly<Record<OperatingCostUnit, string>> = Object.freeze({
  day: "به ازای هر روز",
  month: "به ازای هر ماه",
  period: "به ازای کل قرارداد",
});

/** Shown where the actions of a closed contract are disabled. */
export const CLOSED_RENTAL_HINT = "قرارداد بسته شده است: قلم بازگشت داده شده و رسیدهایش در سود و زیان نشسته‌اند.";

/** The profit-and-loss category of rental income. */
export const RENTAL_INCOME_CATEGORY = "اجاره‌دهی";

export function rentalUnitNoun(unit: string | null | undefined): string {
  return unit === "day" ? "روز" : "ماه";
}

export function rentRateLabel(unit: string | null | undefined): string {
  return `نرخ اجاره هر ${rentalUnitNoun(unit)}`;
}

/** Column titles of a contract list, named after the list's common unit. */
export function rentalColumnLabels(contracts: readonly (RentalContractInput | null | undefined)[]): RentalColumnLabels {
  const units = new Set(contracts.map((c) => (c?.unit === "day" ? "day" : "month")));
  const noun = units.size === 1 ? rentalUnitNoun([...units][0]) : "روز یا ماه";
  return { rate: `نرخ اجاره هر ${noun}`, net: `سود هر ${noun}`, duration: "مدت قرارداد" };
}
