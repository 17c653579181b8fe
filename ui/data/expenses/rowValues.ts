// Reading and writing the values of stored rows: texts, switches, and the JSON `data` column of
// payroll and rental rows that holds every field without a column of its own.

/** A text column's value; missing is empty. */
export const textOf = (value: unknown): string => (value === null || value === undefined ? "" : String(value));

/** An on/off column: off only when given false or 0. */
export const activeFlag = (value: unknown): number => (value === false || value === 0 ? 0 : 1);

export const isPlainObject = (value: unknown): value is Record<string, unknown> =>
  Boolean(value) && typeof value === "object" && !Array.isArray(value);

/** The parsed object; an unreadable or non-object value is logged and read as empty. */
export function parseRowData(value: unknown, label: string): Record<string, unknown> {
  if (value === null || value === undefined || value === "") return {};
  if (isPlainObject(value)) return { ...value };
  try {
    const parsed: unknown = JSON.parse(String(value));
    if (isPlainObject(parsed)) return parsed;
  } catch (err) {
    console.error("Could not parse row data", label, err);
    return {};
  }
  console.error("Could not parse row data", label);
  return {};
}

/** The fields less the given keys. */
export function withoutKeys(fields: Readonly<Record<string, unknown>>, keys: readonly string[]): Record<string, unknown> {
  const out: Record<string, unknown> = {};
  for (const [key, value] of Object.entries(fields)) if (!keys.includes(key) && value !== undefined) out[key] = value;
  return out;
}

/** A new row's `data`: the caller's fields (less `id` and `data`), overlaid by its `data` object. */
export function newRowData(fields: Readonly<Record<string, unknown>>): Record<string, unknown> {
  return { ...withoutKeys(fields, ["id", "data"]), ...(isPlainObject(fields.data) ? fields.data : {}) };
}

/** An update's fields: the stored `data`, then the changes' `data` object, then the other changes. */
export function mergedRowFields(
  storedData: Readonly<Record<string, unknown>>,
  changes: Readonly<Record<string, unknown>>,
): Record<string, unknown> {
  return { ...storedData, ...(isPlainObject(changes.data) ? changes.data : {}), ...withoutKeys(changes, ["data"]) };
}
