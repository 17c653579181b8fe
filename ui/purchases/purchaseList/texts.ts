// The texts of the purchase list, its cards, its table and its batch delete.
export const PURCHASE_LIST_TEXTS = Object.freeze({
  title: "فاکتورهای خرید",
  subtitle: "تاریخچه فاکتورهای خرید از تامین‌کنندگان",
  newPurchase: " خرید جدید",
  placeholder: "جستجو بر اساس شماره فاکتور، نام تامین‌کننده یا تلفن... (Ctrl+K)",
  noMatch: "فاکتور خریدی با این مشخصات یافت نشد",
  noPurchases: "هنوز فاکتور خریدی ثبت نشده است",
  createFirst: " ثبت خرید جدید",
  loading: "در حال بارگذاری...",
  loadFailed: "Error loading purchases:",
});

export const PURCHASE_STATS_TEXTS = Object.freeze({
  total: "مجموع مبالغ خرید",
  paid: "پرداخت شده",
  waiting: "در انتظار پرداخت",
  count: " عدد",
});

export const PURCHASE_TABLE_TEXTS = Object.freeze({
  number: "شماره",
  date: "تاریخ",
  supplier: "تامین‌کننده",
  amount: "مبلغ",
  debt: "مانده",
  status: "وضعیت",
  actions: "عملیات",
  noName: "بدون نام",
  settled: "تسویه شده",
  selectPage: "انتخاب همه",
  selectRow: (number: string) => `انتخاب فاکتور ${number}`,
  view: "مشاهده",
  edit: "ویرایش",
  closedNotEditable: "فاکتور بسته شده",
  print: "چاپ",
  paid: "پرداخت شده",
  partial: "پرداخت جزئی",
  waiting: "در انتظار پرداخت",
});

export const PURCHASE_BATCH_TEXTS = Object.freeze({
  selected: " مورد انتخاب شده",
  batchDelete: (count: string) => `حذف گروهی (${count})`,
  clear: "لغو انتخاب",
  title: "حذف گروهی فاکتورهای خرید",
  question: (count: string) => `آیا از حذف ${count} فاکتور خرید انتخاب‌شده اطمینان دارید؟`,
  irreversible: "این عملیات غیرقابل بازگشت است.",
  phraseLabelBefore: "برای تایید، عبارت «",
  phraseLabelAfter: "» را وارد کنید:",
  copyPhrase: "کپی عبارت تایید",
  deleted: " فاکتور خرید با موفقیت حذف شد",
  failed: "خطا در حذف گروهی فاکتورهای خرید",
});
