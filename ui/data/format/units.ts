export interface UnitCategory {
  label: string;
  units: readonly string[];
}

function category(label: string, units: string[]): Readonly<UnitCategory> {
  return Object.freeze({ label, units: Object.freeze(units) });
}

/** The units of measure offered for line items and catalogue items, in groups. */
export const unitCategories: readonly Readonly<UnitCategory>[] = Object.freeze([
  category("تعداد", ["عدد", "جفت", "دستگاه", "قطعه", "حلقه", "ورق", "برگ", "طاقه", "شانه", "بسته"]),
  category("وزن", ["سوت", "میلی گرم", "گرم", "کیلوگرم", "تن"]),
  category("حجم", ["میلی لیتر", "لیتر", "متر مکعب"]),
  category("طول", ["میلی متر", "سانتی متر", "متر"]),
  category("سطح", ["متر مربع", "متر محیط"]),
  category("بسته‌بندی", ["کارتن", "پاکت", "کیسه", "گونی", "سطل", "حلب", "قوطی", "شیشه", "بطری"]),
  category("خدمات و نیرو", ["نفر", "نفر ساعت", "نفر روز", "نفر ماه", "ساعت کار"]),
]);
