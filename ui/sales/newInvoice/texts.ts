// The new invoice page's own texts.
export const NEW_INVOICE_TEXTS = Object.freeze({
  title: "فاکتور فروش",
  manualMark: "دستی",
  reset: "بازنشانی",
  resetHint: "بازنشانی به حالت پیش فرض و بدون اطلاعات",
  instalment: "فروش اقساطی",
  instalmentHint: "برای رفتن به فروش اقساطی میتوانید CTRL + X را فشار دهید",
  save: "ثبت فاکتور",
  saveHint: "برای ذخیره میتوانید CTRL + S را فشار دهید",
  problemsTitle: "لطفاً موارد زیر را بررسی کنید:",
  saved: "فاکتور فروش با موفقیت صادر شد",
  savedNumber: "شماره فاکتور: ",
  saveFailed: "خطا در صدور فاکتور",
  draftRestored: "پیش نویس فاکتور قبلی بازیابی شد",
  resetTitle: "بازنشانی فاکتور",
  resetText: "تمام اطلاعات فاکتور پاک میشود و فرم به حالت اولیه برمیگردد. این عملیات قابل بازگشت نیست.",
  resetConfirm: "بازنشانی کن",
  resetCancel: "انصراف",
  resetDone: "فاکتور به حالت پیشفرض بازنشانی شد",
  issueDatePlaceholder: "تاریخ صدور",
  dueDateLabel: "تاریخ سررسید (اختیاری)",
  paidAtIssue: "تسویه هنگام صدور",
});

export const PROBLEM_TEXTS = Object.freeze({
  customer: "انتخاب مشتری الزامی است",
  issueDate: "تاریخ صدور الزامیست",
  noLines: "حداقل یک آیتم باید اضافه شود",
  description: (n: string) => `شرح آیتم ${n} الزامی است`,
  quantity: (n: string) => `تعداد آیتم ${n} باید بیشتر از صفر باشد`,
});
