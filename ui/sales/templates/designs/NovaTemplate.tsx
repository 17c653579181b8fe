// "بامداد": navy accents, light blue bands, shaded alternate rows, a "خلاصه مالی" box.
import { FooterCreditLine } from "../../../documents/sheet";
import { BankBox, NoteBox } from "../blocks/BankBox";
import { CustomerBlock } from "../blocks/CustomerBlock";
import { PaidMark } from "../blocks/PaidMark";
import { SignatureArea } from "../blocks/SignatureArea";
import { TotalsBox } from "../blocks/TotalsBox";
import { totalsRows } from "../invoiceFigures";
import type { TemplateLook } from "../MainPage";
import { TemplatePage } from "../templateComponent";
import type { InvoiceTemplateProps } from "../types";
import { VariantHeader } from "./VariantHeader";
import { DATE_BOX_LABELS, NOTE_HEADING, SUMMARY_HEADING } from "./labels";

const NAVY = "#1e3a8a";
const LIGHT_BLUE = "#dbeafe";

const LOOK: TemplateLook = {
  band: { background: LIGHT_BLUE, color: NAVY },
  cellBorder: "1px solid #93c5fd",
  stripe: "#f1f5f9",
  header: (r) => (
    <VariantHeader r={r} accent={NAVY} titleLabels={DATE_BOX_LABELS} titleStyle={{ border: `1px solid ${NAVY}`, color: NAVY }} />
  ),
  customer: (r) => (
    <CustomerBlock
      r={r}
      labels={{ name: "خریدار: ", noName: "---", phone: "تلفن: ", nationalCode: "کد ملی: ", address: "آدرس: " }}
      style={{ borderColor: NAVY }}
    />
  ),
  footer: (r, figures) => (
    <>
      <div style={{ display: "flex", justifyContent: "space-between", alignItems: "center", gap: "4mm" }}>
        <PaidMark r={r} />
        <TotalsBox
          r={r}
          heading={SUMMARY_HEADING}
          rows={totalsRows(figures, r.options.showTotalQuantity === true)}
          style={{ marginInlineStart: "auto", borderColor: NAVY }}
          lastStyle={{ background: LIGHT_BLUE, color: NAVY }}
        />
      </div>
      <BankBox r={r} style={{ background: "#eff6ff", borderColor: "#93c5fd" }} tabStyle={{ background: LIGHT_BLUE, color: NAVY }} />
      <NoteBox r={r} heading={NOTE_HEADING} style={{ borderColor: "#93c5fd" }} />
      <SignatureArea r={r} />
      <FooterCreditLine options={r.options} />
    </>
  ),
};

export function NovaTemplate(props: InvoiceTemplateProps) {
  return <TemplatePage look={LOOK} page={props} />;
}
