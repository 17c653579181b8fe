// The catalogue as the report looks items up: by id, and by the name key of the name (the
// first item of the catalogue's order with that key).
import { readAmount } from "../format/amounts";
import { trimmedText } from "./lineAmounts";
import type { CatalogueFacts } from "./types";

export interface CatalogueEntry {
  id: string;
  name: string;
  unit: string;
  /** Not below 0. */
  buyPrice: number;
}

export class CatalogueIndex {
  private readonly byId = new Map<string, CatalogueEntry>();
  private readonly byName = new Map<string, CatalogueEntry>();

  constructor(items: readonly CatalogueFacts[], key: (text: unknown) => string) {
    for (const item of items) {
      const id = trimmedText(item.id);
      if (id === "") continue;
      const entry: CatalogueEntry = {
        id,
        name: trimmedText(item.name),
        unit: trimmedText(item.unit),
        buyPrice: Math.max(0, readAmount(item.buyPrice)),
      };
      this.byId.set(id, entry);
      const name = key(entry.name);
      if (name !== "" && !this.byName.has(name)) this.byName.set(name, entry);
    }
  }

  withId(id: string): CatalogueEntry | undefined {
    return this.byId.get(id);
  }

  withNameKey(name: string): CatalogueEntry | undefined {
    return name === "" ? undefined : this.byName.get(name);
  }
}
