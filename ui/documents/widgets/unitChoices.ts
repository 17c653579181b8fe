// The unit picker's lists: the units of every category that contain the typed text (spaces and
// zero-width non-joiners aside), and whether the text can be offered as a new unit.
import { foldForSearch, unitCategories, type UnitCategory } from "../../data/format";

export function filterUnitCategories(text: string, categories: readonly UnitCategory[] = unitCategories): UnitCategory[] {
  const wanted = foldForSearch(text.trim());
  return categories
    .map((category) => ({ label: category.label, units: category.units.filter((unit) => foldForSearch(unit).includes(wanted)) }))
    .filter((category) => category.units.length > 0);
}

/** The trimmed text, when it is not empty and not one of the listed units; else null. */
export function newUnitOffer(text: string, categories: readonly UnitCategory[] = unitCategories): string | null {
  const wanted = text.trim();
  if (wanted === "") return null;
  return categories.some((category) => category.units.includes(wanted)) ? null : wanted;
}
