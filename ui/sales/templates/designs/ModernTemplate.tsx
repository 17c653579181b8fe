// "مدرن": slate and indigo, rounded boxes, a light grey band, labels without colons.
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
import { DOT_BANK_LABELS, NOTE_HEADING, SUMMARY_HEADING } from "./labels";

const INDIGO = "#4338ca";
const SLATE = "#334155";
const ROUND = { borderRadius: 8, border: "1px solid #cbd5e1" };

function ModernCustomer({ r }: { r: ResolvedTemplateProps }) {
  const o = r.options;
  const c = customerText(r);
  return (
    <div data-testid="customer-block" style={{ ...ROUND, marginTop: "1.5mm", padding: "1mm 2mm", fontSize: r.sizes.small, color: SLATE }}>
      <div style={{ display: "flex", flexWrap: "wrap", gap: "6mm" }}>
        <span>
          خریدار <strong style={{ color: INDIGO }}>{c.name || "—"}</strong>
        </span>
        {o.showCustomerPhone && c.phone && <span>تلفن {toPersianDigits(c.phone)}</span>}
        {o.showCustomerNCode && c.nationalCode && <span>کد ملی {toPersianDigits(c.nationalCode)}</span>}
      </div>
      {o.showCustomerAddress && c.address && <div>{toPersianDigits(c.address)}</div>}
    </div>
  );
}

const LOOK: TemplateLook = {
  frame: { borderColor: SLATE, borderRadius: 10 },
  band: { background: "#f1f5f9", color: SLATE },
  cellBorder: "1px solid #e2e8f0",
  header: (r) => (
    <VariantHeader
      r={r}
      accent={INDIGO}
      titleLabels={{ number: "شماره", date: "تاریخ", dueDate: "سررسید", page: (n, count) => `صفحه ${n} / ${count}` }}
      titleStyle={{ ...ROUND, color: SLATE }}
    />
  ),
  customer: (r) => <ModernCustomer r={r} />,
  footer: (r, figures) => (
    <>
      <div style={{ display: "flex", justifyContent: "space-between", alignItems: "center", gap: "4mm" }}>
        <PaidMark r={r} look="thin" />
        <TotalsBox
          r={r}
          heading={SUMMARY_HEADING}
          rows={totalsRows(figures, r.options.showTotalQuantity === true, BARE_LABELS)}
          style={{ ...ROUND, marginInlineStart: "auto", overflow: "hidden" }}
          lastStyle={{ color: INDIGO, borderTop: "1px solid #cbd5e1" }}
        />
      </div>
      <BankBox r={r} labels={DOT_BANK_LABELS} style={ROUND} tabStyle={{ background: "#e0e7ff", color: INDIGO, borderRadius: 4 }} />
      <NoteBox r={r} heading={NOTE_HEADING} style={ROUND} />
      <SignatureArea r={r} />
      <NameCredit r={r} color={SLATE} />
    </>
  ),
};

export function ModernTemplate(props: InvoiceTemplateProps) {
  return <TemplatePage look={LOOK} page={props} />;
}
