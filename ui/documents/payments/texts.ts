// The payment dialogs' own texts.
export const PAYMENT_TEXTS = Object.freeze({
  paidOff: "پرداخت شده",
  instalmentHint: "برای ثبت پرداخت اقساط گزینه مشاهده را انتخاب نمایید",
  addPayment: "ثبت پرداخت",
  addCheque: "ثبت چک",
  titleCash: "ثبت پرداخت فاکتور",
  titleCheque: "ثبت چک برای فاکتور",
  descriptionCash: "ثبت پرداخت برای فاکتور شماره",
  descriptionCheque: "ثبت چک برای فاکتور شماره",
  total: "مبلغ کل فاکتور",
  paid: "پرداخت شده",
  pendingCheques: "پرداخت با چک",
  remaining: "مانده قابل پرداخت",
  tabCash: "نقدی",
  tabCheque: "چک",
  amount: "مبلغ این پرداخت ",
  maxAmount: "حداکثر مبلغ",
  clearAmount: "پاک کردن مبلغ",
  cashDate: "تاریخ پرداخت",
  chequeDate: "تاریخ دریافت",
  chequeDateHint: "تاریخی که چک را دریافت کرده اید",
  today: "امروز",
  clearDate: "پاک کردن تاریخ",
  description: "توضیحات (اختیاری)",
  receiptImage: "تصویر رسید پرداخت (اختیاری)",
  payerName: "نام صاحب چک",
  bankName: "بانک",
  payeeName: "در وجه ",
  chequeNumber: "شماره چک",
  dueDate: "تاریخ سررسید",
  collected: "وصول شده",
  collectedHint: "تا زمانی که چک وصول نشود، مبلغ آن در محاسبات فاکتور و دفتر کل مشتری لحاظ نمی‌شود.",
  chequeNote: "چک ثبت می‌شود، اما تا زمانی که «وصول شده» علامت نخورد در محاسبات فاکتور و دفتر کل مشتری لحاظ نمی‌شود.",
  chequeImage: "تصویر چک (اختیاری)",
  cashOver: "مبلغ بیشتر از بدهی است. مازاد به عنوان بستانکاری در دفتر کل ثبت می‌شود.",
  chequeOver: "مبلغ چک از مانده بدهی بیشتر است؛ در صورت وصول، مازاد به عنوان بستانکاری ثبت می‌شود.",
  cashSurplus: "بستانکاری ایجاد شده پس از این پرداخت",
  chequeSurplus: "بستانکاری در صورت وصول این چک",
  needCashDate: "تاریخ پرداخت را وارد کنید",
  needChequeDate: "تاریخ دریافت را وارد کنید",
  needAmount: "مبلغ پرداخت را وارد کنید",
  needDueDate: "تاریخ سررسید چک را وارد کنید",
  saveCash: "ثبت پرداخت",
  saveCheque: "ثبت چک",
  cancel: "انصراف",
  savedCash: "پرداخت با موفقیت ثبت شد",
  savedCheque: "چک با موفقیت ثبت شد",
  savedCollected: "چک به عنوان وصول‌شده ثبت شد و در محاسبات لحاظ شد.",
  savedPending: "چک ثبت شد؛ تا زمان وصول در محاسبات لحاظ نمی‌شود.",
  saveFailed: "خطا در ثبت پرداخت",
});

export const INSTALMENT_PAYMENT_TEXTS = Object.freeze({
  pay: "پرداخت",
  title: "پرداخت قسط",
  number: "شماره قسط:",
  amount: "مبلغ قسط:",
  paidAmount: "مبلغ پرداختی:",
  remaining: "مانده:",
  dueDate: "تاریخ سررسید:",
  explanation: "مبلغ مورد نظر را وارد کنید. پرداخت مازاد به اقساط بعدی یا حساب مشتری اعمال می‌شود.",
  amountLabel: (symbol: string) => `مبلغ پرداختی (${symbol})`,
  date: "تاریخ پرداخت",
  description: "توضیحات (اختیاری)",
  distribution: "نحوه توزیع مبلغ:",
  full: "تسویه کامل قسط",
  partial: "پرداخت جزئی قسط",
  partialAmount: " به مبلغ",
  creditBefore: "مبلغ",
  creditAfter: "به عنوان اعتبار مازاد برای مشتری ثبت می‌شود.",
  needDate: "تاریخ پرداخت الزامی است",
  needAmount: "مبلغ پرداختی باید بیشتر از صفر باشد",
  saved: "پرداخت با موفقیت ثبت شد",
  failed: "خطا در ثبت پرداخت قسط",
  clearAmount: "پاک کردن مبلغ",
  confirm: "تأیید پرداخت",
  saving: "در حال ثبت...",
  cancel: "انصراف",
});

export const INSTALMENT_CHEQUE_TEXTS = Object.freeze({
  titleNew: "ثبت چک",
  titleEdit: "ویرایش چک",
  titleInstalment: " قسط",
  chequeAmount: "مبلغ چک (مبلغ قسط):",
  instalmentDue: "تاریخ سررسید قسط:",
  explanation:
    "اطلاعات چک این قسط را وارد کنید. تا زمانی که «وصول شده» علامت نخورد، این قسط پرداخت‌نشده باقی می‌ماند و در محاسبات و دفتر کل مشتری لحاظ نمی‌شود.",
  payerName: "نام صاحب چک",
  bankName: "بانک",
  payeeName: "در وجه",
  number: "شماره چک",
  dueDate: "تاریخ سررسید چک",
  collected: "وصول شده",
  collectedHint: "اگر چک نقد شده است، علامت بزنید تا این قسط پرداخت‌شده محسوب و در دفتر کل مشتری ثبت شود.",
  collectionDate: "تاریخ وصول",
  note: "چک ثبت می‌شود اما تا زمان وصول، این قسط پرداخت نشده باقی می‌ماند.",
  image: "تصویر چک (اختیاری)",
  save: "ذخیره چک",
  remove: "حذف چک",
  needDueDate: "تاریخ سررسید چک را وارد کنید",
  saveFailed: "خطا در ذخیره چک",
  removeFailed: "خطا در حذف چک",
  cancel: "انصراف",
});

/** The texts a payment form dialog shows: the sales set above, or a purchase's own set. */
export type PaymentFormTexts = Readonly<
  Record<
    | "paidOff"
    | "addPayment"
    | "titleCash"
    | "titleCheque"
    | "descriptionCash"
    | "descriptionCheque"
    | "total"
    | "paid"
    | "pendingCheques"
    | "remaining"
    | "tabCash"
    | "tabCheque"
    | "amount"
    | "maxAmount"
    | "clearAmount"
    | "cashDate"
    | "chequeDate"
    | "chequeDateHint"
    | "today"
    | "description"
    | "receiptImage"
    | "payerName"
    | "bankName"
    | "payeeName"
    | "chequeNumber"
    | "dueDate"
    | "collected"
    | "collectedHint"
    | "chequeNote"
    | "chequeImage"
    | "cashOver"
    | "chequeOver"
    | "cashSurplus"
    | "chequeSurplus"
    | "needCashDate"
    | "needChequeDate"
    | "needAmount"
    | "needDueDate"
    | "saveCash"
    | "saveCheque"
    | "cancel"
    | "savedCash"
    | "savedCheque"
    | "savedCollected"
    | "savedPending"
    | "saveFailed",
    string
  >
>;
