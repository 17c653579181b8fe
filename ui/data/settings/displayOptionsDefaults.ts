// The invoice display options a new settings file starts with (`globalDisplayOptions`).
// Sizes are kept as text here, as a new file has them; a moved slider stores a number.

export type DisplayOptionSize = string | number;

export interface DisplayOptions {
  showWatermark: boolean;
  watermarkSize: DisplayOptionSize;
  showLogo: boolean;
  logoSize: DisplayOptionSize;
  showSignature: boolean;
  signatureSize: DisplayOptionSize;
  showStamp: boolean;
  stampSize: DisplayOptionSize;
  showInvoiceFull: boolean;
  showHeaderAllPages: boolean;
  showDueDate: boolean;
  showVornaFooter: boolean;
  showItemDescription: boolean;
  withItemUnit: boolean;
  showCurrency: boolean;
  showTotalQuantity: boolean;
  showPersianNumber: boolean;
  showInstallments: boolean;
  showCompanyPhone: boolean;
  showCompanySecondPhone: boolean;
  showCompanyLocalPhone: boolean;
  showCompanyWebsite: boolean;
  showCompanyEmail: boolean;
  showCompanyNCode: boolean;
  showCompanyPostalCode: boolean;
  showCompanyAddress: boolean;
  showSocial: boolean;
  showCompanyInstagram: boolean;
  showCompanyWhatsapp: boolean;
  showCompanyTelegram: boolean;
  showCompanyRubika: boolean;
  showCompanyBale: boolean;
  showCompanyEita: boolean;
  showCustomerNameFirstPage: boolean;
  showCustomerPhone: boolean;
  showCustomerAddress: boolean;
  showCustomerNCode: boolean;
  showCustomerPayments: boolean;
  showCustomerPaymentsDesc: boolean;
  showCustomerSignature: boolean;
  showPaymentStamp: boolean;
  showPaymentInfo: boolean;
  showNotes: boolean;
}

export const DEFAULT_DISPLAY_OPTIONS: Readonly<DisplayOptions> = Object.freeze({
  showWatermark: true,
  watermarkSize: "55",
  showLogo: true,
  logoSize: "80",
  showSignature: true,
  signatureSize: "30",
  showStamp: true,
  stampSize: "30",
  showInvoiceFull: false,
  showHeaderAllPages: true,
  showDueDate: true,
  showVornaFooter: true,
  showItemDescription: true,
  withItemUnit: true,
  showCurrency: false,
  showTotalQuantity: true,
  showPersianNumber: true,
  showInstallments: true,
  showCompanyPhone: true,
  showCompanySecondPhone: false,
  showCompanyLocalPhone: true,
  showCompanyWebsite: true,
  showCompanyEmail: false,
  showCompanyNCode: false,
  showCompanyPostalCode: false,
  showCompanyAddress: true,
  showSocial: false,
  showCompanyInstagram: false,
  showCompanyWhatsapp: false,
  showCompanyTelegram: false,
  showCompanyRubika: false,
  showCompanyBale: false,
  showCompanyEita: false,
  showCustomerNameFirstPage: true,
  showCustomerPhone: false,
  showCustomerAddress: false,
  showCustomerNCode: false,
  showCustomerPayments: true,
  showCustomerPaymentsDesc: false,
  showCustomerSignature: true,
  showPaymentStamp: true,
  showPaymentInfo: true,
  showNotes: true,
});
