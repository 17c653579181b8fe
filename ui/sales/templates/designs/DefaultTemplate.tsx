// The default template: black band, business on one side, logo in the middle, grey title box.
import { FooterCreditLine, SocialFooterIcons } from "../../../documents/sheet";
import { BankBox, NoteBox } from "../blocks/BankBox";
import { ContactList, contactListLines } from "../blocks/contacts";
import { CustomerBlock } from "../blocks/CustomerBlock";
import { Logo } from "../blocks/Logo";
import { PaidMark } from "../blocks/PaidMark";
import { SignatureArea } from "../blocks/SignatureArea";
import { TitleBox } from "../blocks/TitleBox";
import { TotalsBox } from "../blocks/TotalsBox";
import { totalsRows } from "../invoiceFigures";
import type { TemplateLook } from "../MainPage";
import type { ResolvedTemplateProps } from "../resolveTemplateProps";
import { TemplatePage } from "../templateComponent";
import type { InvoiceTemplateProps } from "../types";

export function DefaultHeader({ r }: { r: ResolvedTemplateProps }) {
  return (
    <div>
      <div style={{ display: "flex", justifyContent: "space-between", alignItems: "flex-start", gap: "2mm" }}>
        <div style={{ flex: 1 }}>
          <div style={{ fontSize: r.sizes.large, fontWeight: 700 }}>{r.company.companyName}</div>
          <ContactList lines={contactListLines(r.company, r.options)} fontSize={r.sizes.tiny + 1} />
        </div>
        <Logo logo={r.assets.logo} show={r.options.showLogo} size={r.options.logoSize} />
        <div style={{ flex: 1, display: "flex", justifyContent: "flex-end" }}>
          <TitleBox r={r} style={{ background: "#f3f4f6", border: "1px solid #000" }} />
        </div>
      </div>
      <SocialFooterIcons options={r.options} settings={r.settings} isA5={r.isA5} />
    </div>
  );
}

export const DEFAULT_LOOK: TemplateLook = {
  band: { background: "#000", color: "#fff" },
  cellBorder: "1px solid #000",
  header: (r) => <DefaultHeader r={r} />,
  customer: (r) => <CustomerBlock r={r} />,
  footer: (r, figures) => (
    <>
      <div style={{ display: "flex", justifyContent: "space-between", alignItems: "center", gap: "4mm" }}>
        <PaidMark r={r} />
        <TotalsBox r={r} rows={totalsRows(figures, r.options.showTotalQuantity === true)} style={{ marginInlineStart: "auto" }} />
      </div>
      <BankBox r={r} />
      <NoteBox r={r} />
      <SignatureArea r={r} />
      <FooterCreditLine options={r.options} />
    </>
  ),
};

export function DefaultTemplate(props: InvoiceTemplateProps) {
  return <TemplatePage look={DEFAULT_LOOK} page={props} />;
}
