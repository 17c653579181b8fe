// Opened at "/", the program shows the start page and then, most days, the home page. Their
// scripts are asked for as the program starts, so that they arrive while the settings, the lock
// and the book are being read, instead of each only once the screen before it has decided.
import { routeOfExportedPath } from "./ExportedPathAlias";
import type { LazyPage } from "./lazyPage";

export const START_PATH = "/";

/** True for the address of the start page ("/index.html", the window's address, is it too). */
export function isStartAddress(pathname: string): boolean {
  return (routeOfExportedPath(pathname) ?? pathname) === START_PATH;
}

/** Asks for the pages' scripts. A failed load is left to the route, which loads it again when
 * it is rendered and shows the failure there. */
export function preloadPages(pages: readonly (LazyPage | null | undefined)[]): void {
  for (const page of pages) void page?.load().catch(() => undefined);
}
