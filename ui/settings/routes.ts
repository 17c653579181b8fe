// Settings, first-run set-up, backup and updates.
import { DatabaseBackup, RefreshCw, Settings, Sparkles, TriangleAlert } from "lucide-react";
import type { RouteEntry } from "../shell/routes/routeTypes";

export const routes: readonly RouteEntry[] = [
  {
    path: "/dashboard/settings",
    title: "تنظیمات عمومی",
    icon: Settings,
    menu: { group: "settings", order: 10 },
    helpSection: "settings",
    page: null,
  },
  {
    path: "/dashboard/backup",
    title: "پشتیبان‌گیری و بازیابی",
    icon: DatabaseBackup,
    menu: { group: "settings", order: 20 },
    helpSection: "backup",
    page: null,
  },
  {
    path: "/dashboard/updater",
    title: "بروزرسانی نرم‌افزار",
    icon: RefreshCw,
    menu: { group: "settings", order: 50 },
    page: null,
  },
  { path: "/onboarding", title: "راه‌اندازی اولیه", icon: Sparkles, page: null },
  { path: "/update-required", title: "بروزرسانی اجباری", icon: TriangleAlert, page: null },
];
