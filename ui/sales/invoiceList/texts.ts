// The invoice list page's own texts.
export const INVOICE_LIST_TEXTS = Object.freeze({
  title: "فاکتورها",
  subtitle: "تاریخچه فاکتورهای صادر شده",
  newInvoice: " فاکتور جدید",
  placeholder: "جستجو بر اساس شماره فاکتور، نام مشتری یا تلفن...  (Ctrl+K)",
  noMatch: "فاکتوری با این مشخصات یافت نشد",
  noInvoices: "هنوز فاکتوری صادر نشده است",
  createFirst: " ایجاد فاکتور جدید",
  loading: "در حال بارگذاری فاکتورها…",
  loadFailed: "Error loading invoices:",
});
