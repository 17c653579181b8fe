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
    page: () => import("./SettingsPage").then((m) => ({ default: m.SettingsPage })),
  },
  {
    path: "/dashboard/backup",
    title: "پشتیبان‌گیری و بازیابی",
    icon: DatabaseBackup,
    menu: { group: "settings", order: 20 },
    helpSection: "backup",
    page: () => import("./backup/BackupPage").then((m) => ({ default: m.BackupPage })),
  },
  {
    path: "/dashboard/updater",
    title: "بروزرسانی نرم‌افزار",
    icon: RefreshCw,
    menu: { group: "settings", order: 50 },
    page: () => import("./updates/UpdaterPage").then((m) => ({ default: m.UpdaterPage })),
  },
  {
    path: "/onboarding",
    title: "راه‌اندازی اولیه",
    icon: Sparkles,
    page: () => import("./onboarding/OnboardingPage").then((m) => ({ default: m.OnboardingPage })),
  },
  {
    path: "/update-required",
    title: "بروزرسانی اجباری",
    icon: TriangleAlert,
    page: () => import("./updates/UpdateRequiredPage").then((m) => ({ default: m.UpdateRequiredPage })),
  },
];
