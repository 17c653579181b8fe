// Sales invoices: issuing, the list, editing, the detail and print pages, and the templates.
import { FilePen, FileSearch, FileText, LayoutTemplate, Printer, Receipt } from "lucide-react";
import type { RouteEntry } from "../shell/routes/routeTypes";

export const routes: readonly RouteEntry[] = [
  {
    path: "/dashboard/invoice",
    title: "صدور فاکتور فروش",
    icon: FileText,
    menu: { group: "sales", order: 10 },
    helpSection: "create-invoice",
    page: () => import("./NewInvoicePage").then((m) => ({ default: m.NewInvoicePage })),
  },
  {
    path: "/dashboard/invoices",
    title: "لیست فاکتورهای فروش",
    icon: Receipt,
    menu: { group: "sales", order: 20 },
    helpSection: "invoice-list",
    page: () => import("./InvoicesPage").then((m) => ({ default: m.InvoicesPage })),
  },
  {
    path: "/dashboard/invoices/edit",
    title: "ویرایش فاکتور",
    icon: FilePen,
    helpSection: "invoice-edit",
    page: () => import("./EditInvoicePage").then((m) => ({ default: m.EditInvoicePage })),
  },
  {
    path: "/dashboard/invoices/preview",
    title: "جزئیات فاکتور",
    icon: FileSearch,
    helpSection: "invoice-preview",
    page: () => import("./InvoiceDetailPage").then((m) => ({ default: m.InvoiceDetailPage })),
  },
  {
    path: "/dashboard/invoices/print",
    title: "چاپ فاکتور",
    icon: Printer,
    helpSection: "invoice-print",
    page: () => import("./print/InvoicePrintPage").then((m) => ({ default: m.InvoicePrintPage })),
  },
  {
    path: "/dashboard/templates",
    title: "قالب‌های فاکتور",
    icon: LayoutTemplate,
    menu: { group: "settings", order: 30 },
    helpSection: "templates-page",
    page: () => import("./templateGallery/TemplateGalleryPage").then((m) => ({ default: m.TemplateGalleryPage })),
  },
];
