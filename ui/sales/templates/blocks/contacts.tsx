// The business's contacts: as a list (one line each) or as a grid of four lines.
import { toPersianDigits } from "../../../data/format";
import type { DisplayOptions } from "../../../data/settings/displayOptionsDefaults";
import type { TemplateCompany } from "../resolveTemplateProps";
import { TEMPLATE_TEXTS as T } from "../texts";

export interface ContactLabels {
  mobile: string;
  landline: string;
  website: string;
  email: string;
  nationalCode: string;
  postalCode: string;
  separator: string;
}

export const CONTACT_LABELS: ContactLabels = Object.freeze({
  mobile: T.mobile,
  landline: T.landline,
  website: T.website,
  email: T.email,
  nationalCode: T.nationalCode,
  postalCode: T.postalCode,
  separator: ": ",
});

export interface ContactLine {
  key: string;
  label: string;
  value: string;
  ltr?: boolean;
}

/** The list's lines: only what is switched on and filled; the address last, without label. */
export function contactListLines(
  company: TemplateCompany,
  o: Partial<DisplayOptions>,
  labels: ContactLabels = CONTACT_LABELS,
): ContactLine[] {
  const lines: ContactLine[] = [];
  const add = (key: string, on: boolean | undefined, label: string, value: string, ltr = false) => {
    if (on && value) lines.push({ key, label: label ? `${label}${labels.separator}` : "", value, ltr });
  };
  const mobile =
    o.showCompanySecondPhone && company.secondphone && company.phone ? `${company.phone} - ${company.secondphone}` : company.phone;
  add("phone", o.showCompanyPhone, labels.mobile, toPersianDigits(mobile));
  add("localPhone", o.showCompanyLocalPhone, labels.landline, toPersianDigits(company.localPhone));
  add("website", o.showCompanyWebsite, labels.website, company.website, true);
  add("email", o.showCompanyEmail, labels.email, company.email, true);
  add("nationalCode", o.showCompanyNCode, labels.nationalCode, toPersianDigits(company.nationalCode));
  add("postalCode", o.showCompanyPostalCode, labels.postalCode, toPersianDigits(company.postalCode));
  add("address", o.showCompanyAddress, "", toPersianDigits(company.address));
  return lines;
}

export function ContactList({ lines, fontSize }: { lines: readonly ContactLine[]; fontSize: number }) {
  return (
    <div data-testid="contact-list" style={{ fontSize, lineHeight: 1.6 }}>
      {lines.map((line) => (
        <div key={line.key}>
          {line.label}
          {line.ltr ? <bdi dir="ltr">{line.value}</bdi> : line.value}
        </div>
      ))}
    </div>
  );
}

/** The grid's lines: phones; website and e-mail; national id; address and postal code. */
export function contactGridLines(company: TemplateCompany, o: Partial<DisplayOptions>): ContactLine[] {
  const lines: ContactLine[] = [];
  let phones = o.showCompanyPhone ? company.phone : "";
  if (o.showCompanySecondPhone && company.secondphone) phones += `${phones ? " " : ""}- ${company.secondphone}`;
  if (o.showCompanyLocalPhone && company.localPhone) phones += `${phones ? " - " : ""}${company.localPhone}`;
  if (phones) lines.push({ key: "phones", label: `${T.gridPhone} `, value: toPersianDigits(phones) });
  const web = o.showCompanyWebsite ? company.website : "";
  const mail = o.showCompanyEmail ? company.email : "";
  if (web || mail) {
    const label = web && mail ? T.gridWebEmail : web ? T.gridWeb : T.gridEmail;
    lines.push({ key: "web", label: `${label} `, value: [web, mail].filter(Boolean).join(" - "), ltr: true });
  }
  if (o.showCompanyNCode && company.nationalCode) {
    lines.push({ key: "nationalCode", label: `${T.gridNationalId} `, value: toPersianDigits(company.nationalCode) });
  }
  const address = o.showCompanyAddress ? company.address : "";
  const postal = o.showCompanyPostalCode ? company.postalCode : "";
  if (address || postal) lines.push({ key: "address", label: "", value: toPersianDigits([address, postal].filter(Boolean).join(" - ")) });
  return lines;
}
