// The display options' switches as both the invoice's options sheet and the settings' print tab
// show them: one label per switch, the groups they stand in, the business field each company
// switch prints, and the size sliders' ranges. Each screen adds its own hints and order.
import type { DisplayOptions } from "../../data/settings/displayOptionsDefaults";

type DisplayOptionKey = keyof DisplayOptions;
export type DisplaySwitchKey = { [K in DisplayOptionKey]: DisplayOptions[K] extends boolean ? K : never }[DisplayOptionKey];
export type DisplaySizeKey = Exclude<DisplayOptionKey, DisplaySwitchKey>;

export interface DisplaySwitch {
  key: DisplaySwitchKey;
  label: string;
  hint?: string;
  /** The switch's size slider, shown while it is on. */
  size?: DisplaySizeKey;
  /** Switches listed under this one while it is on (the social networks). */
  children?: readonly DisplaySwitch[];
}

export interface DisplaySwitchGroup {
  title: string;
  switches: readonly DisplaySwitch[];
}

export interface SliderRange {
  min: number;
  max: number;
  step: number;
}

export const SIZE_RANGES: Readonly<Record<DisplaySizeKey, SliderRange>> = Object.freeze({
  watermarkSize: { min: 10, max: 100, step: 5 },
  logoSize: { min: 24, max: 200, step: 4 },
  signatureSize: { min: 16, max: 140, step: 4 },
  stampSize: { min: 16, max: 140, step: 4 },
});

/** The business settings field each company switch prints; its switch is of no use while empty. */
export const BUSINESS_FIELD: Readonly<Partial<Record<DisplaySwitchKey, string>>> = Object.freeze({
  showCompanyPhone: "phone",
  showCompanySecondPhone: "secondphone",
  showCompanyLocalPhone: "localPhone",
  showCompanyWebsite: "website",
  showCompanyEmail: "email",
  showCompanyNCode: "nationalCode",
  showCompanyPostalCode: "postalCode",
  showCompanyAddress: "address",
});

/** The social networks' fields, listed under "شبکه‌های اجتماعی". */
export const SOCIAL_FIELD: Readonly<Partial<Record<DisplaySwitchKey, string>>> = Object.freeze({
  showCompanyInstagram: "instagram",
  showCompanyWhatsapp: "whatsapp",
  showCompanyTelegram: "telegram",
  showCompanyRubika: "rubika",
  showCompanyBale: "bale",
  showCompanyEita: "eita",
});

export const IMAGE_SWITCHES: DisplaySwitchGroup = {
  title: "لوگو، امضا، مهر و واترمارک",
  switches: [
    { key: "showWatermark", label: "واترمارک", size: "watermarkSize" },
    { key: "showLogo", label: "لوگو", size: "logoSize" },
    { key: "showSignature", label: "امضا", size: "signatureSize" },
    { key: "showStamp", label: "مهر", size: "stampSize" },
  ],
};

export const LAYOUT_SWITCHES: DisplaySwitchGroup = {
  title: "ساختار صفحه",
  switches: [
    { key: "showInvoiceFull", label: "فاکتور تمام صفحه" },
    { key: "showHeaderAllPages", label: "هدر در تمامی صفحات" },
    { key: "showDueDate", label: "تاریخ سررسید" },
    { key: "showVornaFooter", label: "فوتر ورنا فاکتور" },
  ],
};

export const ITEM_TABLE_SWITCHES: DisplaySwitchGroup = {
  title: "جدول کالا",
  switches: [
    { key: "showItemDescription", label: "توضیحات کالا" },
    { key: "withItemUnit", label: "واحد کالا" },
    { key: "showCurrency", label: "ارز در جدول" },
    { key: "showTotalQuantity", label: "جمع تعداد اقلام" },
    { key: "showPersianNumber", label: "اعداد فارسی در شرح کالا" },
    { key: "showInstallments", label: "جدول اقساط" },
  ],
};

const SOCIAL_LABELS: Readonly<Record<string, string>> = {
  showCompanyInstagram: "اینستاگرام",
  showCompanyWhatsapp: "واتساپ",
  showCompanyTelegram: "تلگرام",
  showCompanyRubika: "روبیکا",
  showCompanyBale: "بله",
  showCompanyEita: "ایتا",
};

const COMPANY_LABELS: Readonly<Record<string, string>> = {
  showCompanyPhone: "تلفن همراه",
  showCompanySecondPhone: "تلفن همراه دوم",
  showCompanyLocalPhone: "تلفن ثابت",
  showCompanyWebsite: "وبسایت",
  showCompanyEmail: "ایمیل",
  showCompanyNCode: "کد ملی",
  showCompanyPostalCode: "کد پستی",
  showCompanyAddress: "آدرس",
};

const labelled = (labels: Readonly<Record<string, string>>): DisplaySwitch[] =>
  Object.entries(labels).map(([key, label]) => ({ key: key as DisplaySwitchKey, label }));

export const BUSINESS_SWITCHES: DisplaySwitchGroup = {
  title: "اطلاعات کسب‌وکار",
  switches: [...labelled(COMPANY_LABELS), { key: "showSocial", label: "شبکه‌های اجتماعی", children: labelled(SOCIAL_LABELS) }],
};

export const CUSTOMER_SWITCHES: DisplaySwitchGroup = {
  title: "اطلاعات مشتری",
  switches: [
    { key: "showCustomerNameFirstPage", label: "فقط در صفحهٔ اول", hint: "نام و مشخصات مشتری تنها در صفحهٔ اول" },
    { key: "showCustomerPhone", label: "شماره مشتری" },
    { key: "showCustomerAddress", label: "آدرس مشتری" },
    { key: "showCustomerNCode", label: "کد ملی مشتری" },
    { key: "showCustomerPayments", label: "پرداختی‌های مشتری" },
    { key: "showCustomerPaymentsDesc", label: "توضیحات پرداختی", hint: "زیر هر ردیف پرداخت" },
  ],
};

export const PAYMENT_SWITCHES: DisplaySwitchGroup = {
  title: "پرداخت و توضیحات",
  switches: [
    { key: "showCustomerSignature", label: "محل امضا" },
    { key: "showPaymentStamp", label: "مهر پرداختی" },
    { key: "showPaymentInfo", label: "اطلاعات پرداخت" },
    { key: "showNotes", label: "توضیحات" },
  ],
};
