// The analytics page's texts.
export type AnalyticsTab = "invoices" | "purchases";

export interface TabLabels {
  totalCard: string;
  paidCard: string;
  unpaidCard: string;
  paidSubtitle: string;
  unpaidSubtitle: string;
  chartTitle: string;
  chartSubtitle: string;
  totalSeries: string;
  paidSeries: string;
  unpaidSeries: string;
}

export const TAB_LABELS: Readonly<Record<AnalyticsTab, TabLabels>> = {
  invoices: {
    totalCard: "کل فروش",
    paidCard: "دریافتی",
    unpaidCard: "مطالبات",
    paidSubtitle: "نرخ وصول",
    unpaidSubtitle: "مانده بدهی",
    chartTitle: "روند فروش ماهانه",
    chartSubtitle: "مجموع فروش در هر ماه",
    totalSeries: "مبلغ کل فروش",
    paidSeries: "دریافت شده",
    unpaidSeries: "مطالبات",
  },
  purchases: {
    totalCard: "کل خرید",
    paidCard: "پرداختی",
    unpaidCard: "بدهی‌ها",
    paidSubtitle: "نرخ پرداخت",
    unpaidSubtitle: "مانده بدهی",
    chartTitle: "روند خرید ماهانه",
    chartSubtitle: "مجموع خرید در هر ماه",
    totalSeries: "مبلغ کل خرید",
    paidSeries: "پرداخت شده",
    unpaidSeries: "بدهی",
  },
};

export const ANALYTICS_TEXTS = {
  title: "تحلیل و آمار",
  subtitle: "بررسی عملکرد مالی و وضعیت فاکتورها",
  salesTab: "فاکتورهای فروش",
  purchasesTab: "فاکتورهای خرید",
  filters: "فیلترها",
  from: "از تاریخ",
  to: "تا تاریخ",
  between: "تا",
  resetFilters: "بازنشانی فیلترها",
  captionFrom: "از تاریخ ",
  captionTo: " تا ",
  allInvoices: "کل فاکتورها",
  countSuffix: " عدد",
  paidBadge: " پرداخت",
  partialBadge: " جزئی",
  unpaidBadge: " بدهی",
  totalSubtitle: "مجموع فاکتورها",
  chartKinds: [
    { value: "bar", label: "میله‌ای", title: "نمودار میله‌ای" }, // spelling-allow: "میله" (a bar) is no verb
    { value: "area", label: "ناحیه‌ای", title: "نمودار ناحیه‌ای" },
    { value: "line", label: "خطی", title: "نمودار خطی" },
  ],
  chartKind: "نوع نمودار",
  axisMillion: "م",
  noData: "داده‌ای برای نمایش وجود ندارد",
  statusTitle: "وضعیت پرداخت",
  statusSubtitle: "تفکیک مبالغ بر اساس وضعیت",
  topCustomers: "مشتریان برتر",
  topCustomersSubtitle: "۵ مشتری با بیشترین تعداد فاکتور در این بازه زمانی",
  invoiceCountSeries: "تعداد فاکتور",
  invoiceCountTip: "تعداد فاکتور:",
  totalTip: "مبلغ کل:",
  noCustomers: "مشتری فعالی در این بازه وجود ندارد",
  itemsSold: "کالاهای فروش‌رفته",
  itemsSoldSubtitle: "مجموع تعداد فروش هر کالا در این بازه زمانی (فقط فاکتورهای فروش)",
  rowNumber: "ردیف",
  itemName: "نام کالا",
  quantitySold: "تعداد فروش",
  unit: "واحد",
  noUnit: "—",
  noItems: "کالایی در این بازه فروش نرفته است",
  logError: "Analytics error:",
} as const;

export type ChartKind = "bar" | "area" | "line";
