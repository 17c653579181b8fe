// The first-run wizard's own texts.

export const WIZARD_TITLE = "راه‌اندازی اولیه";
export const PRODUCT_NAME = "ورنا";
export const PROGRESS_LABEL = "پیشرفت";
export const STEP_WORD = "مرحله";
export const OF_WORD = "از";
export const SIDE_NOTE =
  "همهٔ این تنظیمات بعداً از بخش «تنظیمات» قابل ویرایش‌اند؛ فقط نام کسب و کار و پشتیبان‌گیری خودکار برای تکمیل راه‌اندازی لازم‌اند.";
export const OPTIONAL_BADGE = "اختیاری";
export const REQUIRED_BADGE = "الزامی";
export const STATE_DONE = "کامل شد";
export const STATE_SKIPPED = "رد شده";
export const STATE_ERROR = "کامل نشده";

export const STEP_TEXTS = [
  { title: "شروع", description: "بازیابی اطلاعات قبلی یا شروع تنظیمات جدید" },
  { title: "اطلاعات کسب و کار", description: "مشخصات اصلی کسب و کار خود را وارد کنید" },
  { title: "آپلود فایل‌ها", description: "لوگو، مهر و امضای کسب و کار را بارگذاری کنید" },
  { title: "اطلاعات بانکی", description: "شماره حساب‌های بانکی را وارد کنید" },
  { title: "واحد پول و شماره فاکتور", description: "تنظیمات مالی و شماره‌گذاری" },
  {
    title: "پشتیبان‌گیری خودکار",
    description: "نرم‌افزار به صورت خودکار از اطلاعات شما نسخه پشتیبان تهیه می‌کند؛ فعال بودن این گزینه برای تکمیل راه‌اندازی الزامی است",
  },
  { title: "بررسی نهایی", description: "اطلاعات وارد شده را تأیید کنید (پس از تأیید هم قابل ویرایش است)" },
] as const;

export const STEP2_MESSAGE = "برای ادامه، نام کسب و کار را وارد کنید.";
export const STEP6_MESSAGE = "برای تکمیل راه‌اندازی، پشتیبان‌گیری خودکار باید فعال باشد و پوشهٔ آن انتخاب شده باشد.";

// Footer.
export const PREVIOUS = "قبلی";
export const CHOOSE_ONE = "یک گزینه را انتخاب کنید";
export const SKIP = "رد کردن";
export const NEXT = "بعدی";
export const FINISH = "تکمیل و ذخیره";
export const SAVING = "در حال ذخیره...";
export const FINISH_BLOCKED = "برای ذخیره، اول نام کسب‌وکار و پوشهٔ پشتیبان‌گیری خودکار را کامل کنید.";

// Step 1.
export const RESTORE_CHOICE_TITLE = "بازیابی از پشتیبان";
export const RESTORE_CHOICE_TEXT = "اگر قبلاً از اطلاعات خود پشتیبان گرفته‌اید، فایل ZIP را انتخاب کنید.";
export const RESTORE_CHOICE_BUTTON = "انتخاب فایل پشتیبان";
export const NEW_CHOICE_TITLE = "شروع تنظیمات جدید";
export const NEW_CHOICE_TEXT = "اگر اولین بار است از نرم‌افزار استفاده می‌کنید، تنظیمات را از ابتدا انجام دهید.";
export const NEW_CHOICE_BUTTON = "شروع کنید";

// Step 2.
export const BUSINESS_HINT = "فقط «نام کسب و کار» برای ادامه لازم است؛ بقیه را می‌توانید بعداً از بخش تنظیمات پر کنید.";
export const FIELD_COMPANY = "نام کسب و کار";
export const FIELD_COMPANY_PLACEHOLDER = "نام کسب و کار خود را وارد کنید";
export const FIELD_PHONE = "تلفن همراه";
export const FIELD_LOCAL_PHONE = "تلفن ثابت";
export const FIELD_LOCAL_PHONE_PLACEHOLDER = "شماره ثابت یا داخلی";
export const FIELD_NATIONAL_CODE = "کد ملی / شناسه اقتصادی";
export const FIELD_EMAIL = "ایمیل";
export const FIELD_WEBSITE = "وب‌سایت";
export const FIELD_ADDRESS = "آدرس";
export const FIELD_ADDRESS_PLACEHOLDER = "آدرس کامل کسب و کار";
export const FIELD_POSTAL_CODE = "کد پستی";

// Step 3.
export const LOGO_LABEL = "لوگوی کسب و کار";
export const STAMP_LABEL = "مهر کسب و کار";
export const SIGNATURE_LABEL = "امضای دیجیتال";

// Step 5.
export const PREFIX_LABEL = "پیشوند شماره فاکتور";
export const PREFIX_PLACEHOLDER = "مثال: INV- یا FK-";
export const PREFIX_NOTE = "این پیشوند قبل از شماره فاکتور قرار می‌گیرد (مثال: INV-00001)";
export const START_LABEL = "شماره شروع فاکتور";
export const START_NOTE = "شماره‌گذاری فاکتورها از این عدد شروع می‌شود. مثال: ۱ برای شروع از ۰۰۰۰۱ یا ۳۳۳۳۱ برای شروع از ۳۳۳۳۱";
export const PREVIEW_LABEL = "پیش‌نمایش شماره فاکتور:";
export const PREVIEW_NOTE = "این شماره فاکتور در فاکتورها استفاده می‌گردد";
export const CURRENCY_LABEL = "واحد پول پیش‌فرض";
export const CURRENCY_NOTE = "این واحد پول به صورت پیش‌فرض در فاکتورها استفاده می‌شود";
export const CALENDAR_LABEL = "تاریخ پیش‌فرض";
export const CALENDAR_NOTE = "این تاریخ به صورت پیش‌فرض در فاکتورها استفاده می‌گردد";

// Step 6.
export const BACKUP_SWITCH = "پشتیبان‌گیری خودکار فعال باشد";
export const BACKUP_SWITCH_NOTE = "بدون این گزینه راه‌اندازی کامل نمی‌شود، چون نسخهٔ پشتیبان اولین محافظ اطلاعات شماست.";
export const BACKUP_FOLDER = "پوشه ذخیره پشتیبان";
export const CHOOSE_FOLDER = "انتخاب پوشه";
export const FOLDER_CHOSEN = "پوشهٔ انتخاب‌شده:";
export const NO_FOLDER = "پوشه‌ای انتخاب نشده است";
export const FOLDER_PICK_FAILED = "❌ خطا در انتخاب پوشه";
export const BACKUP_INTERVAL = "بازه زمانی پشتیبان‌گیری";
export const BACKUP_INTERVAL_NOTE = "هر چند وقت یک‌بار نسخه پشتیبان جدید ساخته شود";
export const BACKUP_NOTE =
  "پشتیبان‌ها به صورت خودکار در پوشه انتخاب‌شده ذخیره و نسخه‌های قدیمی جایگزین می‌شوند. برای تغییر این تنظیمات در آینده می‌توانید به بخش «پشتیبان‌گیری» در تنظیمات برنامه مراجعه کنید.";

// Step 7.
export const SUMMARY_BUSINESS = "اطلاعات کسب و کار";
export const SUMMARY_BANKS = "اطلاعات بانکی";
export const NO_BANK_ACCOUNT = "هیچ حساب بانکی ثبت نشده است";
export const BANK_FALLBACK_NAME = "حساب";
export const SUMMARY_FILES = "فایل‌های آپلود شده";
export const UPLOADED = "آپلود شده ✓";
export const NOT_UPLOADED = "آپلود نشده";
export const SUMMARY_SETTINGS = "تنظیمات ";
export const SUMMARY_FIRST_NUMBER = "شماره اولین فاکتور";
export const SUMMARY_BACKUP = "پشتیبان‌گیری خودکار";
export const STATUS_LABEL = "وضعیت:";
export const STATUS_ON = "فعال ✓";
export const STATUS_OFF = "غیرفعال";
export const EMPTY_VALUE = "---";
export const BANK_OWNER = "صاحب حساب";
export const BANK_ACCOUNT = "شماره حساب";
export const BANK_CARD = "شماره کارت";
export const BANK_IBAN = "شماره شبا";

// Finishing.
export const WELCOME = "خوش آمدید";
export const SAVE_FAILED = "ذخیرهٔ اطلاعات ناموفق بود";

// Restore from step 1.
export const RESTORE_TITLE = "تایید بازیابی اطلاعات";
export const RESTORE_TEXT = "شما در حال بازیابی اطلاعات از فایل پشتیبان زیر هستید.";
export const RESTORE_COMPANY = "نام کسب و کار";
export const RESTORE_ITEMS = "آیتم‌ها:";
export const RESTORE_NOTES = "یادداشت‌ها:";
export const RESTORE_DATABASE = "پایگاه داده (مشتریان و فاکتورها):";
export const RESTORE_DATABASE_ATTACHED = "ضمیمه شده است";
export const RESTORE_WARNING = "توجه: بازیابی این نسخه پشتیبان، تمام اطلاعات فعلی را بازنویسی می‌کند.";
export const RESTORE_CANCEL = "انصراف";
export const RESTORE_CONFIRM = "تایید و بازیابی";
export const RESTORE_READ_FAILED = "خطا در خواندن فایل پشتیبان";
export const RESTORE_DONE = "بازیابی با موفقیت انجام شد. برنامه در حال راه‌اندازی مجدد...";
export const RESTORE_FAILED = "خطا در بازیابی اطلاعات";

/** The one sentence shown when the settings file could not be read and was set aside. */
export const SETTINGS_SET_ASIDE = (name: string) =>
  `تنظیمات برنامه خوانده نشد و فایل آن با نام «${name}» کنار گذاشته شد؛ می‌توانید از یک فایل پشتیبان بازیابی کنید یا راه‌اندازی را از نو انجام دهید.`;
