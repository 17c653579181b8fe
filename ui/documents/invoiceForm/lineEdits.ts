// The form's edits of its lines, as pure functions of the line list.
import { createEmptyLineItem } from "../../data/format";
import type { CatalogueLineFields, EditorLine, LineField } from "../lineItems/editorLine";

export function appendLine(lines: readonly EditorLine[], unit: string, fields?: Partial<CatalogueLineFields>): EditorLine[] {
  return [...lines, createEmptyLineItem(unit, fields) as EditorLine];
}

export function setLineField(lines: readonly EditorLine[], id: string, field: LineField, value: unknown): EditorLine[] {
  // The id names the line; it is never changed through a field edit.
  if (field === "id") return [...lines];
  return lines.map((line) => (line.id === id ? { ...line, [field]: value } : line));
}

/** Every line but the given one; the last line is never removed. */
export function removeLine(lines: readonly EditorLine[], id: string): EditorLine[] {
  if (lines.length <= 1) return [...lines];
  return lines.filter((line) => line.id !== id);
}

/** A copy of the line (catalogue link included) with a new id, right after it. */
export function duplicateLine(lines: readonly EditorLine[], id: string): EditorLine[] {
  const index = lines.findIndex((line) => line.id === id);
  if (index < 0) return [...lines];
  const source = lines[index]!;
  const copy: EditorLine = { ...source, id: crypto.randomUUID(), extraDescriptions: [...(source.extraDescriptions ?? [])] };
  return [...lines.slice(0, index + 1), copy, ...lines.slice(index + 1)];
}
