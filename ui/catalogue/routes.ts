// Items and categories, ready-made invoice notes, and the personal notebook.
import { BookOpen, Package, StickyNote } from "lucide-react";
import type { RouteEntry } from "../shell/routes/routeTypes";

export const routes: readonly RouteEntry[] = [
  {
    path: "/dashboard/items",
    title: "محصولات و خدمات",
    icon: Package,
    menu: { group: "sales", order: 30 },
    helpSection: "items",
    page: () => import("./ItemsPage").then((m) => ({ default: m.ItemsPage })),
  },
  {
    path: "/dashboard/notes",
    title: "یادداشت فاکتور",
    icon: StickyNote,
    menu: { group: "sales", order: 40 },
    helpSection: "notes",
    page: () => import("./NotesPage").then((m) => ({ default: m.NotesPage })),
  },
  {
    path: "/dashboard/notebook",
    title: "دفتر یادداشت شخصی",
    icon: BookOpen,
    menu: { group: "tools", order: 10 },
    helpSection: "notebook",
    page: () => import("./NotebookPage").then((m) => ({ default: m.NotebookPage })),
  },
];
