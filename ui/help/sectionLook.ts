// How a section looks on the how-to page: its icon (the menu icon of its page, or of the list
// the page is opened from) and its tile colour, taken in turn from a cycle of ten.
import type { LucideIcon } from "lucide-react";
import { CircleHelp } from "lucide-react";
import type { HelpKey } from "./mascotHelp";

/** The menu entry whose icon each section takes. */
export const SECTION_ICON_PAGES: Readonly<Record<HelpKey, string>> = Object.freeze({
  "create-invoice": "/dashboard/invoice",
  "invoice-list": "/dashboard/invoices",
  "invoice-preview": "/dashboard/invoices",
  "invoice-edit": "/dashboard/invoices",
  // Instalment sales are listed with the invoices.
  "installment-sale": "/dashboard/invoices",
  expenses: "/dashboard/expenses",
  items: "/dashboard/items",
  notes: "/dashboard/notes",
  "customers-list": "/dashboard/customers",
  "customer-details": "/dashboard/customers",
  "customers-balances": "/dashboard/customers/balances",
  cheques: "/dashboard/cheques",
  "suppliers-list": "/dashboard/purchases/suppliers",
  "supplier-details": "/dashboard/purchases/suppliers",
  "supplier-statement": "/dashboard/purchases/suppliers/statement",
  "customer-statement": "/dashboard/customers/statement",
  "suppliers-balances": "/dashboard/purchases/suppliers/balances",
  "create-purchase": "/dashboard/purchases/new",
  "purchase-list": "/dashboard/purchases",
  "purchase-preview": "/dashboard/purchases",
  "purchase-edit": "/dashboard/purchases",
  "general-ledger": "/dashboard/sale-statment",
  "parties-balances": "/dashboard/parties-balances",
  analytics: "/dashboard/analytics",
  "profit-loss": "/dashboard/profit-loss",
  notebook: "/dashboard/notebook",
  "installment-calculator": "/dashboard/installment-calculator",
  settings: "/dashboard/settings",
  backup: "/dashboard/backup",
  "templates-page": "/dashboard/templates",
  "invoice-print": "/dashboard/invoices",
  letterhead: "/dashboard/letterhead",
  "price-list": "/dashboard/price-list",
  "dispatch-label": "/dashboard/dispatch-label",
  "sms-panel": "/dashboard/sms-panel",
  payroll: "/dashboard/payroll",
  rentals: "/dashboard/rentals",
});

export interface MenuIconEntry {
  href: string;
  icon: LucideIcon;
}

/** The section's icon among these menu entries; a question mark when its page is not in the menu. */
export function sectionIcon(key: HelpKey, menu: readonly MenuIconEntry[]): LucideIcon {
  const href = SECTION_ICON_PAGES[key];
  return menu.find((entry) => entry.href === href)?.icon ?? CircleHelp;
}

export type TileColour = "blue" | "green" | "purple" | "orange" | "teal" | "pink" | "indigo" | "cyan" | "amber" | "red";

export const TILE_COLOURS: readonly TileColour[] = Object.freeze([
  "blue",
  "green",
  "purple",
  "orange",
  "teal",
  "pink",
  "indigo",
  "cyan",
  "amber",
  "red",
]);

/** The tile's background and icon colour of each colour of the cycle; translucent, so they suit light and dark themes. */
export const TILE_CLASSES: Readonly<Record<TileColour, string>> = Object.freeze({
  blue: "bg-blue-500/15 text-blue-500",
  green: "bg-green-500/15 text-green-500",
  purple: "bg-purple-500/15 text-purple-500",
  orange: "bg-orange-500/15 text-orange-500",
  teal: "bg-teal-500/15 text-teal-500",
  pink: "bg-pink-500/15 text-pink-500",
  indigo: "bg-indigo-500/15 text-indigo-500",
  cyan: "bg-cyan-500/15 text-cyan-500",
  amber: "bg-amber-500/15 text-amber-500",
  red: "bg-red-500/15 text-red-500",
});

/** The colour of the section at this position (from 0). */
export function tileColour(position: number): TileColour {
  return TILE_COLOURS[((position % TILE_COLOURS.length) + TILE_COLOURS.length) % TILE_COLOURS.length];
}
