// The how-to page's own texts.
import { toPersianNumber } from "../data/format";

export const HOW_TO_TEXTS = Object.freeze({
  title: "راهنمای استفاده",
  lead: "پاسخ سوالات رایج در مورد نحوه استفاده از برنامه ورنا فاکتور",
  tipTitle: "نکته سریع",
  tip: "هر بخش متعلق به یک صفحه از برنامه است. روی هر بخش کلیک کنید تا باز شود و سوالات مربوط به آن صفحه را ببینید، سپس روی هر سوال کلیک کنید تا پاسخ آن نمایش داده شود. همین راهنما را می‌توانید از کنار ماسکوت ورنا هم برای همان صفحه باز کنید.",
  chipBar: "پیمایش بخش‌ها",
  questionCount: (count: number) => `${toPersianNumber(count)} سوال`,
});
