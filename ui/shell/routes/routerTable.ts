// The router's view of the routes: the pages inside the dashboard frame (by their path below
// "/dashboard/"), the frame's home page, and the full-screen pages.
import type { PageLoader, RouteEntry } from "./routeTypes";

export const DASHBOARD_PATH = "/dashboard";

export interface RouterTable {
  /** Full-screen pages ("/", "/onboarding", …), by their full path. */
  standalone: readonly { path: string; page: PageLoader | null }[];
  /** The page of "/dashboard" itself. */
  home: PageLoader | null;
  /** Pages inside the frame, by their path below "/dashboard/". */
  framed: readonly { path: string; page: PageLoader | null }[];
}

export function isFramedPath(path: string): boolean {
  return path === DASHBOARD_PATH || path.startsWith(`${DASHBOARD_PATH}/`);
}

export function routerTable(routes: readonly RouteEntry[]): RouterTable {
  let home: PageLoader | null = null;
  const standalone: { path: string; page: PageLoader | null }[] = [];
  const framed: { path: string; page: PageLoader | null }[] = [];
  for (const { path, page } of routes) {
    if (path === DASHBOARD_PATH) home = page;
    else if (isFramedPath(path)) framed.push({ path: path.slice(DASHBOARD_PATH.length + 1), page });
    else standalone.push({ path, page });
  }
  return { standalone, home, framed };
}
