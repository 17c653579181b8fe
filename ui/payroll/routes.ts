// Expenses and payroll.
import { BadgeDollarSign, Wallet } from "lucide-react";
import type { RouteEntry } from "../shell/routes/routeTypes";

export const routes: readonly RouteEntry[] = [
  {
    path: "/dashboard/expenses",
    title: "مدیریت هزینه‌ها",
    icon: Wallet,
    menu: { group: "finance", order: 40 },
    helpSection: "expenses",
    page: () => import("./ExpensesPage").then((m) => ({ default: m.ExpensesPage })),
  },
  // Payroll has an entry of its own in the finance group, where the help already places it.
  {
    path: "/dashboard/payroll",
    title: "حقوق و دستمزد",
    icon: BadgeDollarSign,
    menu: { group: "finance", order: 50 },
    helpSection: "payroll",
    page: () => import("./PayrollPage").then((m) => ({ default: m.PayrollPage })),
  },
];
