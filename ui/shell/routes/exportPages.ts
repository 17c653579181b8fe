// The HTML pages of the static export: one copy of the single-page shell per route, so the
// host answers "/dashboard/sms-panel" from "/dashboard/sms-panel.html", plus the two pages a
// static export always carries for unknown addresses.
import type { RouteEntry } from "./routeTypes";

export const NOT_FOUND_PAGES = ["/404.html", "/_not-found.html"] as const;

export function exportedPageOf(path: string): string {
  return path === "/" ? "/index.html" : `${path}.html`;
}

/** "/index.html" first, then the not-found pages, then every other route's page by path. */
export function exportedPages(routes: readonly RouteEntry[]): readonly string[] {
  const pages = routes.map((route) => exportedPageOf(route.path)).filter((page) => page !== "/index.html");
  return Object.freeze(["/index.html", ...NOT_FOUND_PAGES, ...pages.sort()]);
}
