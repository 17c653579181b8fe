// "مینیمال": plain, thin rules, labels without colons.
import { toPersianDigits } from "../../../data/format";
import { BankBox, NoteBox } from "../blocks/BankBox";
import { NameCredit } from "../blocks/NameCredit";
import { PaidMark } from "../blocks/PaidMark";
import { SignatureArea } from "../blocks/SignatureArea";
import { TotalsBox } from "../blocks/TotalsBox";
import { BARE_LABELS, totalsRows } from "../invoiceFigures";
import { customerText, type TemplateLook } from "../MainPage";
import type { ResolvedTemplateProps } from "../resolveTemplateProps";
import { TemplatePage } from "../templateComponent";
import type { InvoiceTemplateProps } from "../types";
import { VariantHeader } from "./VariantHeader";
import { DOT_BANK_LABELS, NOTE_HEADING, SLASH_PAGE } from "./labels";

const THIN = "1px solid #d1d5db";

function MinimalCustomer({ r }: { r: ResolvedTemplateProps }) {
  const o = r.options;
  const c = customerText(r);
  return (
    <div data-testid="customer-block" style={{ marginTop: "1.5mm", fontSize: r.sizes.small, borderBottom: THIN, paddingBottom: "1mm" }}>
      <div style={{ fontSize: r.sizes.tiny, color: "#6b7280" }}>خریدار</div>
      <div style={{ display: "flex", flexWrap: "wrap", gap: "6mm" }}>
        <strong>{c.name || "—"}</strong>
        {o.showCustomerPhone && c.phone && <span>{toPersianDigits(c.phone)}</span>}
        {o.showCustomerNCode && c.nationalCode && <span>کد ملی: {toPersianDigits(c.nationalCode)}</span>}
      </div>
      {o.showCustomerAddress && c.address && <div>{toPersianDigits(c.address)}</div>}
    </div>
  );
}

const LOOK: TemplateLook = {
  frame: { border: THIN },
  band: { borderBottom: "1px solid #000", color: "#111827" },
  cellBorder: THIN,
  header: (r) => (
    <VariantHeader r={r} accent="#111827" titleLabels={{ number: "شماره:", date: "تاریخ:", dueDate: "سررسید:", page: SLASH_PAGE }} />
  ),
  customer: (r) => <MinimalCustomer r={r} />,
  footer: (r, figures) => (
    <>
      <div style={{ display: "flex", justifyContent: "space-between", alignItems: "center", gap: "4mm" }}>
        <PaidMark r={r} look="small" />
        <TotalsBox
          r={r}
          rows={totalsRows(figures, r.options.showTotalQuantity === true, BARE_LABELS)}
          style={{ marginInlineStart: "auto", border: THIN }}
        />
      </div>
      <BankBox r={r} labels={{ ...DOT_BANK_LABELS, bank: "بانک · " }} style={{ border: THIN }} />
      <NoteBox r={r} heading={NOTE_HEADING} style={{ border: THIN }} />
      <SignatureArea r={r} />
      <NameCredit r={r} />
    </>
  ),
};

export function MinimalTemplate(props: InvoiceTemplateProps) {
  return <TemplatePage look={LOOK} page={props} />;
}
