// Rentals: items, contracts, receipts and the calendar, all on one page.
import { KeyRound } from "lucide-react";
import type { RouteEntry } from "../shell/routes/routeTypes";

export const routes: readonly RouteEntry[] = [
  // An entry of its own in the finance group, where the help already places it.
  {
    path: "/dashboard/rentals",
    title: "مدیریت اجاره",
    icon: KeyRound,
    menu: { group: "finance", order: 60 },
    helpSection: "rentals",
    page: () => import("./RentalsPage").then((m) => ({ default: m.RentalsPage })),
  },
];
