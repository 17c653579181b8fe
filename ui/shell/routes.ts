// The shell's own screens: the start page, the dashboard's home and the theme gallery.
import { LayoutDashboard, Palette, Rocket } from "lucide-react";
import type { RouteEntry } from "./routes/routeTypes";

export const routes: readonly RouteEntry[] = [
  {
    path: "/",
    title: "ورنا فاکتور",
    icon: Rocket,
    page: () => import("./start/StartPage").then((m) => ({ default: m.StartPage })),
  },
  {
    path: "/dashboard",
    title: "میز کار",
    icon: LayoutDashboard,
    menu: { group: "main", order: 10 },
    helpSection: "dashboard",
    page: () => import("./home/HomePage").then((m) => ({ default: m.HomePage })),
  },
  {
    path: "/dashboard/themes",
    title: "پوسته نرم‌افزار",
    icon: Palette,
    menu: { group: "settings", order: 40 },
    page: () => import("./pages/ThemesPage").then((m) => ({ default: m.ThemesPage })),
  },
];
