// The party ledger view's own texts.
export const LEDGER_TEXTS = Object.freeze({
  accountState: "وضعیت حساب",
  settledTitle: "حساب تسویه شده است",
  settledText: "هیچ مانده بدهی یا بستانکاری وجود ندارد",
  noEntries: "هنوز تراکنشی در دفتر کل ثبت نشده است",
  allCurrencies: "همه ارزها",
  colPosition: "#",
  colDate: "تاریخ",
  colType: "نوع",
  colDescription: "توضیحات",
  colAmount: "مبلغ",
  colBalance: "مانده",
  colActions: "عملیات",
  emptyDescription: "—",
  rowsName: "رکورد",
  edit: "ویرایش",
  delete: "حذف",
  adjust: "تنظیم مانده",
  adjustTitle: "تنظیم مانده حساب ",
  partyCustomer: "مشتری",
  partySupplier: "تامین‌کننده",
  currentBalance: "مانده فعلی در این ارز",
  loading: "در حال بارگذاری...",
  newBalance: "مانده جدید پس از ثبت",
  debtor: " (بدهکار)",
  creditor: " (بستانکار)",
  settled: " (صاف)",
  amount: "مبلغ",
  maxAmount: "حداکثر مبلغ",
  clearAmount: "پاک کردن مبلغ",
  currency: "ارز",
  date: "تاریخ",
  datePlaceholder: "تاریخ تنظیم مانده",
  description: "توضیحات (اختیاری)",
  increasePlaceholder: "مثلاً: دریافت وجه نقد",
  decreasePlaceholder: "مثلاً: بخشش بدهی",
  submitAdjust: "ثبت تنظیم مانده",
  badAmount: "لطفاً مبلغ معتبر وارد کنید",
  noDate: "لطفاً تاریخ را وارد کنید",
  adjustDone: "تنظیم مانده با موفقیت ثبت شد",
  adjustFailed: "خطا در ثبت تنظیم مانده",
  editTitle: "ویرایش اصلاح دستی",
  editDescription: "تغییر مقادیر رکورد اصلاح دستی",
  saveEdit: "ذخیره تغییرات",
  editDone: "ویرایش با موفقیت ثبت شد",
  editFailed: "خطا در ویرایش رکورد",
  deleteTitle: "آیا از حذف این رکورد مطمئن هستید؟",
  deleteBefore: "این عملیات قابل بازگشت نیست. رکورد اصلاح دستی به مبلغ",
  deleteAfter: "برای همیشه حذف خواهد شد.",
  deleteDone: "رکورد با موفقیت حذف شد",
  deleteFailed: "خطا در حذف رکورد",
  cancel: "انصراف",
});

export type LedgerParty = "customer" | "supplier";

/** The balance card headings: positive balances first, then negative ones shown positive. */
export const BALANCE_HEADINGS: Readonly<Record<LedgerParty, { positive: [string, string]; negative: [string, string] }>> = Object.freeze({
  customer: {
    positive: ["مانده بدهی مشتری", "مبلغی که باید از مشتری دریافت کنید"],
    negative: ["مانده بستانکاری مشتری", "مبلغی که باید به مشتری پرداخت کنید"],
  },
  supplier: {
    positive: ["مانده بستانکاری تامین‌کننده", "مبلغی که باید به تامین‌کننده پرداخت کنید"],
    negative: ["مانده بدهی تامین‌کننده", "مبلغی که باید از تامین‌کننده دریافت کنید"],
  },
});

export type AdjustDirection = "increase" | "decrease";

export interface DirectionTexts {
  tab: string;
  title: string;
  text: string;
  context: string;
  /** The label written into the adjustment's description. */
  label: string;
}

export const DIRECTION_TEXTS: Readonly<Record<LedgerParty, Record<AdjustDirection, DirectionTexts>>> = Object.freeze({
  customer: {
    increase: {
      tab: "افزایش بدهی مشتری (برداشت)",
      title: "افزایش بدهی مشتری",
      text: "این عملیات باعث افزایش بدهی مشتری می‌شود.",
      context: "برداشت توسط مشتری",
      label: "برداشت/خرید توسط مشتری",
    },
    decrease: {
      tab: "کاهش بدهی مشتری (پرداخت)",
      title: "کاهش بدهی مشتری",
      text: "این عملیات باعث کاهش بدهی مشتری می‌شود.",
      context: "پرداخت توسط مشتری",
      label: "پرداخت توسط مشتری",
    },
  },
  supplier: {
    increase: {
      tab: "افزایش بدهی تأمین‌کننده (خرید)",
      title: "افزایش بدهی به تأمین‌کننده",
      text: "این عملیات باعث افزایش بدهی شما به تأمین‌کننده می‌شود.",
      context: "خرید از تأمین‌کننده",
      label: "خرید/برداشت از تأمین کننده",
    },
    decrease: {
      tab: "کاهش بدهی تأمین‌کننده (پرداخت)",
      title: "کاهش بدهی به تأمین‌کننده",
      text: "این عملیات باعث کاهش بدهی شما به تأمین‌کننده می‌شود.",
      context: "پرداخت به تأمین‌کننده",
      label: "پرداخت به تأمین کننده",
    },
  },
});

export const TYPE_LABELS: Readonly<Record<string, string>> = Object.freeze({
  invoice: "فاکتور فروش",
  installmentsale: "فروش اقساطی",
  purchase: "فاکتور خرید",
  payment: "پرداخت",
  "payment-installment": "پرداخت قسط",
  manual_adjustment: "اصلاح دستی",
  rental: "اجاره",
  rental_payment: "پرداخت اجاره",
  credit_used: "استفاده از اعتبار",
  credit: "پرداخت",
  debt_forgiveness: "بخشش بدهی",
});
