// The unit picker's search over the unit groups.
import { unitCategories } from "../../data/format";

export interface UnitGroup {
  label: string;
  units: string[];
}

export interface UnitSearch {
  groups: UnitGroup[];
  /** The known unit the text equals exactly, if any. */
  exact: string | null;
  /** The trimmed text offered as a new unit (not empty, no known unit), or null. */
  addable: string | null;
}

export function searchUnits(typed: string): UnitSearch {
  const text = typed.trim();
  const groups = unitCategories
    .map((group) => ({ label: group.label, units: group.units.filter((unit) => unit.includes(text)) }))
    .filter((group) => group.units.length > 0);
  const known = unitCategories.flatMap((group) => group.units);
  const exact = text && known.includes(text) ? text : null;
  return { groups, exact, addable: text && !exact ? text : null };
}
