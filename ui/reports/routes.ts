// Analytics and the profit-and-loss report.
import { TrendingUp, TrendingUpDown } from "lucide-react";
import type { RouteEntry } from "../shell/routes/routeTypes";

export const routes: readonly RouteEntry[] = [
  {
    path: "/dashboard/profit-loss",
    title: "سود و زیان",
    icon: TrendingUp,
    menu: { group: "finance", order: 70 },
    helpSection: "profit-loss",
    page: () => import("./profitLoss/ProfitLossPage").then((m) => ({ default: m.ProfitLossPage })),
  },
  {
    path: "/dashboard/analytics",
    title: "تحلیل و آمار",
    icon: TrendingUpDown,
    menu: { group: "finance", order: 80 },
    helpSection: "analytics",
    page: () => import("./analytics/AnalyticsPage").then((m) => ({ default: m.AnalyticsPage })),
  },
];
