// The chosen bank account under the totals: only when the invoice shows it, the account exists
// and the options ask for it. Labels and look per template.
import type { CSSProperties } from "react";
import { toPersianDigits } from "../../../data/format";
import type { BankAccount } from "../../../data/settings";
import type { ResolvedTemplateProps } from "../resolveTemplateProps";
import { TEMPLATE_TEXTS as T } from "../texts";

export interface BankLabels {
  heading?: string;
  bank?: string;
  owner: string;
  card: string;
  account: string;
  iban: string;
}

export const BANK_LABELS: BankLabels = Object.freeze({ owner: T.accountOwner, card: T.card, account: T.account, iban: T.iban });

/** A card number grouped by four with "-". */
export function groupedCard(card: string): string {
  const digits = card.replace(/\D/g, "");
  return toPersianDigits(digits.replace(/(\d{4})(?=\d)/g, "$1-"));
}

export function shownAccount(r: ResolvedTemplateProps): BankAccount | null {
  return r.withPayment && r.options.showPaymentInfo ? r.selectedAccount : null;
}

export function bankFields(account: BankAccount, labels: BankLabels): { key: string; label: string; value: string }[] {
  const fields = [
    { key: "owner", label: labels.owner, value: account.owner },
    { key: "card", label: labels.card, value: account.card ? groupedCard(account.card) : "" },
    { key: "account", label: labels.account, value: toPersianDigits(account.account) },
    { key: "iban", label: labels.iban, value: account.iban ? toPersianDigits(account.iban) : "" },
  ];
  if (labels.bank !== undefined) fields.unshift({ key: "bank", label: labels.bank, value: account.bankName });
  return fields.filter((field) => field.label !== "" && field.value);
}

export function BankBox({
  r,
  labels = BANK_LABELS,
  style,
  tabStyle,
  ownerAsTab = false,
}: {
  r: ResolvedTemplateProps;
  labels?: BankLabels;
  style?: CSSProperties;
  tabStyle?: CSSProperties;
  ownerAsTab?: boolean;
}) {
  const account = shownAccount(r);
  if (!account) return null;
  return (
    <div
      data-testid="bank-box"
      style={{
        display: "flex",
        flexWrap: "wrap",
        alignItems: "center",
        rowGap: "0.5mm",
        border: "1px solid #9ca3af",
        padding: "1mm 2mm",
        marginTop: "2mm",
        fontSize: r.sizes.small,
        ...style,
      }}
    >
      {labels.heading && <div style={{ fontWeight: 700, width: "100%" }}>{labels.heading}</div>}
      {labels.bank === undefined && account.bankName && (
        <span
          style={{ fontWeight: 700, background: "#e5e7eb", padding: "0 2mm", marginInlineEnd: "2mm", whiteSpace: "nowrap", ...tabStyle }}
        >
          {account.bankName}
        </span>
      )}
      {ownerAsTab && account.owner && (
        <span style={{ background: "#e5e7eb", padding: "0 2mm", marginInlineEnd: "2mm", whiteSpace: "nowrap", ...tabStyle }}>
          {account.owner}
        </span>
      )}
      {bankFields(account, ownerAsTab ? { ...labels, owner: "" } : labels).map((field) => (
        <span key={field.key} style={{ marginInlineEnd: "3mm", whiteSpace: "nowrap" }}>
          {field.label}
          <bdi>{field.value}</bdi>
        </span>
      ))}
    </div>
  );
}

export function NoteBox({ r, heading, style }: { r: ResolvedTemplateProps; heading?: string; style?: CSSProperties }) {
  const note = r.invoiceData.notes;
  if (!note || !r.options.showNotes) return null;
  return (
    <div
      data-testid="note-box"
      style={{
        border: "1px solid #9ca3af",
        padding: "1mm 2mm",
        marginTop: "2mm",
        fontSize: r.sizes.small,
        whiteSpace: "pre-wrap",
        ...style,
      }}
    >
      {heading && <div style={{ fontWeight: 700 }}>{heading}</div>}
      {note}
    </div>
  );
}
