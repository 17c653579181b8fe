// The in-app help: the how-to page that lists every page's questions.
import { BookOpenText } from "lucide-react";
import type { RouteEntry } from "../shell/routes/routeTypes";

export const routes: readonly RouteEntry[] = [
  {
    path: "/dashboard/how-to",
    title: "راهنمای استفاده",
    icon: BookOpenText,
    menu: { group: "settings", order: 60 },
    page: () => import("./HowToPage").then((m) => ({ default: m.HowToPage })),
  },
];
