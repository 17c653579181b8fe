// Purchases and suppliers.
import { Banknote, FilePen, FileSearch, Printer, ShoppingBag, ShoppingCart, Truck, Wallet } from "lucide-react";
import type { RouteEntry } from "../shell/routes/routeTypes";

export const routes: readonly RouteEntry[] = [
  {
    path: "/dashboard/purchases/new",
    title: "ثبت فاکتور خرید",
    icon: ShoppingBag,
    menu: { group: "purchases", order: 10 },
    helpSection: "create-purchase",
    page: () => import("./NewPurchasePage").then((m) => ({ default: m.NewPurchasePage })),
  },
  {
    path: "/dashboard/purchases",
    title: "لیست فاکتورهای خرید",
    icon: ShoppingCart,
    menu: { group: "purchases", order: 20 },
    helpSection: "purchase-list",
    page: () => import("./PurchasesPage").then((m) => ({ default: m.PurchasesPage })),
  },
  {
    path: "/dashboard/purchases/edit",
    title: "ویرایش فاکتور خرید",
    icon: FilePen,
    helpSection: "purchase-edit",
    page: () => import("./EditPurchasePage").then((m) => ({ default: m.EditPurchasePage })),
  },
  {
    path: "/dashboard/purchases/preview",
    title: "جزئیات فاکتور خرید",
    icon: FileSearch,
    helpSection: "purchase-preview",
    page: () => import("./PurchaseDetailPage").then((m) => ({ default: m.PurchaseDetailPage })),
  },
  {
    path: "/dashboard/purchases/print",
    title: "چاپ فاکتور خرید",
    icon: Printer,
    page: () => import("./PurchasePrintPage").then((m) => ({ default: m.PurchasePrintPage })),
  },
  {
    path: "/dashboard/purchases/suppliers",
    title: "لیست تامین‌کنندگان",
    icon: Truck,
    menu: { group: "suppliers", order: 10 },
    helpSection: "suppliers-list",
    page: () => import("./SuppliersPage").then((m) => ({ default: m.SuppliersPage })),
  },
  {
    path: "/dashboard/purchases/suppliers/supplier",
    title: "جزئیات تامین‌کننده",
    icon: Truck,
    helpSection: "supplier-details",
    page: () => import("./SupplierProfilePage").then((m) => ({ default: m.SupplierProfilePage })),
  },
  {
    path: "/dashboard/purchases/suppliers/statement",
    title: "صورت‌حساب تامین‌کننده",
    icon: Banknote,
    menu: { group: "suppliers", order: 20 },
    helpSection: "supplier-statement",
    page: () => import("./SupplierStatementPage").then((m) => ({ default: m.SupplierStatementPage })),
  },
  {
    path: "/dashboard/purchases/suppliers/balances",
    title: "مانده حساب تامین‌کنندگان",
    icon: Wallet,
    menu: { group: "suppliers", order: 30 },
    helpSection: "suppliers-balances",
    page: () => import("./SupplierBalancesPage").then((m) => ({ default: m.SupplierBalancesPage })),
  },
];
