// The business-name rule the settings screen shows under its field and the first-run wizard
// enforces before it moves on.

export type CompanyNameCheck = { valid: true } | { valid: false; message: string };

export const COMPANY_NAME_REQUIRED = "نام کسب و کار الزامی است";
export const COMPANY_NAME_TOO_SHORT = "نام کسب و کار باید حداقل ۲ کاراکتر باشد";

/** A missing or blank name is refused, and so is one of fewer than 2 characters once trimmed. */
export function validateCompanyName(name: unknown): CompanyNameCheck {
  const text = typeof name === "string" ? name.trim() : "";
  if (!text) return { valid: false, message: COMPANY_NAME_REQUIRED };
  if ([...text].length < 2) return { valid: false, message: COMPANY_NAME_TOO_SHORT };
  return { valid: true };
}
