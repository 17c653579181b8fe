import { describe, expect, it } from "vitest";
import { DASHBOARD_PAGES, ROUTE_PAGES } from "../../routes.mjs";
import { navigationGroups, settingGroups } from "../layout/navigation";
import { routeOfExportedPath } from "./ExportedPathAlias";
import { STANDALONE_ROUTES } from "./AppRoutes";

describe("the route table", () => {
  it("gives every exported page a route, and every menu entry an exported page", () => {
    const routes = new Set(["/", "/dashboard", ...STANDALONE_ROUTES.map((p) => `/${p}`), ...DASHBOARD_PAGES.map((p) => `/dashboard/${p}`)]);
    const pages = ROUTE_PAGES.filter((p) => !["/404.html", "/_not-found.html"].includes(p)).map((p) => routeOfExportedPath(p));
    expect(new Set(pages)).toEqual(routes);
    for (const group of [...navigationGroups, ...settingGroups]) {
      for (const item of group.items) expect(routes.has(item.href), item.href).toBe(true);
    }
  });

  it.each([
    ["/index.html", "/"],
    ["/dashboard.html", "/dashboard"],
    ["/dashboard/index.html", "/dashboard"],
    ["/dashboard/purchases/suppliers/balances.html", "/dashboard/purchases/suppliers/balances"],
    ["/dashboard/themes", null],
  ])("reads %s as the route %s", (path, route) => {
    expect(routeOfExportedPath(path)).toBe(route);
  });
});
