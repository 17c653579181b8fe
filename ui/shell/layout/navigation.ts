// The program's menu. The same lists are the page index of the header's global search.
import {
  BadgeDollarSign,
  Banknote,
  BookOpen,
  BookOpenText,
  CalendarClock,
  DatabaseBackup,
  FileCheck,
  FileText,
  HandCoins,
  KeyRound,
  LayoutDashboard,
  LayoutTemplate,
  MessageSquare,
  Package,
  Palette,
  Receipt,
  RefreshCw,
  ScrollText,
  Settings,
  ShoppingBag,
  ShoppingCart,
  Stamp,
  StickyNote,
  Tags,
  TrendingUp,
  TrendingUpDown,
  Truck,
  Users,
  Wallet,
  type LucideIcon,
} from "lucide-react";

export interface NavigationItem {
  title: string;
  href: string;
  icon: LucideIcon;
  /** A collapsible sub-menu (no entry of the current menu has one). */
  sublinks?: NavigationItem[];
}

export interface NavigationGroup {
  label: string;
  items: NavigationItem[];
}

export const navigationGroups: readonly NavigationGroup[] = Object.freeze([
  {
    label: "منوی اصلی",
    items: [{ title: "میز کار", href: "/dashboard", icon: LayoutDashboard }],
  },
  {
    label: "فروش",
    items: [
      { title: "صدور فاکتور فروش", href: "/dashboard/invoice", icon: FileText },
      { title: "لیست فاکتورهای فروش", href: "/dashboard/invoices", icon: Receipt },
      { title: "محصولات و خدمات", href: "/dashboard/items", icon: Package },
      { title: "یادداشت فاکتور", href: "/dashboard/notes", icon: StickyNote },
    ],
  },
  {
    label: "مشتریان",
    items: [
      { title: "لیست مشتریان", href: "/dashboard/customers", icon: Users },
      { title: "صورتحساب مشتری", href: "/dashboard/customers/statement", icon: Banknote },
      { title: "مانده حساب مشتریان", href: "/dashboard/customers/balances", icon: Wallet },
    ],
  },
  {
    label: "خرید",
    items: [
      { title: "ثبت فاکتور خرید", href: "/dashboard/purchases/new", icon: ShoppingBag },
      { title: "لیست فاکتورهای خرید", href: "/dashboard/purchases", icon: ShoppingCart },
    ],
  },
  {
    label: "تامین کنندگان",
    items: [
      { title: "لیست تامین کنندگان", href: "/dashboard/purchases/suppliers", icon: Truck },
      { title: "صورتحساب تامین کننده", href: "/dashboard/purchases/suppliers/statement", icon: Banknote },
      { title: "مانده حساب تامین کنندگان", href: "/dashboard/purchases/suppliers/balances", icon: Wallet },
    ],
  },
  {
    label: "مالی",
    items: [
      { title: "دفتر معین حساب", href: "/dashboard/sale-statment", icon: ScrollText },
      { title: "مدیریت چک ها", href: "/dashboard/cheques", icon: FileCheck },
      { title: "مانده حساب اشخاص", href: "/dashboard/parties-balances", icon: HandCoins },
      { title: "مدیریت هزینه ها", href: "/dashboard/expenses", icon: Wallet },
      // Payroll and rentals have entries of their own here, where the help already places them.
      { title: "حقوق و دستمزد", href: "/dashboard/payroll", icon: BadgeDollarSign },
      { title: "مدیریت اجاره", href: "/dashboard/rentals", icon: KeyRound },
      { title: "سود و زیان", href: "/dashboard/profit-loss", icon: TrendingUp },
      { title: "تحلیل و آمار", href: "/dashboard/analytics", icon: TrendingUpDown },
    ],
  },
  {
    label: "ابزارها",
    items: [
      { title: "دفتر یادداشت شخصی", href: "/dashboard/notebook", icon: BookOpen },
      { title: "محاسبهگر اقساط", href: "/dashboard/installment-calculator", icon: CalendarClock },
      { title: "پنل پیامک", href: "/dashboard/sms-panel", icon: MessageSquare },
      { title: "سربرگ", href: "/dashboard/letterhead", icon: Stamp },
      { title: "لیست قیمت", href: "/dashboard/price-list", icon: Tags },
      { title: "لیبل آدرس", href: "/dashboard/dispatch-label", icon: Package },
    ],
  },
] satisfies NavigationGroup[]);

export const settingGroups: readonly NavigationGroup[] = Object.freeze([
  {
    label: "تنظیمات نرمافزار",
    items: [
      { title: "تنظیمات عمومی", href: "/dashboard/settings", icon: Settings },
      { title: "پشتیبان گیری و بازیابی", href: "/dashboard/backup", icon: DatabaseBackup },
      { title: "قالب های فاکتور", href: "/dashboard/templates", icon: LayoutTemplate },
      { title: "پوسته نرم افزار", href: "/dashboard/themes", icon: Palette },
      { title: "بروزرسانی نرمافزار", href: "/dashboard/updater", icon: RefreshCw },
      { title: "راهنمای استفاده", href: "/dashboard/how-to", icon: BookOpenText },
    ],
  },
] satisfies NavigationGroup[]);

/** Whether a menu entry is the page at this path: the path must equal the entry exactly. */
export function isActiveHref(pathname: string, href: string): boolean {
  return pathname === href;
}
