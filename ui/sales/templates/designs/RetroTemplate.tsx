// "نوستالژیک": black and grey, dashed and double rules, sections framed by dashes.
import type { ReactNode } from "react";
import { BankBox, NoteBox } from "../blocks/BankBox";
import { CustomerBlock } from "../blocks/CustomerBlock";
import { NameCredit } from "../blocks/NameCredit";
import { PaidMark } from "../blocks/PaidMark";
import { SignatureArea } from "../blocks/SignatureArea";
import { TotalsBox } from "../blocks/TotalsBox";
import { totalsRows } from "../invoiceFigures";
import type { TemplateLook } from "../MainPage";
import { TemplatePage } from "../templateComponent";
import type { InvoiceTemplateProps } from "../types";
import { TEMPLATE_TEXTS as T } from "../texts";
import { VariantHeader } from "./VariantHeader";
import { DATE_BOX_LABELS } from "./labels";

const DASHED = "1px dashed #4b5563";

function Section({ title, children }: { title: string; children: ReactNode }) {
  return (
    <div style={{ marginTop: "1.5mm" }}>
      <div style={{ textAlign: "center", fontWeight: 700, color: "#374151" }}>{title}</div>
      {children}
    </div>
  );
}

const LOOK: TemplateLook = {
  frame: { border: "3px double #000" },
  band: { background: "#e5e7eb", color: "#000", borderBottom: "3px double #000" },
  cellBorder: DASHED,
  header: (r) => <VariantHeader r={r} accent="#111827" titleLabels={DATE_BOX_LABELS} titleStyle={{ border: DASHED }} />,
  customer: (r) => (
    <Section title="--- خریدار ---">
      <CustomerBlock
        r={r}
        labels={{ name: "نام: ", noName: "---", phone: "تلفن: ", nationalCode: "کد ملی: ", address: "آدرس: " }}
        style={{ border: DASHED, marginTop: 0 }}
      />
    </Section>
  ),
  footer: (r, figures) => (
    <>
      <div style={{ display: "flex", justifyContent: "space-between", alignItems: "center", gap: "4mm" }}>
        <PaidMark r={r} look="double" />
        <div style={{ marginInlineStart: "auto", minWidth: "45%" }}>
          <Section title="--- خلاصه مالی ---">
            <TotalsBox
              r={r}
              rows={totalsRows(figures, r.options.showTotalQuantity === true).map((row) =>
                row.key === "last" ? { ...row, label: `* ${row.label}` } : row,
              )}
              style={{ border: DASHED }}
              lastStyle={{ borderTop: "3px double #000" }}
            />
          </Section>
        </div>
      </div>
      <BankBox
        r={r}
        labels={{
          heading: "--- اطلاعات پرداخت ---",
          bank: "بانک: ",
          owner: T.accountOwner,
          card: T.card,
          account: T.account,
          iban: T.iban,
        }}
        style={{ border: DASHED }}
      />
      <NoteBox r={r} heading="--- یادداشت ---" style={{ border: DASHED }} />
      <SignatureArea r={r} />
      <NameCredit r={r} before="*** صادر شده توسط " after=" ***" />
    </>
  ),
};

export function RetroTemplate(props: InvoiceTemplateProps) {
  return <TemplatePage look={LOOK} page={props} />;
}
