// Customer accounts and the party reports.
import { Banknote, HandCoins, ScrollText, User, Users, Wallet } from "lucide-react";
import type { RouteEntry } from "../shell/routes/routeTypes";

export const routes: readonly RouteEntry[] = [
  {
    path: "/dashboard/customers",
    title: "لیست مشتریان",
    icon: Users,
    menu: { group: "customers", order: 10 },
    helpSection: "customers-list",
    page: () => import("./CustomersPage").then((m) => ({ default: m.CustomersPage })),
  },
  {
    path: "/dashboard/customers/customer",
    title: "جزئیات مشتری",
    icon: User,
    helpSection: "customer-details",
    page: () => import("./CustomerProfilePage").then((m) => ({ default: m.CustomerProfilePage })),
  },
  {
    path: "/dashboard/customers/statement",
    title: "صورت‌حساب مشتری",
    icon: Banknote,
    menu: { group: "customers", order: 20 },
    helpSection: "customer-statement",
    page: () => import("./CustomerStatementPage").then((m) => ({ default: m.CustomerStatementPage })),
  },
  {
    path: "/dashboard/customers/balances",
    title: "مانده حساب مشتریان",
    icon: Wallet,
    menu: { group: "customers", order: 30 },
    helpSection: "customers-balances",
    page: () => import("./CustomerBalancesPage").then((m) => ({ default: m.CustomerBalancesPage })),
  },
  {
    path: "/dashboard/sale-statment",
    title: "دفتر معین حساب",
    icon: ScrollText,
    menu: { group: "finance", order: 10 },
    helpSection: "general-ledger",
    page: () => import("./GeneralLedgerPage").then((m) => ({ default: m.GeneralLedgerPage })),
  },
  {
    path: "/dashboard/parties-balances",
    title: "مانده حساب اشخاص",
    icon: HandCoins,
    menu: { group: "finance", order: 30 },
    helpSection: "parties-balances",
    page: () => import("./PartiesBalancesPage").then((m) => ({ default: m.PartiesBalancesPage })),
  },
];
