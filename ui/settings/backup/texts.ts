// The backup page's texts: archive, restore, automatic backup and factory reset.

export const PAGE_TITLE = "مدیریت پشتیبان و بازیابی";
export const PAGE_TEXT = "از اطلاعات برنامه پشتیبان بگیرید، آن‌ها را بازیابی کنید یا برنامه را بازنشانی کنید";
export const WARNING_TITLE = "به‌طور منظم نسخهٔ پشتیبان تهیه کنید یا پشتیبان‌گیری خودکار را فعال کنید";
export const WARNING_LINES = [
  "نسخهٔ پشتیبان شامل تمام اطلاعات و فایل‌های بارگذاری شده است.",
  "برای پشتیبان‌گیری خودکار، درایوی به‌جز درایو C را انتخاب کنید.",
  "حفظ و نگهداری نسخه‌های پشتیبان بر عهدهٔ شماست و ما مسئولیتی در قبال از دست رفتن اطلاعات نداریم.",
] as const;

// Making a backup.
export const BACKUP_TITLE = "ایجاد پشتیبان";
export const BACKUP_TEXT = "دانلود یک فایل ZIP شامل تمام اطلاعات";
export const BACKUP_LINES = ["پایگاه داده کامل ", "تنظیمات، محصولات و یادداشت‌ها", "تمام فایل‌های آپلود شده"] as const;
export const BACKUP_BUTTON = "دانلود فایل پشتیبان";
export const BACKUP_BUSY = "در حال ایجاد...";
export const CLOUD_BACKUP_BUTTON = "ذخیره در فضای ابری";
export const CLOUD_BACKUP_TITLE = "پشتیبان‌گیری ابری";
export const CLOUD_SOON = "این قابلیت به زودی در نسخه‌های آینده فعال خواهد شد.";
export const BACKUP_DONE = "✅ پشتیبان با موفقیت ایجاد شد";
export const BACKUP_DONE_TEXT = "فایل ZIP در مسیر انتخاب شده ذخیره شد";
export const BACKUP_FAILED = "❌ خطا در ایجاد پشتیبان";
export const TRY_AGAIN = "لطفاً دوباره تلاش کنید";

// Restore.
export const RESTORE_TITLE = "بازیابی از پشتیبان";
export const RESTORE_TEXT = "بارگذاری فایل ZIP و جایگزینی اطلاعات";
export const RESTORE_LINES = [
  "اطلاعات فعلی با اطلاعات پشتیبان جایگزین می‌شود",
  "پس از بازیابی، برنامه راه‌اندازی مجدد می‌شود",
  "قبل از بازیابی، یک پشتیبان جدید تهیه کنید",
] as const;
export const RESTORE_BUTTON = "انتخاب فایل محلی";
export const RESTORE_READING = "در حال خواندن...";
export const CLOUD_RESTORE_BUTTON = "بازیابی از فضای ابری";
export const CLOUD_RESTORE_TITLE = "بازیابی از فضای ابری";
export const READ_FAILED = "❌ خطا در خواندن فایل پشتیبان";
export const READ_FAILED_TEXT = "فایل انتخابی معتبر نیست";
export const FOREIGN_ARCHIVE_TEXT = "این فایل، پشتیبان ورنا فاکتور نیست: نه پایگاه داده در آن است و نه تنظیمات؛ هیچ اطلاعاتی تغییر نکرد.";

export const DIALOG_TITLE = "تأیید بازیابی اطلاعات";
export const DIALOG_TEXT = "شما در حال بازیابی اطلاعات از فایل پشتیبان زیر هستید. لطفاً اطلاعات را بررسی کنید.";
export const DIALOG_COMPANY = "نام کسب و کار";
export const DIALOG_DATE = "تاریخ پشتیبان";
export const DIALOG_CONTENTS = "محتویات پشتیبان:";
export const DIALOG_ITEMS = "آیتم‌ها";
export const DIALOG_NOTES = "یادداشت‌ها";
export const DIALOG_FILES = "فایل‌ها";
export const DIALOG_DATABASE = "پایگاه داده";
export const DIALOG_DATABASE_THERE = "✓ موجود";
export const DIALOG_WARNING_LEAD = "توجه:";
export const DIALOG_WARNING =
  " بازیابی این نسخه پشتیبان، تمام اطلاعات فعلی برنامه را بازنویسی و جایگزین می‌کند. برنامه پس از اتمام به صورت خودکار راه‌اندازی مجدد خواهد شد.";
export const DIALOG_CANCEL = "انصراف";
export const DIALOG_CONFIRM = "تأیید و بازیابی";
export const DIALOG_BUSY = "در حال بازیابی...";

export const RESTORING = "در حال بازیابی اطلاعات...";
export const RESTORING_TEXT = "لطفاً صبر کنید، برنامه به زودی راه‌اندازی مجدد می‌شود";
export const RESTORED = "✅ بازیابی با موفقیت انجام شد";
export const RESTARTING = "برنامه در حال راه‌اندازی مجدد...";
export const RESTORE_FAILED = "❌ خطا در بازیابی اطلاعات";
export const RESTORE_REFUSED_TEXT = "فایل پشتیبان سالم نیست؛ اطلاعات فعلی دست نخورده است.";
export const RESTORE_PUT_BACK_TEXT = "اطلاعات قبلی برنامه بازگردانده شد. لطفاً دوباره تلاش کنید";
export const BUSY_TITLE = "عملیات دیگری در حال انجام است";
export const BUSY_TEXT = "لطفاً چند لحظه بعد دوباره تلاش کنید";

// Factory reset.
export const RESET_TITLE = "بازنشانی کامل برنامه";
export const RESET_TEXT = "حذف تمام اطلاعات و بازگشت به حالت اولیه کارخانه";
export const RESET_WARNING = "هشدار: این عمل غیرقابل بازگشت است";
export const RESET_WARNING_TEXT = "تمام مشتریان، فاکتورها، محصولات، یادداشت‌ها، تنظیمات و فایل‌های آپلود شده برای همیشه حذف خواهند شد.";
export const RESET_FIELD = "برای تأیید، نام کسب و کار را دقیقاً وارد کنید:";
export const RESET_FIELD_PLACEHOLDER = "نام کسب و کار";
export const RESET_YOUR_NAME = "نام کسب و کار شما:";
export const RESET_BUTTON = "بازنشانی و پاکسازی کامل";
export const RESET_BUSY = "در حال بازنشانی...";
export const RESET_WRONG_NAME = "نام کسب و کار صحیح نیست";
export const RESET_WRONG_NAME_TEXT = "لطفاً نام کسب و کار را دقیقاً همان‌طور که نمایش داده شده وارد کنید";
export const RESET_DIALOG_TITLE = "تأیید بازنشانی کامل";
export const RESET_DIALOG_LEAD = "آیا از بازنشانی کامل برنامه و حذف تمام اطلاعات";
export const RESET_DIALOG_TAIL = "اطمینان دارید؟";
export const RESET_DIALOG_IRREVERSIBLE = "این عمل غیرقابل بازگشت است.";
export const RESET_DIALOG_CANCEL = "انصراف";
export const RESET_DIALOG_CONFIRM = "بله، پاکسازی کامل";
export const RESETTING = "در حال بازنشانی برنامه...";
export const PLEASE_WAIT = "لطفاً صبر کنید";
export const RESET_DONE = "✅ برنامه با موفقیت بازنشانی شد";
export const RESET_RESTARTING = "در حال راه‌اندازی مجدد...";
export const RESET_FAILED = "❌ خطا در بازنشانی برنامه";

// Automatic backup card.
export const AUTO_TITLE = "پشتیبان‌گیری خودکار";
export const AUTO_ON = "فعال";
export const AUTO_OFF = "غیرفعال";
export const AUTO_TEXT = "ذخیره خودکار پشتیبان در پوشه‌ای که انتخاب می‌کنید";
export const AUTO_SWITCH = "فعال‌سازی پشتیبان خودکار";
export const AUTO_SWITCH_TEXT = "در بازه‌های مشخص، خودکار پشتیبان گرفته می‌شود";
export const AUTO_FOLDER = "پوشه ذخیره پشتیبان‌ها";
export const AUTO_FOLDER_PLACEHOLDER = "انتخاب نشده";
export const AUTO_CHOOSE_FOLDER = "انتخاب پوشه";
export const AUTO_FOLDER_FAILED = "❌ خطا در انتخاب پوشه";
export const AUTO_FOLDER_NOTE = "فایل‌ها با نام vorna-auto-backup-... ذخیره می‌شوند؛ ۱۰ نسخه آخر نگه داشته می‌شود.";
/** The note around the archives' name, which is written left to right inside it. */
export const AUTO_FOLDER_NOTE_PARTS = AUTO_FOLDER_NOTE.split("vorna-auto-backup-...") as [string, string];
export const AUTO_INTERVAL = "بازه تکرار";
export const AUTO_INTERVAL_PLACEHOLDER = "انتخاب بازه";
export const AUTO_SAVE = "ذخیره تنظیمات";
export const AUTO_SAVING = "در حال ذخیره...";
export const AUTO_UNSAVED = "تغییرات ذخیره نشده دارید";
export const AUTO_NEED_FOLDER = "❌ ابتدا پوشه پشتیبان را انتخاب کنید";
export const AUTO_SAVED = "✅ تنظیمات پشتیبان خودکار ذخیره شد";
export const AUTO_SAVE_FAILED = "❌ خطا در ذخیره تنظیمات";
export const AUTO_RUN_NOW = "اجرای فوری پشتیبان";
export const AUTO_RUNNING = "در حال اجرا...";
export const AUTO_RUN_DONE = "✅ پشتیبان خودکار ایجاد شد";
export const AUTO_RUN_DONE_TEXT = "ذخیره در: ";
export const AUTO_RUN_FAILED = "❌ خطا در پشتیبان خودکار";
export const AUTO_RUN_FAILED_TEXT = "مسیر انتخاب‌شده را بررسی کنید";
export const SKIP_DISABLED = " پشتیبان خودکار فعال نیست";
export const SKIP_DISABLED_TEXT = "ابتدا پوشه را انتخاب و گزینه را فعال کنید";
export const SKIP_MISSING = " پوشه پشتیبان یافت نشد";
export const SKIP_MISSING_TEXT = "مسیر انتخاب‌شده در دسترس نیست";
export const SKIP_DENIED = " دسترسی به پوشه رد شد";
export const SKIP_DENIED_TEXT = "برنامه اجازه نوشتن در این مسیر را ندارد؛ آن را دوباره انتخاب کنید یا نسخه جدید برنامه را نصب کنید";
export const STATUS_ERROR = "خطا در آخرین اجرا";
export const STATUS_LAST = "آخرین پشتیبان: ";
export const STATUS_NEXT = "پشتیبان بعدی: ";
export const STATUS_SOON = "به‌زودی (در اولین بررسی)";
