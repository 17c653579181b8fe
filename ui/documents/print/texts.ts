// The export's own texts: titles of the save dialog, messages and the progress line.
import { toPersianNumber } from "../../data/format/digits";

export const PRINT_TEXTS = Object.freeze({
  chooseDocument: (label: string) => `لطفاً یک ${label} انتخاب کنید`,
  noPages: "هیچ صفحه‌ای پیدا نشد",
  noSheets: "برگه‌ای برای خروجی وجود ندارد",
  pdfTitle: (label: string) => `ذخیره ${label} PDF`,
  sheetPdfTitle: (label: string) => `ذخیره PDF ${label}`,
  pngTitle: (label: string) => `ذخیره تصویر ${label}`,
  zipTitle: (label: string) => `ذخیره تصاویر ${label}`,
  pdfSaved: "PDF با موفقیت ذخیره شد",
  pngSaved: "تصویر با موفقیت ذخیره شد",
  zipSaved: "تصاویر با موفقیت ذخیره شدند",
  pdfFailed: "خطا در ایجاد PDF: ",
  imagesFailed: "خطا در ایجاد تصاویر: ",
  sheetImageFailed: "خطا در ایجاد تصویر: ",
  overflow: (pageNumber: number) => `محتوای صفحهٔ ${toPersianNumber(pageNumber)} در کاغذ جا نمی‌شود`,
  layoutChanged: "صفحه‌ها هنگام ساخت فایل بارها از نو چیده شدند؛ دوباره امتحان کنید",
  progress: (done: number, total: number) => `${toPersianNumber(done)} از ${toPersianNumber(total)}`,
});

export const FILE_FILTERS = Object.freeze({
  pdf: { name: "PDF File", extensions: ["pdf"] },
  png: { name: "PNG Image", extensions: ["png"] },
  zip: { name: "ZIP Archive", extensions: ["zip"] },
});
