// The HTML pages of the export, one per route of the program.
export const DASHBOARD_PAGES = [
  "analytics", "backup", "cheques", "customers", "customers/balances", "customers/customer",
  "customers/statement", "dispatch-label", "expenses", "how-to", "installment-calculator",
  "installment-sales", "installment-sales/edit", "invoice", "invoices", "invoices/edit",
  "invoices/preview", "invoices/print", "items", "letterhead", "notebook", "notes",
  "parties-balances", "payroll", "price-list", "profit-loss", "purchases", "purchases/edit",
  "purchases/new", "purchases/preview", "purchases/print", "purchases/suppliers",
  "purchases/suppliers/balances", "purchases/suppliers/statement", "purchases/suppliers/supplier",
  "rentals", "sale-statment", "settings", "sms-panel", "templates", "themes", "updater",
];

export const ROUTE_PAGES = [
  "/index.html", "/404.html", "/_not-found.html", "/onboarding.html", "/update-required.html",
  "/dashboard.html",
  ...DASHBOARD_PAGES.map((p) => `/dashboard/${p}.html`),
];
