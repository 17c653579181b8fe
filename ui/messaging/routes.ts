// Text messaging.
import { MessageSquare } from "lucide-react";
import type { RouteEntry } from "../shell/routes/routeTypes";

export const routes: readonly RouteEntry[] = [
  {
    path: "/dashboard/sms-panel",
    title: "پنل پیامک",
    icon: MessageSquare,
    menu: { group: "tools", order: 30 },
    helpSection: "sms-panel",
    page: () => import("./SmsPanelPage").then((m) => ({ default: m.SmsPanelPage })),
  },
];
