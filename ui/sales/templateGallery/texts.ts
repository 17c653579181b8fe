// The words of the template gallery.
export const GALLERY_TEXTS = Object.freeze({
  title: "قالب‌های فاکتور",
  description: "قالب مورد نظر خود را انتخاب کرده و به عنوان پیش‌فرض تنظیم کنید",
  current: "قالب پیش‌فرض",
  choose: "تنظیم به عنوان پیش‌فرض",
  chosen: (name: string) => `قالب "${name}" به عنوان پیش‌فرض تنظیم شد`,
  failed: "خطا در تنظیم قالب پیش‌فرض",
  emptyTitle: "قالبی یافت نشد",
  emptyText: "در حال حاضر قالبی برای نمایش وجود ندارد",
});
