// Statements paginate units (an entry's header, its items, its payments, a manual adjustment)
// and print each page as block parts: one part per entry on the page. Units of an entry stand
// header first, then items, then payments, so moving a page's last unit down or the next
// page's first unit up is exactly the block move: last payment, else last item, else header.

export type StatementUnit<E, I, P> =
  | { kind: "header"; entryIndex: number; entryType: string; entry: E; sequence: number }
  | { kind: "manual"; entryIndex: number; entryType: string; entry: E; sequence: number }
  | { kind: "item"; entryIndex: number; entryType: string; entry: E; sequence: number; item: I }
  | { kind: "payment"; entryIndex: number; entryType: string; entry: E; sequence: number; payment: P };

export interface BlockPart<E, I, P> {
  entryIndex: number;
  entryType: string;
  entry: E;
  sequence: number;
  showHeader: boolean;
  items: I[];
  payments: P[];
}

/** One page's units as block parts: consecutive units of an entry join one part. */
export function toBlockParts<E, I, P>(units: readonly StatementUnit<E, I, P>[]): BlockPart<E, I, P>[] {
  const parts: BlockPart<E, I, P>[] = [];
  for (const unit of units) {
    let part = parts[parts.length - 1];
    if (!part || part.entryIndex !== unit.entryIndex) {
      part = {
        entryIndex: unit.entryIndex,
        entryType: unit.entryType,
        entry: unit.entry,
        sequence: unit.sequence,
        showHeader: false,
        items: [],
        payments: [],
      };
      parts.push(part);
    }
    if (unit.kind === "header" || unit.kind === "manual") part.showHeader = true;
    else if (unit.kind === "item") part.items.push(unit.item);
    else part.payments.push(unit.payment);
  }
  return parts;
}

/** The units of an entry in print order. */
export function entryUnits<E, I, P>(
  entryIndex: number,
  entryType: string,
  entry: E,
  sequence: number,
  items: readonly I[],
  payments: readonly P[],
  manual = false,
): StatementUnit<E, I, P>[] {
  const common = { entryIndex, entryType, entry, sequence };
  if (manual) return [{ kind: "manual", ...common }];
  return [
    { kind: "header", ...common },
    ...items.map((item) => ({ kind: "item" as const, ...common, item })),
    ...payments.map((payment) => ({ kind: "payment" as const, ...common, payment })),
  ];
}
