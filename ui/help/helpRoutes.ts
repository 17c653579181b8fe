// Which help section a page path shows. The table is walked in order and the first entry that
// matches decides, so a more specific path comes before the path it lies under.

/** "below": the path itself or any path below it; "exact": the path itself, with or without a final "/". */
export type HelpRouteMatch = "below" | "exact";

export interface HelpRoute {
  path: string;
  match: HelpRouteMatch;
  key: string;
}

const below = (path: string, key: string): HelpRoute => ({ path, match: "below", key });
const exact = (path: string, key: string): HelpRoute => ({ path, match: "exact", key });

export const HELP_ROUTES: readonly HelpRoute[] = Object.freeze([
  below("/dashboard/installment-sales", "installment-sale"),
  below("/dashboard/invoices/print", "invoice-print"),
  below("/dashboard/invoices/preview", "invoice-preview"),
  below("/dashboard/invoices/edit", "invoice-edit"),
  // No page lives here; the entry only adds a match for the invoice form.
  below("/dashboard/invoices/create", "create-invoice"),
  below("/dashboard/invoices", "invoice-list"),
  exact("/dashboard/invoice", "create-invoice"),
  below("/dashboard/customers/statement", "customer-statement"),
  below("/dashboard/customers/balances", "customers-balances"),
  below("/dashboard/customers/customer", "customer-details"),
  exact("/dashboard/customers", "customers-list"),
  below("/dashboard/cheques", "cheques"),
  below("/dashboard/backup", "backup"),
  below("/dashboard/templates", "templates-page"),
  below("/dashboard/letterhead", "letterhead"),
  below("/dashboard/price-list", "price-list"),
  below("/dashboard/dispatch-label", "dispatch-label"),
  below("/dashboard/expenses", "expenses"),
  below("/dashboard/payroll", "payroll"),
  below("/dashboard/rentals", "rentals"),
  below("/dashboard/settings", "settings"),
  below("/dashboard/sale-statment", "general-ledger"),
  below("/dashboard/parties-balances", "parties-balances"),
  below("/dashboard/analytics", "analytics"),
  below("/dashboard/profit-loss", "profit-loss"),
  below("/dashboard/notebook", "notebook"),
  below("/dashboard/installment-calculator", "installment-calculator"),
  below("/dashboard/purchases/preview", "purchase-preview"),
  below("/dashboard/purchases/edit", "purchase-edit"),
  below("/dashboard/purchases/new", "create-purchase"),
  exact("/dashboard/purchases", "purchase-list"),
  below("/dashboard/purchases/suppliers/balances", "suppliers-balances"),
  below("/dashboard/purchases/suppliers/statement", "supplier-statement"),
  below("/dashboard/purchases/suppliers/supplier", "supplier-details"),
  exact("/dashboard/purchases/suppliers", "suppliers-list"),
  below("/dashboard/items", "items"),
  below("/dashboard/notes", "notes"),
  below("/dashboard/sms-panel", "sms-panel"),
  // The home dashboard: matched so that nothing below decides, but it has no section.
  exact("/dashboard", "dashboard"),
]);

export function routeMatches(route: HelpRoute, pathname: string): boolean {
  if (pathname === route.path) return true;
  if (route.match === "exact") return pathname === `${route.path}/`;
  return pathname.startsWith(`${route.path}/`);
}

/** The key of the first entry that matches the path, or null when none does (or the path is empty). */
export function helpKeyForPath(pathname: string | null | undefined): string | null {
  if (!pathname) return null;
  return HELP_ROUTES.find((route) => routeMatches(route, pathname))?.key ?? null;
}
