// Lists of ids sent as IN lists, split so that no statement exceeds the bound-value limit.

export const MAX_IDS_PER_STATEMENT = 400;

export function chunked<T>(list: readonly T[], size: number = MAX_IDS_PER_STATEMENT): T[][] {
  const chunks: T[][] = [];
  for (let i = 0; i < list.length; i += size) chunks.push(list.slice(i, i + size));
  return chunks;
}

export const placeholders = (count: number): string => Array.from({ length: count }, () => "?").join(", ");

/** The distinct non-empty texts of a list of ids. */
export function idList(ids: readonly unknown[] | null | undefined): string[] {
  return [...new Set((ids ?? []).filter((id): id is string => typeof id === "string" && id !== ""))];
}
