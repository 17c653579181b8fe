// The documents of the print check page, by the "doc" a test names: how many boxes of which
// paper, and the Persian text in them.
import type { PageBoxPaper } from "../../documents/print/paperSizes";

export type CheckDocName = "a4x2" | "a4" | "a5" | "a5l" | "roll" | "logo" | "ten";

export interface CheckDoc {
  paper: PageBoxPaper;
  pages: number;
  /** The print paper value of the document controller ("A4", "A5", "80mm"), or, for a sheet,
   * the print page size of the sheet controller. */
  paperSize: string;
  sheet?: { pageSizeCss: string; orientation: "portrait" | "landscape" };
  logo?: boolean;
  /** Lines of a receipt (rolls only). */
  receiptLines?: number;
}

export const CHECK_DOCS: Readonly<Record<CheckDocName, CheckDoc>> = Object.freeze({
  a4x2: { paper: "A4", pages: 2, paperSize: "A4" },
  a4: { paper: "A4", pages: 1, paperSize: "A4" },
  a5: { paper: "A5", pages: 1, paperSize: "A5" },
  a5l: { paper: "A5L", pages: 1, paperSize: "A5", sheet: { pageSizeCss: "A5 landscape", orientation: "landscape" } },
  roll: { paper: "80mm", pages: 1, paperSize: "80mm", receiptLines: 14 },
  logo: { paper: "A4", pages: 1, paperSize: "A4", logo: true },
  ten: { paper: "A4", pages: 10, paperSize: "A4" },
});

export function checkDocOf(name: string | null): CheckDoc {
  return name && Object.hasOwn(CHECK_DOCS, name) ? CHECK_DOCS[name as CheckDocName] : CHECK_DOCS.a4;
}

export const SAMPLE_PARAGRAPHS: readonly string[] = Object.freeze([
  "فروشگاه لوازم خانگی پارسیان، فاکتور فروش شمارهٔ ۱۴۰۳/۱۲ را برای خریدار صادر کرده است.",
  "کالاهای این فاکتور پس از بررسی کیفیت بسته‌بندی شده‌اند و تا هفت روز پس از تحویل قابل بازگشت هستند.",
  "مبلغ کل فاکتور ۱۲٬۴۵۰٬۰۰۰ ریال است که ۵۰٪ آن نقدی و باقی‌مانده در سه قسط ماهانه پرداخت می‌شود.",
  "هزینه‌های ارسال بر عهدهٔ فروشنده است و کالا ظرف دو روز کاری به نشانی خریدار فرستاده می‌شود.",
  "خواهشمند است هنگام تحویل، کالاها را بازبینی کنید و هرگونه کاستی را در همان روز اطلاع دهید.",
]);

export const RECEIPT_ITEM = (n: string) => `کالای شمارهٔ ${n}`;
