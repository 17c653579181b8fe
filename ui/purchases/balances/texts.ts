// The words of the supplier balances page.
import type { BalancesTableTexts } from "../../documents/balances/PartyBalancesTable";

export const SUPPLIER_BALANCES_TEXTS = Object.freeze({
  title: "مدیریت مانده حساب تامین‌کنندگان",
  refresh: "بروزرسانی",
  print: "پرینت",
  loading: "در حال بارگذاری مانده‌ها",
  debtTitle: "مجموع بدهی‌های ما (مبالغی که باید به تامین‌کننده پرداخت کنید)",
  creditTitle: "مجموع بستانکاری‌های ما (مبالغی که تامین‌کننده به ما بدهکار است)",
  noDebt: "بدون بدهی",
  noCredit: "بدون بستانکاری",
  debtorsTab: "بدهکاران (بدهی ما)",
  creditorsTab: "بستانکاران (بستانکاری ما)",
});

export const SUPPLIER_BALANCES_TABLE_TEXTS: BalancesTableTexts = Object.freeze({
  partyName: "نام تامین‌کننده",
  partyType: "نوع تامین‌کننده",
  phone: "شماره تماس",
  currency: "ارز",
  debtAmount: "مبلغ بدهی",
  creditAmount: "مبلغ اعتبار",
  actions: "عملیات",
  viewParty: "مشاهده تامین‌کننده",
  statement: "صورت‌حساب تامین‌کننده",
  noDebtors: "هیچ مانده بدهکاری وجود ندارد",
  noCreditors: "هیچ مانده بستانکاری وجود ندارد",
  debtorWord: "بدهکار",
  creditorWord: "بستانکار",
});
