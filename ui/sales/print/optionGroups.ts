// The options sheet's six groups in order: each switch's label, optional hint, and the size
// slider shown under it while it is on.
import type { BooleanOptionKey, SizeOptionKey } from "./displayOptions";

export interface OptionSwitch {
  key: BooleanOptionKey;
  label: string;
  hint?: string;
  /** The size slider under the switch, shown while the switch is on. */
  size?: { key: SizeOptionKey; label: string };
  /** Switches listed under this one while it is on (the social networks). */
  children?: readonly OptionSwitch[];
}

export interface OptionGroup {
  title: string;
  hint: string;
  switches: readonly OptionSwitch[];
}

export const OPTION_GROUPS: readonly OptionGroup[] = Object.freeze([
  {
    title: "لوگو، امضا، مهر و واترمارک",
    hint: "هر المان فقط وقتی فایلش بارگذاری شده نمایش داده می‌شود.",
    switches: [
      { key: "showWatermark", label: "واترمارک", size: { key: "watermarkSize", label: "اندازهٔ واترمارک" } },
      { key: "showLogo", label: "لوگو", size: { key: "logoSize", label: "اندازهٔ لوگو" } },
      { key: "showSignature", label: "امضا", size: { key: "signatureSize", label: "اندازهٔ امضا" } },
      { key: "showStamp", label: "مهر", size: { key: "stampSize", label: "اندازهٔ مهر" } },
    ],
  },
  {
    title: "ساختار صفحه",
    hint: "نحوهٔ چیدمان برگه و پخش شدن سربرگ در صفحات بعدی.",
    switches: [
      { key: "showInvoiceFull", label: "فاکتور تمام صفحه" },
      { key: "showHeaderAllPages", label: "هدر در تمامی صفحات" },
      { key: "showDueDate", label: "تاریخ سررسید" },
      { key: "showVornaFooter", label: "فوتر ورنا فاکتور" },
    ],
  },
  {
    title: "جدول کالا",
    hint: "ستون‌ها و توضیحات ردیف‌های اقلام.",
    switches: [
      { key: "showItemDescription", label: "توضیحات کالا" },
      { key: "withItemUnit", label: "واحد کالا" },
      { key: "showCurrency", label: "ارز در جدول" },
      { key: "showTotalQuantity", label: "جمع تعداد اقلام" },
      { key: "showPersianNumber", label: "اعداد فارسی در شرح کالا" },
      { key: "showInstallments", label: "جدول اقساط" },
    ],
  },
  {
    title: "اطلاعات کسب‌وکار",
    hint: "هر مورد فقط وقتی روی برگه می‌آید که در تنظیمات کسب‌وکار پر شده باشد.",
    switches: [
      { key: "showCompanyPhone", label: "تلفن همراه" },
      { key: "showCompanySecondPhone", label: "تلفن همراه دوم" },
      { key: "showCompanyLocalPhone", label: "تلفن ثابت" },
      { key: "showCompanyWebsite", label: "وبسایت" },
      { key: "showCompanyEmail", label: "ایمیل" },
      { key: "showCompanyNCode", label: "کد ملی" },
      { key: "showCompanyPostalCode", label: "کد پستی" },
      { key: "showCompanyAddress", label: "آدرس" },
      {
        key: "showSocial",
        label: "شبکه‌های اجتماعی",
        children: [
          { key: "showCompanyInstagram", label: "اینستاگرام" },
          { key: "showCompanyWhatsapp", label: "واتساپ" },
          { key: "showCompanyTelegram", label: "تلگرام" },
          { key: "showCompanyRubika", label: "روبیکا" },
          { key: "showCompanyBale", label: "بله" },
          { key: "showCompanyEita", label: "ایتا" },
        ],
      },
    ],
  },
  {
    title: "اطلاعات مشتری",
    hint: "موردی که در این فاکتور وارد نشده، غیرفعال می‌ماند.",
    switches: [
      { key: "showCustomerNameFirstPage", label: "فقط در صفحهٔ اول", hint: "نام و مشخصات مشتری تنها در صفحهٔ اول" },
      { key: "showCustomerPhone", label: "شماره مشتری" },
      { key: "showCustomerAddress", label: "آدرس مشتری" },
      { key: "showCustomerNCode", label: "کد ملی مشتری" },
      { key: "showCustomerPayments", label: "پرداختی‌های مشتری" },
      { key: "showCustomerPaymentsDesc", label: "توضیحات پرداختی", hint: "زیر هر ردیف پرداخت" },
    ],
  },
  {
    title: "پرداخت و توضیحات",
    hint: "کادرهای پایین برگه.",
    switches: [
      { key: "showCustomerSignature", label: "محل امضا" },
      { key: "showPaymentStamp", label: "مهر پرداختی" },
      { key: "showPaymentInfo", label: "اطلاعات پرداخت" },
      { key: "showNotes", label: "توضیحات" },
    ],
  },
]);
