// The texts of the invoice table, its filter, its cards and its row dialogs.
export const TABLE_TEXTS = Object.freeze({
  number: "شماره",
  date: "تاریخ",
  customer: "مشتری",
  amount: "مبلغ",
  debt: "مانده",
  status: "وضعیت",
  actions: "عملیات",
  noName: "بدون نام",
  settled: "تسویه شده",
  selectPage: "انتخاب همه فاکتورهای این صفحه",
  selectRow: (number: string) => `انتخاب فاکتور ${number}`,
  view: "مشاهده",
  edit: "ویرایش",
  instalmentNotEditable: "فروش اقساطی قابل ویرایش نیست",
  closedNotEditable: "فاکتور بسته شده",
  print: "چاپ و دانلود",
  pay: "ثبت پرداخت",
});

export const BADGE_TEXTS = Object.freeze({
  instalmentsPaid: "اقساط پرداخت شده",
  instalments: (paid: string, count: string) => `اقساطی (${paid} از ${count})`,
  paid: " پرداخت شده",
  cheque: "پرداخت چکی",
  partial: "پرداخت جزئی",
  waiting: " در انتظار پرداخت",
});

export const SELECTION_TEXTS = Object.freeze({
  selected: " مورد انتخاب شده",
  batchDelete: (count: string) => `حذف گروهی (${count})`,
  clear: "لغو انتخاب",
  title: "حذف گروهی فاکتورها",
  question: (count: string) => `آیا از حذف ${count} فاکتور انتخاب‌شده اطمینان دارید؟`,
  irreversible: "این عملیات غیرقابل بازگشت است.",
  phraseLabelBefore: "برای تایید، عبارت «",
  phraseLabelAfter: "» را وارد کنید:",
  copyPhrase: "کپی عبارت تایید",
  deleted: " فاکتور با موفقیت حذف شد",
  failed: "خطا در حذف گروهی فاکتورها",
});

export const FILTER_TEXTS = Object.freeze({
  search: "جستجو",
  clear: "پاک کردن جستجو",
  all: "همه",
  debtors: "بدهکار",
});

export const STATS_TEXTS = Object.freeze({
  total: "مجموع مبالغ",
  paid: "پرداخت شده",
  waiting: "در انتظار پرداخت",
  count: " عدد",
});

export const COPY_TEXTS = Object.freeze({
  button: "کپی فاکتور",
  title: "کپی فاکتور",
  intro: "یک فاکتور جدید بر اساس فاکتور شماره",
  introEnd: "ایجاد می‌شود. تمامی اقلام و اطلاعات مشتری کپی خواهند شد.",
  customer: "مشتری",
  total: "مبلغ کل",
  newDate: "تاریخ فاکتور جدید",
  unpaidWarning: "پرداخت‌ها کپی نمی‌شوند و فاکتور جدید پرداخت نشده خواهد بود.",
  create: "ایجاد فاکتور جدید",
  cancel: "انصراف",
  noDate: "لطفاً تاریخ فاکتور جدید را وارد کنید",
  created: "فاکتور جدید با موفقیت ایجاد شد",
  failed: "خطا در ایجاد فاکتور جدید",
});

export const DELETE_TEXTS = Object.freeze({
  button: "حذف فاکتور",
  title: "حذف فاکتور",
  question: (number: string) => `آیا از حذف فاکتور شماره ${number} اطمینان دارید؟`,
  warning:
    "تمامی اطلاعات مرتبط با این فاکتور فروش — از جمله اقلام، پرداخت‌ها، تخفیف‌ها و هر اطلاعات دیگر — حذف شده و غیر قابل بازیابی خواهد بود.",
  irreversible: "این عملیات غیر قابل بازگشت است.",
  numberLabel: (number: string) => `برای تایید، شماره فاکتور را وارد کنید: (${number})`,
  placeholder: "شماره فاکتور را اینجا وارد کنید",
  copyNumber: "کپی شماره فاکتور",
  deleted: "فاکتور فروش با موفقیت حذف گردید",
  deletedNumber: "شماره فاکتور: ",
  failed: "خطا در حذف فاکتور",
  /** A cheque of the invoice was passed on to someone else: nothing is deleted. */
  chequeTransferred: "یکی از چک‌های این فاکتور به شخص دیگری واگذار شده است؛ ابتدا واگذاری را در دفتر چک‌ها برگردانید.",
  chequeTransferredBatch:
    "یکی از چک‌های فاکتورهای انتخاب‌شده به شخص دیگری واگذار شده است؛ هیچ فاکتوری حذف نشد. ابتدا واگذاری را در دفتر چک‌ها برگردانید.",
  cancel: "انصراف",
});

export const CLOSE_TEXTS = Object.freeze({
  button: "بستن فاکتور",
  closed: "فاکتور بسته شده",
  title: "بستن فاکتور",
  warning:
    "پس از بستن، این فاکتور قفل می‌شود؛ نمی‌توانید فاکتور را ویرایش کنید و همچنین ویرایش یا حذف پرداخت‌های آن غیرفعال می‌شود. در صورت نیاز به تغییرات باید فاکتور جدیدی ایجاد کنید.",
  confirm: "بستن فاکتور",
  cancel: "انصراف",
  done: "فاکتور بسته شد",
  notFound: "فاکتور یافت نشد",
  unpaid: "فاکتور دارای بدهی است و نمی توان آن را بست",
  failed: "خطا در بستن فاکتور",
});

export const SHARE_TEXTS = Object.freeze({
  button: "اشتراک‌گذاری فاکتور",
  title: "اشتراک‌گذاری فاکتور",
  compact: "خلاصه",
  detailed: "کامل",
  business: "نمایش اطلاعات کسب و کار",
  payment: "نمایش اطلاعات پرداخت",
  instalments: "نمایش جزئیات اقساط",
  copy: "کپی متن",
  copiedShort: "کپی شد",
  copied: "متن فاکتور با موفقیت کپی شد",
  copyFailed: "خطا در کپی کردن متن",
  share: "اشتراک‌گذاری",
  shareTitle: (number: string) => `فاکتور ${number}`,
  shareFailed: "خطا در اشتراک‌گذاری",
  noShareSheet: "امکان اشتراک‌گذاری مستقیم وجود ندارد، متن کپی شد.",
});

/** The words of the shared text itself. */
export const SHARE_LINES = Object.freeze({
  separator: "━".repeat(20),
  company: "🏢 ",
  phone: "📞 تلفن: ",
  landline: "☎️ تلفن ثابت: ",
  email: "📧 ایمیل: ",
  website: "🌐 وب‌سایت: ",
  address: "📍 آدرس: ",
  number: "🧾 فاکتور فروش شماره: ",
  date: "📅 تاریخ: ",
  dueDate: "📅 تاریخ سررسید: ",
  customer: "👤 مشتری: ",
  none: "---",
  instalmentsPaid: (paid: string, count: string) => `🗓️ اقساط: ${paid} از ${count} قسط پرداخت شده`,
  items: "📦 اقلام فاکتور:",
  defaultUnit: "عدد",
  subtotal: "💵 جمع کل: ",
  lineDiscounts: "📉 تخفیف اقلام: -",
  documentDiscount: "تخفیف فاکتور",
  discount: "تخفیف",
  tax: "📈 مالیات: ",
  paidSoFar: "✅ پرداختی: ",
  paidCompact: "💰 پرداخت شده",
  paidDetailed: "💰 مبلغ پرداخت شده",
  payable: "💰 مانده قابل پرداخت",
  schedule: "🗓️ جدول اقساط:",
  instalment: (number: string, amount: string, due: string, state: string) =>
    `${number}. مبلغ: ${amount} | سررسید: ${due} | وضعیت: ${state}`,
  instalmentPaid: "✅ پرداخت شده",
  instalmentOverdue: "🔴 سررسید گذشته",
  instalmentWaiting: "⏳ در انتظار",
  bank: "بانک: ",
  owner: "صاحب حساب: ",
  account: "🏛️ شماره حساب: ",
  card: "💳 شماره کارت: ",
  iban: "🏧 شماره شبا: ",
  notes: "📝 توضیحات:",
});
