// The words of the supplier statement page (the printed pages share theirs with customers).
import type { StatementPageTexts } from "../../documents/statement/PartyStatementPage";

export const SUPPLIER_STATEMENT_TEXTS: StatementPageTexts = Object.freeze({
  pageTitle: "صورت‌حساب تامین‌کننده",
  chooseParty: "لطفاً از نوار بالا یک تامین‌کننده را جستجو و انتخاب کنید.",
  partyName: "نام تامین‌کننده",
  phone: "شماره تماس",
  notSet: "ثبت نشده",
  viewParty: "مشاهده تامین‌کننده",
  changeParty: "تغییر تامین‌کننده",
  from: "از تاریخ",
  to: "تا تاریخ",
  fromHint: "تاریخ شروع",
  toHint: "تاریخ پایان",
  resetDates: "پاک کردن تاریخ‌ها",
  detailed: "با جزئیات فاکتور",
  produce: "صدور صورت‌حساب",
  producing: "در حال پردازش...",
  needParty: "لطفاً ابتدا یک تامین‌کننده را انتخاب کنید",
  needFrom: "لطفاً تاریخ شروع را انتخاب کنید",
  needTo: "لطفاً تاریخ پایان را انتخاب کنید",
  failed: "خطا در دریافت صورت‌حساب",
  pdf: "PDF",
  // The print button's label starts with a blank, as the program has always written it.
  print: " پرینت",
  loadingParty: "در حال بارگذاری تامین‌کننده",
  measuring: "در حال اندازه‌گیری و تنظیم صفحات...",
  preparing: "در حال آماده‌سازی...",
});
