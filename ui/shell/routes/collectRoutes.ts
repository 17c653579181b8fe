// Gathers the routes.ts modules of the subsystem folders into one list, and refuses the
// mistakes that would otherwise show up only as a dead link: a malformed path, or one path
// declared twice.
import { MENU_GROUP_IDS, type RouteEntry, type RouteModule } from "./routeTypes";

const PATH_PATTERN = /^\/(?:[a-z0-9_-]+(?:\/[a-z0-9_-]+)*)?$/;

function compareText(a: string, b: string): number {
  return a < b ? -1 : a > b ? 1 : 0;
}

/** Every route of the given modules (keyed by file, as `import.meta.glob` answers them), by path. */
export function collectRoutes(modules: Readonly<Record<string, RouteModule>>): readonly RouteEntry[] {
  const byPath = new Map<string, RouteEntry>();
  const files = Object.keys(modules).sort(compareText);
  for (const file of files) {
    const routes = modules[file]?.routes;
    if (!Array.isArray(routes)) throw new Error(`${file} exports no list of routes`);
    for (const route of routes as readonly RouteEntry[]) {
      if (!PATH_PATTERN.test(route.path)) throw new Error(`${file}: the route path "${route.path}" is not a plain path`);
      if (byPath.has(route.path)) throw new Error(`${file}: the route ${route.path} is declared twice`);
      if (route.menu && !MENU_GROUP_IDS.includes(route.menu.group)) {
        throw new Error(`${file}: the route ${route.path} names the unknown menu group "${route.menu.group}"`);
      }
      byPath.set(route.path, Object.freeze({ ...route }));
    }
  }
  return Object.freeze([...byPath.values()].sort((a, b) => compareText(a.path, b.path)));
}
