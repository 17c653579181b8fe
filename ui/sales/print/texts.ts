// The invoice print page's own texts.
export const PRINT_PAGE_TEXTS = Object.freeze({
  back: "بازگشت",
  title: "چاپ فاکتور",
  options: "گزینه‌های نمایش",
  print: "چاپ",
  notFound: "فاکتور مورد نظر یافت نشد",
  loadFailed: "خطا در بارگذاری فاکتور",
  emptyTitle: "فاکتوری انتخاب نشده است",
  emptyLead: "لطفاً از نوار بالا یک فاکتور را",
  emptyBold: " برای چاپ",
  emptyTail: " جستجو و انتخاب کنید.",
  preparing: "در حال آماده‌سازی...",
});

export const OPTIONS_SHEET_TEXTS = Object.freeze({
  title: "تنظیمات نمایش فاکتور",
  lead: "تغییرات فقط برای همین فاکتور است؛ با «ذخیره به عنوان پیش‌فرض» روی همهٔ فاکتورهای جدید اعمال می‌شود.",
  saveDefault: "ذخیره به عنوان پیش فرض", // spelling-allow: the button reads with a space
  saveDefaultHint: "روی همهٔ فاکتورهای جدید اعمال می‌شود",
  saved: "تنظیمات ذخیره شد",
  noLogo: "لوگو را در تنظیمات بارگذاری کنید",
  noSignature: "امضا را در تنظیمات بارگذاری کنید",
  noStamp: "مهر را در تنظیمات بارگذاری کنید",
  noDueDate: "سررسید را در فاکتور وارد کنید",
  notInstalment: "فاکتور اقساطی نیست",
  businessEmpty: "در تنظیمات کسب‌وکار خالی است",
  socialEmpty: "در تنظیمات خالی است",
  customerMissing: "در فاکتور وارد نشده",
});
