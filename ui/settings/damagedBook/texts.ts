// The texts of the damaged book's screen.
export const TITLE = "فایل اطلاعات برنامه آسیب دیده است";
export const TEXT =
  "پایگاه داده (vorna-invoice.db) خوانده نمی‌شود یا آسیب دیده است. برنامه چیزی در آن نمی‌نویسد تا اطلاعات بیشتری از دست نرود.";
export const LAST_BACKUP = "آخرین نسخهٔ پشتیبان سالم:";
export const NO_BACKUP = "هیچ نسخهٔ پشتیبانی در این برنامه ثبت نشده است";
export const AT_TIME = "ساعت";

export const RESTORE_TITLE = "بازیابی از فایل پشتیبان";
export const RESTORE_TEXT = "فایل آسیب‌دیده با نامی تاریخ‌دار در پوشهٔ برنامه کنار گذاشته می‌شود و اطلاعات فایل پشتیبان به جای آن می‌نشیند.";
export const RESTORE_BUTTON = "انتخاب فایل پشتیبان";

export const NEW_TITLE = "شروع دفتر تازه";
export const NEW_TEXT =
  "فایل آسیب‌دیده با نامی تاریخ‌دار در پوشهٔ برنامه نگه داشته می‌شود و هرگز پاک نمی‌شود؛ برنامه با پایگاه دادهٔ خالی دوباره راه‌اندازی می‌شود.";
export const NEW_BUTTON = "شروع دفتر تازه";

export const SET_ASIDE_DONE = (name: string) => `فایل آسیب‌دیده با نام «${name}» کنار گذاشته شد`;
export const SET_ASIDE_FAILED = "فایل آسیب‌دیده کنار گذاشته نشد";
export const DETAIL = "جزئیات فنی:";
