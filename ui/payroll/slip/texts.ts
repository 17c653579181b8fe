// The texts of the slip's print dialog.
import { toPersianDigits } from "../../data/format/digits";

export const SLIP_TEXTS = {
  printButton: "چاپ فیش حقوقی",
  title: "چاپ فیش حقوقی",
  description: (name: string, period: string, net: string) => `${name} — ${period} — خالص قابل پرداخت: ${net}`,
  design: "طرح",
  paper: "کاغذ",
  brandColor: "رنگ برند",
  fontSize: "اندازهٔ نوشته",
  pt: (size: number) => `${toPersianDigits(String(size))}pt`,
  optionsTitle: "گزینه‌های فیش",
  optionsNote: "هر کلید یک بخش از برگه را روشن یا خاموش می‌کند؛ مبلغ‌ها و شمارهٔ فیش از خودِ فیش خوانده می‌شود، نه از نرخ‌های امروز.",
  dateInHeader: "تاریخ روزِ چاپ در هدر",
  saveLayout: "ذخیره برای دفعات بعد",
  savedLayout: "چیدمان فیش برای دفعات بعد ذخیره شد",
  reset: "بازگردانی",
  resetTitle: "بازگردانی به پیش‌فرض‌های فیش",
  print: "چاپ فیش",
  png: "تصویر PNG",
  pdf: "فایل PDF",
  close: "بستن",
  entity: "فیش حقوقی",
} as const;
