// The program's menu, built from the routes that carry a menu entry. The same lists are the
// page index of the header's global search.
import type { LucideIcon } from "lucide-react";
import { ALL_ROUTES } from "../routes/allRoutes";
import type { MenuGroupId, RouteEntry } from "../routes/routeTypes";

export interface NavigationItem {
  title: string;
  href: string;
  icon: LucideIcon;
  /** A collapsible sub-menu (no entry of the current menu has one). */
  sublinks?: NavigationItem[];
}

export interface NavigationGroup {
  label: string;
  items: NavigationItem[];
}

/** The groups in menu order; "settings" is the list below the main menu's separator. */
export const MENU_GROUP_LABELS: Readonly<Record<MenuGroupId, string>> = Object.freeze({
  main: "منوی اصلی",
  sales: "فروش",
  customers: "مشتریان",
  purchases: "خرید",
  suppliers: "تامین‌کنندگان",
  finance: "مالی",
  tools: "ابزارها",
  settings: "تنظیمات نرم‌افزار",
});

const SETTINGS_GROUP: MenuGroupId = "settings";

export interface Menu {
  navigationGroups: readonly NavigationGroup[];
  settingGroups: readonly NavigationGroup[];
}

/** The menu of these routes: every group that has an entry, its items by their order. */
export function buildMenu(routes: readonly RouteEntry[]): Menu {
  const groups = (Object.keys(MENU_GROUP_LABELS) as MenuGroupId[]).map((id) => {
    const entries = routes.filter((route) => route.menu?.group === id);
    entries.sort((a, b) => (a.menu?.order ?? 0) - (b.menu?.order ?? 0) || (a.path < b.path ? -1 : 1));
    const items = entries.map(({ title, path, icon }): NavigationItem => ({ title, href: path, icon }));
    return { id, group: Object.freeze({ label: MENU_GROUP_LABELS[id], items }) };
  });
  const filled = groups.filter(({ group }) => group.items.length > 0);
  return {
    navigationGroups: Object.freeze(filled.filter(({ id }) => id !== SETTINGS_GROUP).map(({ group }) => group)),
    settingGroups: Object.freeze(filled.filter(({ id }) => id === SETTINGS_GROUP).map(({ group }) => group)),
  };
}

const menu = buildMenu(ALL_ROUTES);

export const navigationGroups: readonly NavigationGroup[] = menu.navigationGroups;
export const settingGroups: readonly NavigationGroup[] = menu.settingGroups;

/** Whether a menu entry is the page at this path: the path must equal the entry exactly. */
export function isActiveHref(pathname: string, href: string): boolean {
  return pathname === href;
}
