// The printed words of the sheet frame.
export const SHEET_TEXTS = Object.freeze({
  date: "تاریخ:",
  number: "شماره:",
  postalCodePrefix: "کد پستی ",
  nationalCodePrefix: "کد ملی ",
  /** Between the product's name and its website in every credit line. */
  websiteOpen: " (",
  sheetCreditBefore: "این سربرگ با نرم‌افزار ",
  sheetCreditAfter: ") ساخته شده است",
  labelCreditBefore: "این برگه با نرم‌افزار ",
  invoiceCreditBefore: "این فاکتور توسط نرم‌افزار ",
  invoiceCreditAfter: ") صادر شده است",
});
