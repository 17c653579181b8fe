// Tests that watch or break what a document write hands the cheque register: they lay their own
// hooks over the installed ones and put the installed ones back afterwards.
import { configureDatabase, databaseConfiguration } from "../db/configuration";
import type { DocumentHooks } from "../db/documentHooks";

/** Lays `hooks` over the installed document hooks; answers the function that restores them. */
export function replaceDocumentHooks(hooks: Partial<DocumentHooks>): () => void {
  const installed = databaseConfiguration();
  configureDatabase({ ...installed, documentHooks: { ...installed.documentHooks, ...hooks } });
  return () => configureDatabase(installed);
}
