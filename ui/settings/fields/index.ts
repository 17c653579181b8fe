// Settings form fields shared by the settings screen and the first-run wizard.
export { validateCompanyName, COMPANY_NAME_REQUIRED, COMPANY_NAME_TOO_SHORT, type CompanyNameCheck } from "./companyName";
export { bankAccountProblems, isValidCardNumber, isValidIban, compactNumber, BANK_WARNING_TITLE } from "./bankChecks";
export { addBankAccount, removeBankAccount, updateBankAccount, type BankAccountsValue } from "./bankAccountList";
export { BankAccountsEditor, AddBankAccountButton, type BankAccountsEditorProps, type BankAccountsMode } from "./BankAccountsEditor";
export { BusinessImageField, BUSINESS_IMAGE_FILTERS, type BusinessImageFieldProps, type BusinessImageKind } from "./BusinessImageField";
export { SignaturePadField, SIGNATURE_HEIGHT, SIGNATURE_WIDTH, type SignaturePadFieldProps } from "./SignaturePadField";
