// The application lock's own texts: the lock store's answers and the lock screen.

export const STORE_TEXTS = Object.freeze({
  passwordMissing: "رمز عبور را وارد کنید",
  passwordTooShort: "رمز عبور باید حداقل 4 کاراکتر باشد",
  passwordTooLong: "رمز عبور نباید بیشتر از 64 کاراکتر باشد",
  passwordSaveFailed: "خطا در ذخیره رمز عبور",
  questionMissing: "سوال امنیتی را انتخاب کنید",
  answerTooShort: "پاسخ سوال امنیتی را کامل وارد کنید",
  questionSaveFailed: "خطا در ذخیره سوال امنیتی",
  timeoutInvalid: "مدت زمان نامعتبر است",
  lockSaveFailed: "خطا در ذخیره تنظیمات قفل",
  clearFailed: "خطا در حذف رمز عبور",
});

export const SCREEN_TEXTS = Object.freeze({
  passwordTitle: "ورنا فاکتور",
  passwordDescription: "برای ادامه کار رمز عبور خود را وارد کنید",
  passwordLabel: "رمز عبور",
  passwordPlaceholder: "رمز عبور خود را وارد کنید",
  showPassword: "نمایش رمز عبور",
  hidePassword: "پنهان کردن رمز عبور",
  unlock: "باز کردن قفل",
  forgot: "رمز عبور را فراموش کرده‌اید؟",
  passwordEmpty: "رمز عبور را وارد کنید",
  passwordWrong: "رمز عبور نادرست است. دوباره تلاش کنید.",
  passwordCheckFailed: "خطا در بررسی رمز عبور",

  questionTitle: "بازیابی رمز عبور",
  questionDescription: "برای اطمینان از دسترسی، به سوال امنیتی خود پاسخ دهید",
  questionLabel: "سوال امنیتی",
  answerLabel: "پاسخ",
  answerPlaceholder: "پاسخ سوال امنیتی",
  confirmAnswer: "تایید پاسخ",
  answerEmpty: "پاسخ سوال امنیتی را وارد کنید",
  answerWrong: "پاسخ سوال امنیتی نادرست است.",
  answerCheckFailed: "خطا در بررسی پاسخ سوال امنیتی",

  resetTitle: "تعیین رمز عبور جدید",
  resetDescription: "رمز عبور جدید را تعیین کنید؛ پس از ذخیره، قفل برنامه باز می‌شود",
  newPasswordLabel: "رمز عبور جدید",
  newPasswordPlaceholder: "حداقل ۴ کاراکتر",
  repeatPasswordLabel: "تکرار رمز عبور جدید",
  saveAndUnlock: "ذخیره و باز کردن قفل",
  repeatMismatch: "تکرار رمز عبور مطابقت ندارد",
  resetFailed: "خطا در ذخیره رمز عبور جدید",

  back: "بازگشت",
  exit: "خروج از برنامه",
  exitFailed: "خروج از برنامه انجام نشد",
  warningStart: "هشدار: ",
  warningEnd: " بار رمز عبور نادرست وارد شده است",

  readFailedTitle: "ورنا فاکتور",
  readFailedDescription: "برنامه تا خوانده شدن تنظیمات قفل، قفل می‌ماند",
  readFailed: "خطا در خواندن تنظیمات قفل",
  retry: "تلاش مجدد",
  screenLabel: "قفل برنامه",
});

export const HEADER_TEXTS = Object.freeze({
  lockButton: "قفل کردن برنامه",
  noPassword: "ابتدا در تنظیمات، رمز عبور تعیین کنید",
  noPasswordHint: "تنظیمات ← تب قفل صفحه",
});
