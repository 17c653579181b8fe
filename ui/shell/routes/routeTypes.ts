// What a subsystem's routes.ts declares for each of its screens. The router, the menu, the
// global search and the export's HTML pages are all built from these entries, so a screen is
// declared in one place. This module imports nothing at run time: the export script loads the
// route modules in Node without the pages.
import type { LucideIcon } from "lucide-react";
import type { ComponentType } from "react";

/** The menu groups, in the order of the menu; their labels are in layout/navigation.ts. */
export const MENU_GROUP_IDS = ["main", "sales", "customers", "purchases", "suppliers", "finance", "tools", "settings"] as const;

export type MenuGroupId = (typeof MENU_GROUP_IDS)[number];

/** Where a screen sits in the menu: its group, and its place inside the group (smaller first). */
export interface MenuPlacement {
  group: MenuGroupId;
  order: number;
}

/** A lazy import of the screen's module, answering the page component as `default`. */
export type PageLoader = () => Promise<{ default: ComponentType }>;

export interface RouteEntry {
  /** The full path: "/", "/onboarding", "/dashboard" or "/dashboard/<page>". */
  path: string;
  title: string;
  icon: LucideIcon;
  /** Absent: the screen has no menu entry (it is opened from another screen). */
  menu?: MenuPlacement;
  /** The key of the screen's section in the in-app help. */
  helpSection?: string;
  /** null: the screen is not built yet, and the route shows the not-found page. */
  page: PageLoader | null;
}

/** What a routes.ts module exports. */
export interface RouteModule {
  routes: readonly RouteEntry[];
}
