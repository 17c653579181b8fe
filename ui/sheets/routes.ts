// The business sheets: letterhead, price list and dispatch label.
import { Package, Stamp, Tags } from "lucide-react";
import type { RouteEntry } from "../shell/routes/routeTypes";

export const routes: readonly RouteEntry[] = [
  {
    path: "/dashboard/letterhead",
    title: "سربرگ",
    icon: Stamp,
    menu: { group: "tools", order: 40 },
    helpSection: "letterhead",
    page: null,
  },
  {
    path: "/dashboard/price-list",
    title: "لیست قیمت",
    icon: Tags,
    menu: { group: "tools", order: 50 },
    helpSection: "price-list",
    page: null,
  },
  {
    path: "/dashboard/dispatch-label",
    title: "لیبل آدرس",
    icon: Package,
    menu: { group: "tools", order: 60 },
    helpSection: "dispatch-label",
    page: null,
  },
];
