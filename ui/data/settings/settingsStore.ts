// A handle on one key-value store file of the application folder ("<name>.json"), through the
// host's store service; in web mode an object in memory that lives until the page reloads.
import { hasBridge, invoke } from "../bridge/client";

export interface SettingsStore {
  readonly name: string;
  /** True when the store is a file on disk (the host's service), false in web mode. */
  readonly persistent: boolean;
  /** Every key with its value (stored, or else the default given at open). */
  get(): Promise<Record<string, unknown>>;
  /** One key's value, or undefined when the store does not hold the key. */
  get(key: string): Promise<unknown>;
  set(key: string, value: unknown): Promise<void>;
  /** Sets the key and writes the file, in one call. */
  setAndSave(key: string, value: unknown): Promise<void>;
  delete(key: string): Promise<void>;
  clear(): Promise<void>;
  reload(): Promise<void>;
  save(): Promise<void>;
}

/** Milliseconds after the last change at which the service writes the file by itself. */
const AUTO_SAVE_MS = 100;

// JSON has no undefined; a key set to nothing is stored as null.
const jsonValue = (value: unknown): unknown => (value === undefined ? null : value);

class HostStore implements SettingsStore {
  readonly persistent = true;

  constructor(
    readonly name: string,
    private readonly rid: number,
  ) {}

  get(): Promise<Record<string, unknown>>;
  get(key: string): Promise<unknown>;
  async get(key?: string): Promise<unknown> {
    if (key === undefined) {
      const pairs = await invoke<[string, unknown][]>("plugin:store|entries", { rid: this.rid });
      return Object.fromEntries(pairs ?? []);
    }
    const answer = await invoke<[unknown, boolean] | null>("plugin:store|get", { rid: this.rid, key });
    if (!Array.isArray(answer)) return undefined;
    const [value, exists] = answer;
    return exists ? value : undefined;
  }

  async set(key: string, value: unknown): Promise<void> {
    await invoke("plugin:store|set", { rid: this.rid, key, value: jsonValue(value) });
  }

  async setAndSave(key: string, value: unknown): Promise<void> {
    await invoke("plugin:store|set", { rid: this.rid, key, value: jsonValue(value), save: true });
  }

  async delete(key: string): Promise<void> {
    await invoke("plugin:store|delete", { rid: this.rid, key });
  }

  async clear(): Promise<void> {
    await invoke("plugin:store|clear", { rid: this.rid });
  }

  async reload(): Promise<void> {
    await invoke("plugin:store|reload", { rid: this.rid });
  }

  async save(): Promise<void> {
    await invoke("plugin:store|save", { rid: this.rid });
  }
}

// Values are copied in and out, as the host's JSON round trip does, so no caller can change
// the store by changing an answer.
class MemoryStore implements SettingsStore {
  readonly persistent = false;

  constructor(
    readonly name: string,
    private readonly values: Record<string, unknown>,
  ) {}

  get(): Promise<Record<string, unknown>>;
  get(key: string): Promise<unknown>;
  async get(key?: string): Promise<unknown> {
    if (key === undefined) return structuredClone(this.values);
    return Object.hasOwn(this.values, key) ? structuredClone(this.values[key]) : undefined;
  }

  async set(key: string, value: unknown): Promise<void> {
    this.values[key] = structuredClone(jsonValue(value));
  }

  async setAndSave(key: string, value: unknown): Promise<void> {
    await this.set(key, value);
    await this.save();
  }

  async delete(key: string): Promise<void> {
    delete this.values[key];
  }

  async clear(): Promise<void> {
    for (const key of Object.keys(this.values)) delete this.values[key];
  }

  async reload(): Promise<void> {
    console.log(`Reloaded ${this.name}`);
  }

  async save(): Promise<void> {
    console.log(`Saved ${this.name}`);
  }
}

// Web mode: one object per store name, a copy of the defaults given when first asked for.
const memoryObjects = new Map<string, Record<string, unknown>>();

/** The store "<name>.json": the handle the service already holds for that file, or else the
 * file loaded with the given defaults and a 100 ms autosave. */
export async function openSettingsStore(name: string, defaults: Readonly<Record<string, unknown>>): Promise<SettingsStore> {
  if (!hasBridge()) {
    let values = memoryObjects.get(name);
    if (!values) {
      values = structuredClone({ ...defaults }) as Record<string, unknown>;
      memoryObjects.set(name, values);
    }
    return new MemoryStore(name, values);
  }
  const path = `${name}.json`;
  const held = await invoke<number | null>("plugin:store|get_store", { path });
  if (typeof held === "number") return new HostStore(name, held);
  const rid = await invoke<number>("plugin:store|load", { path, options: { defaults, autoSave: AUTO_SAVE_MS } });
  return new HostStore(name, rid);
}
