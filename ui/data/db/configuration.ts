// What the database needs from the layers above it: the start-up steps that run on every open
// and the hooks the document writes call. The data layer's start-up hands them over once; a
// database used before that refuses loudly instead of opening without them.
import type { DocumentHooks } from "./documentHooks";
import type { StartupMigration } from "./startupMigrations";

export interface DatabaseConfiguration {
  /** The start-up steps; run in the chain's order on every open with the host present. */
  readonly migrations: readonly StartupMigration[];
  readonly documentHooks: DocumentHooks;
}

export const NOT_CONFIGURED_MESSAGE =
  "The data layer has not been started: its start-up steps and document hooks are missing (call startDataLayer first)";

let configuration: DatabaseConfiguration | null = null;

/** Installs the start-up steps and the document hooks (again: replaces them). */
export function configureDatabase(config: DatabaseConfiguration): void {
  configuration = config;
}

export function isDatabaseConfigured(): boolean {
  return configuration !== null;
}

/** The installed configuration; throws when the data layer has not been started. */
export function databaseConfiguration(): DatabaseConfiguration {
  if (!configuration) throw new Error(NOT_CONFIGURED_MESSAGE);
  return configuration;
}

export function documentHooks(): DocumentHooks {
  return databaseConfiguration().documentHooks;
}
