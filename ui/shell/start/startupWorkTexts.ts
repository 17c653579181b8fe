// The texts of the card shown while the book is being made ready at start-up.
export const STARTUP_WORK_TEXTS = Object.freeze({
  title: "آماده‌سازی دفتر",
  steps: Object.freeze({
    migrateLegacyItemsNotes: "انتقال کالاها و یادداشت‌های نسخهٔ قبلی…",
    backfillItemCodes: "کدگذاری کالاهای بدون کد…",
    backfillCheques: "هماهنگ‌کردن فهرست چک‌ها با اسناد…",
    backfillRentalLedger: "ثبت اجاره‌ها در حساب اشخاص…",
    rebuildDerivedFigures: "محاسبهٔ دوبارهٔ جمع‌ها و مانده‌های دفتر…",
  }) as Readonly<Record<string, string>>,
  otherStep: "به‌روزرسانی داده‌های دفتر…",
  keepOpen: "این کار فقط یک بار انجام می‌شود؛ برنامه را نبندید.",
});
