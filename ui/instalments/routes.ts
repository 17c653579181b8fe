// Instalment sales, the instalment calculator and the cheque register.
import { CalendarClock, CalendarRange, FileCheck, FilePen } from "lucide-react";
import type { RouteEntry } from "../shell/routes/routeTypes";

export const routes: readonly RouteEntry[] = [
  // Opened from the sales form, not from the menu.
  {
    path: "/dashboard/installment-sales",
    title: "فروش اقساطی",
    icon: CalendarRange,
    helpSection: "installment-sale",
    page: () => import("./InstalmentSalePage").then((m) => ({ default: m.InstalmentSalePage })),
  },
  { path: "/dashboard/installment-sales/edit", title: "فروش اقساطی", icon: FilePen, helpSection: "installment-sale", page: null },
  {
    path: "/dashboard/installment-calculator",
    title: "محاسبه‌گر اقساط",
    icon: CalendarClock,
    menu: { group: "tools", order: 20 },
    helpSection: "installment-calculator",
    page: () => import("./InstalmentCalculatorPage").then((m) => ({ default: m.InstalmentCalculatorPage })),
  },
  {
    path: "/dashboard/cheques",
    title: "مدیریت چک‌ها",
    icon: FileCheck,
    menu: { group: "finance", order: 20 },
    helpSection: "cheques",
    page: () => import("./ChequesPage").then((m) => ({ default: m.ChequesPage })),
  },
];
