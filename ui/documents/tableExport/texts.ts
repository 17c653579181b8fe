// The table export's texts, as the user reads them.
import type { ExportFormat, ExportScope } from "./types";

export const SCOPE_LABELS: Readonly<Record<ExportScope, string>> = Object.freeze({
  all: "همه ردیف‌ها",
  filtered: "نتایج جستجوی فعلی",
  selected: "ردیف‌های انتخاب‌شده",
});

export const FORMAT_LABELS: Readonly<Record<ExportFormat, string>> = Object.freeze({
  xlsx: "اکسل",
  csv: "CSV",
});

export const SAVE_TITLES: Readonly<Record<ExportFormat, string>> = Object.freeze({
  xlsx: "ذخیره فایل اکسل",
  csv: "ذخیره فایل CSV",
});

export const SAVED_MESSAGES: Readonly<Record<ExportFormat, string>> = Object.freeze({
  xlsx: "فایل اکسل با موفقیت ذخیره شد",
  csv: "فایل CSV با موفقیت ذخیره شد",
});

export const T = Object.freeze({
  menuButton: "خروجی",
  menuHint: "اکسل برای چاپ و تحویل به حسابدار، CSV برای وارد کردن به نرم‌افزار دیگر",
  noRows: "ردیفی برای خروجی وجود ندارد",
  failedPrefix: "خطا در ایجاد فایل: ",
  unknownError: "خطای ناشناخته",
});
