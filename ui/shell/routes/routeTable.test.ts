import { execFile } from "node:child_process";
import { existsSync, mkdtempSync, readdirSync, rmSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, relative } from "node:path";
import { promisify } from "node:util";
import { FileText, Wallet } from "lucide-react";
import { describe, expect, it } from "vitest";
import { REPO_ROOT } from "../../testing/host";
import { buildMenu, MENU_GROUP_LABELS, navigationGroups, settingGroups } from "../layout/navigation";
import { ALL_ROUTES } from "./allRoutes";
import { collectRoutes } from "./collectRoutes";
import { routeOfExportedPath } from "./ExportedPathAlias";
import { exportedPages } from "./exportPages";
import { routerTable } from "./routerTable";
import type { RouteEntry, RouteModule } from "./routeTypes";

// The HTML pages that the host's page table holds, one per route of the program.
const PAGE_TABLE_PAGES = [
  "/index.html",
  "/404.html",
  "/_not-found.html",
  "/onboarding.html",
  "/update-required.html",
  "/dashboard.html",
  ...[
    "analytics",
    "backup",
    "cheques",
    "customers",
    "customers/balances",
    "customers/customer",
    "customers/statement",
    "dispatch-label",
    "expenses",
    "how-to",
    "installment-calculator",
    "installment-sales",
    "installment-sales/edit",
    "invoice",
    "invoices",
    "invoices/edit",
    "invoices/preview",
    "invoices/print",
    "items",
    "letterhead",
    "notebook",
    "notes",
    "parties-balances",
    "payroll",
    "price-list",
    "profit-loss",
    "purchases",
    "purchases/edit",
    "purchases/new",
    "purchases/preview",
    "purchases/print",
    "purchases/suppliers",
    "purchases/suppliers/balances",
    "purchases/suppliers/statement",
    "purchases/suppliers/supplier",
    "rentals",
    "sale-statment",
    "settings",
    "sms-panel",
    "templates",
    "themes",
    "updater",
  ].map((p) => `/dashboard/${p}.html`),
];

const routesOf = (table: ReturnType<typeof routerTable>): string[] => [
  ...table.standalone.map((r) => r.path),
  "/dashboard",
  ...table.framed.map((r) => `/dashboard/${r.path}`),
];

describe("the route table", () => {
  it("gives every exported page a route, and every menu entry an exported page", () => {
    const routes = new Set(routesOf(routerTable(ALL_ROUTES)));
    const pages = exportedPages(ALL_ROUTES)
      .filter((p) => !["/404.html", "/_not-found.html"].includes(p))
      .map((p) => routeOfExportedPath(p));
    expect(new Set(pages)).toEqual(routes);
    for (const group of [...navigationGroups, ...settingGroups]) {
      for (const item of group.items) expect(routes.has(item.href), item.href).toBe(true);
    }
  });

  it("exports exactly the pages of the host's page table", () => {
    expect([...exportedPages(ALL_ROUTES)].sort()).toEqual([...PAGE_TABLE_PAGES].sort());
  });

  it("keeps the menu in its order, with the settings list apart", () => {
    const menu = [...navigationGroups, ...settingGroups].map((g) => [g.label, g.items.map((i) => i.href.replace("/dashboard", "") || "/")]);
    const L = MENU_GROUP_LABELS;
    expect(menu).toEqual([
      [L.main, ["/"]],
      [L.sales, ["/invoice", "/invoices", "/items", "/notes"]],
      [L.customers, ["/customers", "/customers/statement", "/customers/balances"]],
      [L.purchases, ["/purchases/new", "/purchases"]],
      [L.suppliers, ["/purchases/suppliers", "/purchases/suppliers/statement", "/purchases/suppliers/balances"]],
      [L.finance, ["/sale-statment", "/cheques", "/parties-balances", "/expenses", "/payroll", "/rentals", "/profit-loss", "/analytics"]],
      [L.tools, ["/notebook", "/installment-calculator", "/sms-panel", "/letterhead", "/price-list", "/dispatch-label"]],
      [L.settings, ["/settings", "/backup", "/templates", "/themes", "/updater", "/how-to"]],
    ]);
    expect(settingGroups).toHaveLength(1);
    for (const item of [...navigationGroups, ...settingGroups].flatMap((g) => g.items)) expect(item.icon, item.href).toBeTruthy();
  });

  const built = ALL_ROUTES.filter((route) => route.page !== null);

  it("builds only these screens", () => {
    expect(built.map((r) => r.path).sort()).toEqual([
      "/",
      "/dashboard",
      "/dashboard/analytics",
      "/dashboard/backup",
      "/dashboard/cheques",
      "/dashboard/customers",
      "/dashboard/customers/balances",
      "/dashboard/customers/customer",
      "/dashboard/customers/statement",
      "/dashboard/dispatch-label",
      "/dashboard/expenses",
      "/dashboard/how-to",
      "/dashboard/installment-calculator",
      "/dashboard/installment-sales",
      "/dashboard/invoice",
      "/dashboard/invoices",
      "/dashboard/invoices/edit",
      "/dashboard/invoices/preview",
      "/dashboard/invoices/print",
      "/dashboard/items",
      "/dashboard/letterhead",
      "/dashboard/notebook",
      "/dashboard/notes",
      "/dashboard/parties-balances",
      "/dashboard/payroll",
      "/dashboard/price-list",
      "/dashboard/profit-loss",
      "/dashboard/purchases",
      "/dashboard/purchases/edit",
      "/dashboard/purchases/new",
      "/dashboard/purchases/preview",
      "/dashboard/purchases/print",
      "/dashboard/purchases/suppliers",
      "/dashboard/purchases/suppliers/balances",
      "/dashboard/purchases/suppliers/statement",
      "/dashboard/purchases/suppliers/supplier",
      "/dashboard/rentals",
      "/dashboard/sale-statment",
      "/dashboard/settings",
      "/dashboard/sms-panel",
      "/dashboard/templates",
      "/dashboard/themes",
      "/dashboard/updater",
      "/onboarding",
      "/update-required",
    ]);
  });

  // One case a screen: the first imports bring the shared modules in, which takes long on a
  // busy machine.
  it.each(built.map((route) => [route.path, route] as const))("loads %s as a page component", async (_path, route) => {
    const module = await route.page!();
    expect(typeof module.default).toBe("function");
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

describe("a route declared in one module", () => {
  const extra: RouteEntry[] = [
    {
      path: "/dashboard/gift-cards",
      title: "کارت هدیه",
      icon: Wallet,
      menu: { group: "sales", order: 25 },
      helpSection: "gift-cards",
      page: null,
    },
    { path: "/dashboard/gift-cards/card", title: "جزئیات کارت هدیه", icon: FileText, page: null },
    { path: "/kiosk", title: "باجه", icon: FileText, page: null },
  ];
  const real = import.meta.glob<RouteModule>("../../*/routes.ts", { eager: true });
  const routes = collectRoutes({ ...real, "../../giftCards/routes.ts": { routes: extra } });

  it("reaches the router, the menu (when it has an entry) and the export", () => {
    const table = routerTable(routes);
    expect(table.framed.map((r) => r.path)).toEqual(expect.arrayContaining(["gift-cards", "gift-cards/card"]));
    expect(table.standalone.map((r) => r.path)).toContain("/kiosk");

    const { navigationGroups: groups } = buildMenu(routes);
    const sales = groups.find((g) => g.label === MENU_GROUP_LABELS.sales)!;
    expect(sales.items.map((i) => i.href)).toEqual([
      "/dashboard/invoice",
      "/dashboard/invoices",
      "/dashboard/gift-cards",
      "/dashboard/items",
      "/dashboard/notes",
    ]);
    const hrefs = groups.flatMap((g) => g.items.map((i) => i.href));
    expect(hrefs).not.toContain("/dashboard/gift-cards/card");
    expect(hrefs).not.toContain("/kiosk");

    expect(exportedPages(routes)).toEqual(
      expect.arrayContaining(["/dashboard/gift-cards.html", "/dashboard/gift-cards/card.html", "/kiosk.html"]),
    );
    expect(exportedPages(routes)).toHaveLength(PAGE_TABLE_PAGES.length + 3);
  });

  it.each<[string, RouteEntry[], RegExp]>([
    ["a path declared twice", [{ ...extra[0]! }, { ...extra[0]! }], /declared twice/],
    ["a path already taken by another module", [{ ...extra[0]!, path: "/dashboard/invoice" }], /declared twice/],
    ["a trailing slash", [{ ...extra[0]!, path: "/dashboard/gift-cards/" }], /not a plain path/],
    ["a relative path", [{ ...extra[0]!, path: "dashboard/gift-cards" }], /not a plain path/],
    ["a query in the path", [{ ...extra[0]!, path: "/dashboard/gift-cards?tab=1" }], /not a plain path/],
    ["an unknown menu group", [{ ...extra[0]!, menu: { group: "nowhere" as never, order: 1 } }], /unknown menu group/],
  ])("is refused with %s", (_, bad, message) => {
    expect(() => collectRoutes({ ...real, "../../giftCards/routes.ts": { routes: bad } })).toThrow(message);
  });
});

describe("the export script", () => {
  it("writes one copy of the shell for every exported page", async () => {
    const out = mkdtempSync(join(tmpdir(), "vorna-export-"));
    try {
      writeFileSync(join(out, "index.html"), "<!doctype html><title>shell</title>");
      await promisify(execFile)(process.execPath, [join(REPO_ROOT, "ui/scripts/export-routes.mjs"), out], { cwd: REPO_ROOT });
      const written: string[] = [];
      const walk = (dir: string): void => {
        for (const name of readdirSync(dir)) {
          const full = join(dir, name);
          if (statSync(full).isDirectory()) walk(full);
          else written.push(`/${relative(out, full)}`);
        }
      };
      walk(out);
      expect(written.sort()).toEqual([...PAGE_TABLE_PAGES].sort());
      expect(existsSync(join(out, "dashboard/purchases/suppliers/balances.html"))).toBe(true);
    } finally {
      rmSync(out, { recursive: true, force: true });
    }
    // The script runs as a child process: room for a loaded machine.
  }, 120_000);
});
