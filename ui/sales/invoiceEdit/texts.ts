// The invoice edit page's own texts.
export const EDIT_INVOICE_TEXTS = Object.freeze({
  back: "بازگشت",
  title: "ویرایش فاکتور",
  manualMark: "دستی",
  save: "ذخیره تغییرات",
  saveHint: "برای ذخیره CTRL + S را فشار دهید",
  saved: "فاکتور فروش با موفقیت ویرایش و ذخیره شد",
  saveFailed: "خطا در ویرایش فاکتور",
  notFound: "فاکتور مورد نظر یافت نشد",
  notFoundHint: "لطفاً شناسه فاکتور را بررسی کرده یا از نوار بالا جستجو کنید.",
  loadFailed: "خطا در بارگذاری فاکتور",
  instalmentNotEditable: "فروش اقساطی قابل ویرایش نیست",
  closedNotEditable: "فاکتور بسته شده",
});
