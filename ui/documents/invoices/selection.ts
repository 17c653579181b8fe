// The selection of the invoice table: a set of ids that outlives page changes. The header box
// stands for the rows of the current page only.
import type { CheckboxState } from "../../shell/ui/Checkbox";

export type Selection = ReadonlySet<string>;

/** Checked when every row of the page is selected, mixed when only some are. */
export function pageSelectionState(selection: Selection, pageIds: readonly string[]): CheckboxState {
  if (pageIds.length === 0) return false;
  const chosen = pageIds.filter((id) => selection.has(id)).length;
  if (chosen === 0) return false;
  return chosen === pageIds.length ? true : "indeterminate";
}

/** The header box: selects the whole page unless it is already whole, then clears the page;
 * rows of other pages stay as they were. */
export function togglePage(selection: Selection, pageIds: readonly string[]): Set<string> {
  const next = new Set(selection);
  if (pageSelectionState(selection, pageIds) === true) for (const id of pageIds) next.delete(id);
  else for (const id of pageIds) next.add(id);
  return next;
}

export function toggleRow(selection: Selection, id: string, selected: boolean): Set<string> {
  const next = new Set(selection);
  if (selected) next.add(id);
  else next.delete(id);
  return next;
}

/** The selection without the ids that were deleted. */
export function withoutIds(selection: Selection, ids: Iterable<string>): Set<string> {
  const next = new Set(selection);
  for (const id of ids) next.delete(id);
  return next;
}
