// The print tab's groups of display switches, their sliders and the business fields they need.
import type { DisplayOptions } from "../../data/settings";

export type SizeKey = "logoSize" | "stampSize" | "signatureSize" | "watermarkSize";
export type SwitchKey = Exclude<keyof DisplayOptions, SizeKey>;

export const SIZE_KEYS: readonly SizeKey[] = Object.freeze(["logoSize", "stampSize", "signatureSize", "watermarkSize"]);

export interface SliderSpec {
  key: SizeKey;
  min: number;
  max: number;
  step: number;
  unit: string;
}

export interface DisplayEntry {
  key: SwitchKey;
  label: string;
  hint?: string;
  /** The uploaded image the entry needs ("logoPath", ...), with the hint shown without it. */
  needsImage?: { key: "logoPath" | "stampPath" | "signaturePath"; hint: string };
  /** The business field the entry needs. */
  needsField?: string;
  slider?: SliderSpec;
  fullWidth?: boolean;
  /** Entries shown under this one while it is on. */
  children?: readonly DisplayEntry[];
}

export interface DisplayGroup {
  title: string;
  hint: string;
  entries: readonly DisplayEntry[];
  /** Every entry whose business field is empty is disabled. */
  business?: boolean;
}

const company = (key: SwitchKey, label: string, field: string): DisplayEntry => ({ key, label, needsField: field });

export const EMPTY_FIELD_HINT = "در تب کسب و کار خالی است";

export const DISPLAY_GROUPS: readonly DisplayGroup[] = Object.freeze([
  {
    title: "لوگو، امضا، مهر و واترمارک",
    hint: "هر تصویر فقط وقتی روی برگه می‌آید که فایل آن بارگذاری شده باشد.",
    entries: [
      { key: "showWatermark", label: "واترمارک", slider: { key: "watermarkSize", min: 10, max: 100, step: 5, unit: "%" } },
      {
        key: "showLogo",
        label: "لوگو",
        needsImage: { key: "logoPath", hint: "لوگو را در تب کسب‌وکار بارگذاری کنید" },
        slider: { key: "logoSize", min: 24, max: 200, step: 4, unit: "px" },
      },
      {
        key: "showSignature",
        label: "امضا",
        needsImage: { key: "signaturePath", hint: "امضا را در تب کسب‌وکار بارگذاری کنید" },
        slider: { key: "signatureSize", min: 16, max: 140, step: 4, unit: "px" },
      },
      {
        key: "showStamp",
        label: "مهر",
        needsImage: { key: "stampPath", hint: "مهر را در تب کسب‌وکار بارگذاری کنید" },
        slider: { key: "stampSize", min: 16, max: 140, step: 4, unit: "px" },
      },
    ],
  },
  {
    title: "ساختار صفحه",
    hint: "نحوهٔ چیدمان برگه و پخش شدن سربرگ در صفحات بعدی.",
    entries: [
      { key: "showInvoiceFull", label: "فاکتور تمام صفحه" },
      { key: "showHeaderAllPages", label: "هدر در تمامی صفحات" },
      { key: "showDueDate", label: "تاریخ سررسید" },
      { key: "showVornaFooter", label: "فوتر ورنا فاکتور" },
    ],
  },
  {
    title: "جدول کالا",
    hint: "ستون‌ها و توضیحات ردیف‌های اقلام.",
    entries: [
      { key: "showItemDescription", label: "توضیحات کالا" },
      { key: "withItemUnit", label: "واحد کالا" },
      { key: "showCurrency", label: "ارز در جدول" },
      { key: "showTotalQuantity", label: "جمع تعداد اقلام" },
      { key: "showPersianNumber", label: "اعداد فارسی در شرح کالا" },
      { key: "showInstallments", label: "جدول اقساط" },
    ],
  },
  {
    title: "اطلاعات مشتری",
    hint: "مشخصاتی که در فاکتور وارد نشده باشند، روی برگه هم نمی‌آیند.",
    entries: [
      { key: "showCustomerNameFirstPage", label: "فقط در صفحهٔ اول", hint: "نام و مشخصات مشتری تنها در صفحهٔ اول" },
      { key: "showCustomerPhone", label: "شماره مشتری" },
      { key: "showCustomerAddress", label: "آدرس مشتری" },
      { key: "showCustomerNCode", label: "کد ملی مشتری" },
      { key: "showCustomerPayments", label: "پرداختی‌های مشتری" },
      { key: "showCustomerPaymentsDesc", label: "توضیحات پرداختی", hint: "زیر هر ردیف پرداخت" },
    ],
  },
  {
    title: "اطلاعات کسب‌وکار",
    hint: "هر مورد فقط وقتی روی برگه می‌آید که در تب کسب‌وکار پر شده باشد.",
    business: true,
    entries: [
      company("showCompanyPhone", "تلفن همراه", "phone"),
      company("showCompanySecondPhone", "تلفن همراه دوم", "secondphone"),
      company("showCompanyLocalPhone", "تلفن ثابت", "localPhone"),
      company("showCompanyWebsite", "وبسایت", "website"),
      company("showCompanyEmail", "ایمیل", "email"),
      company("showCompanyNCode", "کد ملی", "nationalCode"),
      company("showCompanyPostalCode", "کد پستی", "postalCode"),
      company("showCompanyAddress", "آدرس", "address"),
      {
        key: "showSocial",
        label: "شبکه‌های اجتماعی",
        fullWidth: true,
        children: [
          company("showCompanyInstagram", "اینستاگرام", "instagram"),
          company("showCompanyWhatsapp", "واتساپ", "whatsapp"),
          company("showCompanyTelegram", "تلگرام", "telegram"),
          company("showCompanyRubika", "روبیکا", "rubika"),
          company("showCompanyBale", "بله", "bale"),
          company("showCompanyEita", "ایتا", "eita"),
        ],
      },
    ],
  },
] satisfies DisplayGroup[]);
