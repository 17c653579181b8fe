// "ورنا": a dark slate band, the contacts as a grid, the totals as the table's last rows and a
// settled line instead of a round mark.
import { formatCurrency, toPersianDigits } from "../../../data/format";
import { FooterCreditLine, SocialFooterIcons } from "../../../documents/sheet";
import { BankBox, NoteBox } from "../blocks/BankBox";
import { ContactList, contactGridLines } from "../blocks/contacts";
import { CurrencySymbol } from "../blocks/CurrencySymbol";
import { CustomerBlock } from "../blocks/CustomerBlock";
import { Logo } from "../blocks/Logo";
import { showsPaidMark } from "../blocks/PaidMark";
import { SignatureArea } from "../blocks/SignatureArea";
import { TitleBox } from "../blocks/TitleBox";
import { totalsValue } from "../blocks/TotalsBox";
import { totalsRows } from "../invoiceFigures";
import type { TemplateLook } from "../MainPage";
import { TemplatePage } from "../templateComponent";
import type { InvoiceTemplateProps } from "../types";
import { TEMPLATE_TEXTS as T } from "../texts";

const SLATE = "#1e293b";

export const SETTLED_ON = "تسویه شده در تاریخ ";

const LOOK: TemplateLook = {
  band: { background: SLATE, color: "#fff" },
  cellBorder: "1px solid #475569",
  header: (r) => (
    <div>
      <div style={{ display: "flex", justifyContent: "space-between", alignItems: "flex-start", gap: "2mm" }}>
        <div style={{ flex: 1 }}>
          <div style={{ fontSize: r.sizes.large, fontWeight: 700, color: SLATE }}>{r.company.companyName}</div>
          <ContactList lines={contactGridLines(r.company, r.options)} fontSize={r.sizes.tiny + 1} />
        </div>
        <Logo logo={r.assets.logo} show={r.options.showLogo} size={r.options.logoSize} />
        <div style={{ flex: 1, display: "flex", justifyContent: "flex-end" }}>
          <TitleBox
            r={r}
            labels={{ number: T.number, date: T.date, dueDate: T.dueDate, page: T.pageOf, numberInTitle: true }}
            style={{ border: `1px solid ${SLATE}` }}
          />
        </div>
      </div>
      <SocialFooterIcons options={r.options} settings={r.settings} isA5={r.isA5} />
    </div>
  ),
  customer: (r) => <CustomerBlock r={r} />,
  tableTotals: (r, figures, columns) =>
    totalsRows(figures, r.options.showTotalQuantity === true).map((row) => {
      const settled = row.key === "last" && figures.isPaid && showsPaidMark(r);
      const label = settled ? ` ${SETTLED_ON}${toPersianDigits(r.invoiceData.paidDate ?? "")}` : row.label;
      return (
        <tr key={row.key} data-total={row.key} style={row.emphasis ? { fontWeight: 700, background: "#e2e8f0" } : undefined}>
          <td colSpan={columns - 1} style={{ border: "1px solid #475569", padding: "0.8mm 2mm", textAlign: "end" }}>
            {label}
          </td>
          <td style={{ border: "1px solid #475569", padding: "0.8mm 1mm", textAlign: "center" }}>
            {row.isQuantity ? totalsValue(r, row) : `${row.negative ? "-" : ""}${formatCurrency(row.value, r.invoiceData.currency, false)}`}
            {!row.isQuantity && <CurrencySymbol show={r.options.showCurrency} symbol={r.currencySymbol} isA5={r.isA5} />}
          </td>
        </tr>
      );
    }),
  footer: (r) => (
    <>
      <BankBox
        r={r}
        labels={{ bank: undefined, owner: "", card: " کارت: ", account: " حساب: ", iban: " شبا: " }}
        tabStyle={{ background: SLATE, color: "#fff" }}
        ownerAsTab
      />
      <NoteBox r={r} />
      <SignatureArea r={r} look={{ rules: false, captionColor: "#64748b", sealRow: [24, 40] }} />
      <FooterCreditLine options={r.options} />
    </>
  ),
};

export function VornaTemplate(props: InvoiceTemplateProps) {
  return <TemplatePage look={LOOK} page={props} />;
}
