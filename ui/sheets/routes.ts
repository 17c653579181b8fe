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
    page: () => import("./letterhead/LetterheadPage").then((m) => ({ default: m.LetterheadPage })),
  },
  {
    path: "/dashboard/price-list",
    title: "لیست قیمت",
    icon: Tags,
    menu: { group: "tools", order: 50 },
    helpSection: "price-list",
    page: () => import("./priceList/PriceListPage").then((m) => ({ default: m.PriceListPage })),
  },
  {
    path: "/dashboard/dispatch-label",
    title: "لیبل آدرس",
    icon: Package,
    menu: { group: "tools", order: 60 },
    helpSection: "dispatch-label",
    page: () => import("./dispatch/DispatchLabelPage").then((m) => ({ default: m.DispatchLabelPage })),
  },
];
