// "حساب دار": account-book ruling with a dark red accent, fixed column widths, the customer,
// totals and bank account as rows of cells.
import type { ReactNode } from "react";
import { toPersianDigits } from "../../../data/format";
import { bankFields, groupedCard, NoteBox, shownAccount } from "../blocks/BankBox";
import { CONTACT_LABELS } from "../blocks/contacts";
import { NameCredit } from "../blocks/NameCredit";
import { PaidMark } from "../blocks/PaidMark";
import { SignatureArea } from "../blocks/SignatureArea";
import { totalsValue } from "../blocks/TotalsBox";
import { BARE_LABELS, totalsRows } from "../invoiceFigures";
import { customerText, type TemplateLook } from "../MainPage";
import type { ResolvedTemplateProps } from "../resolveTemplateProps";
import { TemplatePage } from "../templateComponent";
import type { InvoiceTemplateProps } from "../types";
import { VariantHeader } from "./VariantHeader";
import { DATE_BOX_LABELS, NOTE_HEADING } from "./labels";

const RED = "#7f1d1d";
const RULE = "1px solid #b91c1c55";

function Cells({ cells, testId }: { cells: { key: string; label: string; value: ReactNode }[]; testId: string }) {
  return (
    <div data-testid={testId} style={{ display: "flex", marginTop: "1.5mm", border: `1px solid ${RED}` }}>
      {cells.map((cell) => (
        <div key={cell.key} data-cell={cell.key} style={{ flex: 1, borderInlineStart: RULE, padding: "0.5mm 1.5mm" }}>
          <div style={{ color: RED, fontSize: "0.8em" }}>{cell.label}</div>
          <div style={{ fontWeight: 600 }}>{cell.value}</div>
        </div>
      ))}
    </div>
  );
}

function LedgerCustomer({ r }: { r: ResolvedTemplateProps }) {
  const o = r.options;
  const c = customerText(r);
  const cells = [{ key: "name", label: "خریدار", value: c.name || "—" }];
  if (o.showCustomerPhone && c.phone) cells.push({ key: "phone", label: "تلفن", value: toPersianDigits(c.phone) });
  if (o.showCustomerNCode && c.nationalCode) cells.push({ key: "nationalCode", label: "کد ملی", value: toPersianDigits(c.nationalCode) });
  if (o.showCustomerAddress && c.address) cells.push({ key: "address", label: "آدرس", value: toPersianDigits(c.address) });
  return (
    <div style={{ fontSize: r.sizes.small }}>
      <Cells cells={cells} testId="customer-block" />
    </div>
  );
}

function LedgerBank({ r }: { r: ResolvedTemplateProps }) {
  const account = shownAccount(r);
  if (!account) return null;
  const cells = bankFields(account, { bank: "بانک", owner: "صاحب حساب", card: "کارت", account: "شماره حساب", iban: "شبا" });
  return (
    <div data-testid="bank-box" style={{ fontSize: r.sizes.small, marginTop: "2mm" }}>
      <div style={{ fontWeight: 700, color: RED }}>اطلاعات پرداخت</div>
      <Cells
        cells={cells.map((cell) => ({ ...cell, value: cell.key === "card" ? groupedCard(account.card) : cell.value }))}
        testId="bank-cells"
      />
    </div>
  );
}

const LOOK: TemplateLook = {
  frame: { borderColor: RED },
  band: { color: RED, borderBottom: `2px solid ${RED}` },
  cellBorder: RULE,
  stripe: "#fef2f2",
  firstColumn: "ردیف",
  widths: { a5: [26, 42, 74, 62, 86], large: [30, 54, 94, 78, 106] },
  header: (r) => (
    <VariantHeader
      r={r}
      accent={RED}
      titleLabels={DATE_BOX_LABELS}
      titleStyle={{ border: `1px solid ${RED}` }}
      contactLabels={{ ...CONTACT_LABELS, mobile: "تلفن", nationalCode: "شناسه ملی", separator: " · " }}
    />
  ),
  customer: (r) => <LedgerCustomer r={r} />,
  footer: (r, figures) => (
    <>
      <div style={{ fontSize: r.sizes.small }}>
        <Cells
          testId="totals-box"
          cells={totalsRows(figures, r.options.showTotalQuantity === true, BARE_LABELS).map((row) => ({
            key: row.key,
            label: row.label,
            value: totalsValue(r, row),
          }))}
        />
      </div>
      <div style={{ marginTop: "1mm" }}>
        <PaidMark r={r} look="small" />
      </div>
      <LedgerBank r={r} />
      <NoteBox r={r} heading={NOTE_HEADING} style={{ borderColor: RED }} />
      <SignatureArea r={r} />
      <NameCredit r={r} color={RED} />
    </>
  ),
};

export function LedgerTemplate(props: InvoiceTemplateProps) {
  return <TemplatePage look={LOOK} page={props} />;
}
