// The words of the customer statement page (the printed pages share theirs with suppliers).
import type { StatementPageTexts } from "../../documents/statement/PartyStatementPage";

export const STATEMENT_TEXTS: StatementPageTexts = Object.freeze({
  pageTitle: "صورت‌حساب مشتری",
  chooseParty: "لطفاً از نوار بالا یک مشتری را جستجو و انتخاب کنید.",
  partyName: "نام مشتری",
  phone: "شماره تماس",
  notSet: "ثبت نشده",
  viewParty: "مشاهده مشتری",
  changeParty: "تغییر مشتری",
  from: "از تاریخ",
  to: "تا تاریخ",
  fromHint: "تاریخ شروع",
  toHint: "تاریخ پایان",
  resetDates: "پاک کردن تاریخ‌ها",
  detailed: "با جزئیات فاکتور",
  produce: "صدور صورت‌حساب",
  producing: "در حال پردازش...",
  needParty: "لطفاً ابتدا یک مشتری را انتخاب کنید",
  needFrom: "لطفاً تاریخ شروع را انتخاب کنید",
  needTo: "لطفاً تاریخ پایان را انتخاب کنید",
  failed: "خطا در دریافت صورت‌حساب",
  pdf: "PDF",
  // The print button's label starts with a blank, as the program has always written it.
  print: " پرینت",
  loadingParty: "در حال بارگذاری مشتری",
  measuring: "در حال اندازه‌گیری و تنظیم صفحات...",
  preparing: "در حال آماده‌سازی...",
});
