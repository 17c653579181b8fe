// Who a sold line is, looked up in the catalogue: by id, else by the name key of its
// description. The lookups depend on the catalogue alone, so the read of a report and each
// computation over it (another percent) share one.
import { CatalogueIndex, type CatalogueEntry } from "./catalogueIndex";
import { trimmedText } from "./lineAmounts";
import { nameKeyCache } from "./nameKey";
import type { CatalogueFacts } from "./types";

/** Who a sold line is: its catalogue item (by id, else by the name key of its description). */
export interface LineIdentity {
  orgId: string;
  item: CatalogueEntry | undefined;
  name: string;
  nameLookup: string;
}

export class ItemLookup {
  readonly key = nameKeyCache();
  readonly catalogue: CatalogueIndex;
  // Kept sales name each item once per sale day: its identity is found once.
  private readonly identities = new Map<string, LineIdentity>();

  constructor(catalogue: readonly CatalogueFacts[]) {
    this.catalogue = new CatalogueIndex(catalogue, this.key);
  }

  /** The identity of a line; the answer is shared between calls and must not be changed. */
  identityOf(rawOrgId: unknown, rawDescription: unknown): LineIdentity {
    if (typeof rawOrgId !== "string" || typeof rawDescription !== "string") return this.findIdentity(rawOrgId, rawDescription);
    const key = `${rawOrgId}\u001f${rawDescription}`;
    let identity = this.identities.get(key);
    if (!identity) {
      identity = this.findIdentity(rawOrgId, rawDescription);
      this.identities.set(key, identity);
    }
    return identity;
  }

  private findIdentity(rawOrgId: unknown, rawDescription: unknown): LineIdentity {
    const description = trimmedText(rawDescription);
    let orgId = trimmedText(rawOrgId);
    const item = orgId !== "" ? this.catalogue.withId(orgId) : this.catalogue.withNameKey(this.key(description));
    if (orgId === "" && item) orgId = item.id;
    const name = item?.name || description;
    return { orgId, item, name, nameLookup: this.key(name) };
  }
}

const lookups = new WeakMap<readonly CatalogueFacts[], ItemLookup>();

/** The lookup of a catalogue, made once per catalogue read. */
export function itemLookupOf(catalogue: readonly CatalogueFacts[]): ItemLookup {
  let lookup = lookups.get(catalogue);
  if (!lookup) {
    lookup = new ItemLookup(catalogue);
    lookups.set(catalogue, lookup);
  }
  return lookup;
}
