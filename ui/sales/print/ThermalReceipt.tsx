// The narrow receipt of the thermal rolls: one column, as long as its content. It reads only
// the options a receipt can honour; signatures, stamp, watermark, social row and e-mail never
// print here.
import type { CSSProperties, ReactNode } from "react";
import {
  formatCurrency,
  formatCurrencySymbol,
  formatNumber,
  getTodayDate,
  isolateCode,
  isPersianDateBefore,
  toPersianDigits,
  toPersianNumber,
} from "../../data/format";
import type { Invoice } from "../../data/invoices";
import type { BankAccount } from "../../data/settings";
import type { DisplayOptions } from "../../data/settings/displayOptionsDefaults";
import { getVornaData } from "../../shell/layout/productIdentity";
import { groupedCard } from "../templates/blocks/BankBox";
import { chequeDetailLines } from "../templates/blocks/chequeDetails";
import { invoiceTitleOf } from "../templates";
import { sizeNumber } from "./displayOptions";
import { instalmentsOf } from "./printRows";
import { invoiceFigures, lineFigures } from "./invoiceFigures";
import { RECEIPT_TEXTS as T } from "./receiptTexts";

export type ReceiptOptions = Pick<
  DisplayOptions,
  | "showNotes"
  | "showPaymentInfo"
  | "showLogo"
  | "logoSize"
  | "showCustomerPhone"
  | "showCustomerAddress"
  | "showCustomerNCode"
  | "showDueDate"
  | "showCompanyPhone"
  | "showCompanyAddress"
  | "showCompanyWebsite"
  | "showItemDescription"
  | "showCustomerPayments"
  | "showCustomerPaymentsDesc"
  | "withItemUnit"
  | "showPersianNumber"
  | "showInstallments"
  | "showVornaFooter"
  | "showTotalQuantity"
>;

export interface ThermalReceiptProps {
  invoice: Invoice;
  business: {
    companyName?: string;
    phone?: string;
    website?: string;
    address?: string;
    bankDetails?: BankAccount[] | null;
  } | null;
  logo: string | null;
  options: ReceiptOptions;
}

const str = (value: unknown): string => (typeof value === "string" ? value : typeof value === "number" ? String(value) : "");
const solid: CSSProperties = { borderTop: "1px solid #000", margin: "4px 0" };
const dashed: CSSProperties = { borderTop: "1px dashed #000", margin: "4px 0" };

// Label and value share a line while both fit beside each other; a value too long for that (an
// IBAN, a very large amount) takes a line of its own and breaks inside the roll's width.
const pairLabel: CSSProperties = { flex: "1 1 40%", minWidth: 0 };
const pairValue: CSSProperties = { flex: "0 1 auto", minWidth: 0, maxWidth: "100%", marginInlineStart: "auto", textAlign: "end" };

function Pair({ label, value, bold, testId }: { label: ReactNode; value: ReactNode; bold?: boolean; testId?: string }) {
  return (
    <div
      style={{ display: "flex", flexWrap: "wrap", justifyContent: "space-between", columnGap: 4, fontWeight: bold ? 700 : undefined }}
      data-testid={testId}
    >
      <span style={pairLabel}>{label}</span>
      <span style={pairValue}>{value}</span>
    </div>
  );
}

/** A number read left to right (card, account, IBAN), kept apart from the Persian around it. */
function LtrNumber({ text }: { text: string }) {
  return <bdi dir="ltr">{text}</bdi>;
}

function instalmentState(inst: { isPaid?: unknown; dueDate?: unknown }, today: string): string {
  if (inst.isPaid === true) return T.instPaid;
  if (isPersianDateBefore(str(inst.dueDate), today)) return T.instOverdue;
  return T.instWaiting;
}

export function ThermalReceipt({ invoice, business, logo, options }: ThermalReceiptProps) {
  const currency = invoice.currency;
  // An amount stays one piece of text among its neighbours, its sign with it.
  const money = (amount: number, sign = "") => <bdi>{`${sign}${formatCurrency(amount, currency)}`}</bdi>;
  const figures = invoiceFigures(invoice);
  const customer = (invoice.customer ?? {}) as Record<string, unknown>;
  const digits = (text: string) => (options.showPersianNumber ? toPersianDigits(text) : text);
  const logoPx = sizeNumber(options.logoSize);
  const instalments = options.showInstallments ? instalmentsOf(invoice) : [];
  const payments = options.showCustomerPayments ? (invoice.paymentData ?? []) : [];
  const chosenId = Array.isArray(invoice.selectedBankAccount) ? invoice.selectedBankAccount[0] : undefined;
  const account =
    options.showPaymentInfo && invoice.showPaymentInfo === true && chosenId !== undefined
      ? ((business?.bankDetails ?? []).find((a) => a.id === chosenId) ?? null)
      : null;
  const today = getTodayDate(typeof invoice.dateType === "string" ? invoice.dateType : undefined);
  const number = str(invoice.invoiceNumber);
  const credit = getVornaData();

  return (
    <div
      data-testid="thermal-receipt"
      dir="rtl"
      style={{
        fontFamily: "Vazirmatn, Tahoma, sans-serif",
        fontSize: 11,
        lineHeight: "20px",
        color: "#000",
        background: "#fff",
        // A word wider than the roll (a code, a web address) breaks instead of widening it.
        overflowWrap: "anywhere",
      }}
    >
      <div style={{ textAlign: "center" }} data-receipt-block="header">
        {options.showLogo && logo && (
          <img src={logo} alt="" style={{ width: logoPx, height: logoPx, objectFit: "contain", display: "block", margin: "0 auto" }} />
        )}
        {business?.companyName && <div style={{ fontSize: 13, fontWeight: 700 }}>{business.companyName}</div>}
        {options.showCompanyPhone && business?.phone && (
          <div>
            {T.phone}
            {toPersianDigits(business.phone)}
          </div>
        )}
        {options.showCompanyWebsite && business?.website && <div dir="ltr">{business.website}</div>}
        {options.showCompanyAddress && business?.address && <div>{business.address}</div>}
      </div>

      <div style={solid} />
      <div style={{ textAlign: "center", fontSize: 12, fontWeight: 700 }} data-receipt-block="title">
        {invoiceTitleOf(invoice)}
        {number ? ` #${isolateCode(toPersianDigits(number))}` : ""}
      </div>
      <Pair label={T.issueDate} value={toPersianDigits(str(invoice.issueDate))} />
      {options.showDueDate && invoice.dueDate && <Pair label={T.dueDate} value={toPersianDigits(str(invoice.dueDate))} />}

      <div style={dashed} />
      <div data-receipt-block="customer">
        <div style={{ fontWeight: 700 }}>
          {T.customer} {str(customer.name) || T.noName}
        </div>
        {options.showCustomerPhone && str(customer.phone) && (
          <div>
            {T.customerPhone} {toPersianDigits(str(customer.phone))}
          </div>
        )}
        {options.showCustomerNCode && str(customer.nationalCode) && (
          <div>
            {T.customerNCode} {toPersianDigits(str(customer.nationalCode))}
          </div>
        )}
        {options.showCustomerAddress && str(customer.address) && (
          <div>
            {T.customerAddress}
            {str(customer.address)}
          </div>
        )}
      </div>

      <div style={solid} />
      <Pair label={T.lineHeader} value={`${T.amountHeader}${formatCurrencySymbol(currency)})`} bold />
      {(invoice.items ?? []).map((item, i) => {
        const f = lineFigures(item);
        const extras = options.showItemDescription ? (item.extraDescriptions ?? []).filter((d) => d.trim() !== "") : [];
        return (
          <div key={item.id || i} data-testid="receipt-line">
            <div style={dashed} />
            <Pair label={`${toPersianNumber(i + 1)}. ${digits(str(item.description))}`} value={money(f.net)} />
            <div>
              {formatNumber(item.quantity)}
              {options.withItemUnit && item.unit ? ` ${item.unit}` : ""} × {money(readPrice(item.unitPrice))}
              {f.discount > 0 && (
                <span>
                  {" "}
                  {T.lineDiscount}
                  {money(f.discount)}
                </span>
              )}
            </div>
            {extras.map((extra, k) => (
              // biome-ignore lint/suspicious/noArrayIndexKey: the extra lines have no identity of their own
              <div key={k}>
                {T.bullet}
                {digits(extra)}
              </div>
            ))}
          </div>
        );
      })}

      <div style={solid} />
      <div data-receipt-block="totals">
        <Pair label={T.subtotal} value={money(figures.subtotal)} />
        {options.showTotalQuantity && <Pair label={T.totalQuantity} value={formatNumber(figures.totalQuantity)} />}
        {figures.itemDiscounts > 0 && <Pair label={T.itemDiscounts} value={money(figures.itemDiscounts, "-")} />}
        {figures.discountAmount > 0 && (
          <Pair
            label={`${T.discount}${figures.discountPercent !== null ? ` ${formatNumber(figures.discountPercent)}%` : ""}:`}
            value={money(figures.discountAmount, "-")}
          />
        )}
        {figures.taxAmount > 0 && <Pair label={T.tax(formatNumber(figures.taxRate))} value={money(figures.taxAmount)} />}
      </div>
      <div style={{ border: "1px solid #000", padding: "0 4px", marginTop: 4 }} data-receipt-block="due">
        {invoice.isPaid ? (
          <Pair label={T.paid} value={money(figures.actualPaid)} bold />
        ) : (
          <Pair label={T.payable} value={money(figures.debt)} bold />
        )}
      </div>
      {invoice.isPaid && <div style={{ textAlign: "center", fontWeight: 700 }}>{T.paidMark}</div>}

      {instalments.length > 0 && (
        <div data-receipt-block="instalments">
          <div style={solid} />
          <div style={{ fontWeight: 700 }}>
            {T.instHeading}
            {toPersianNumber(instalments.length)}
            {T.instHeadingTail}
          </div>
          {instalments.map((inst, i) => (
            <Pair
              key={inst.id || i}
              label={`${T.instalment}${toPersianNumber(inst.number || i + 1)} — ${toPersianDigits(str(inst.dueDate))} (${instalmentState(inst, today)})`}
              value={money(readPrice(inst.amount))}
            />
          ))}
        </div>
      )}

      {payments.length > 0 && (
        <div data-receipt-block="payments">
          <div style={solid} />
          <div style={{ fontWeight: 700 }}>{T.payments}</div>
          {payments.map((payment, i) => {
            const cheque = chequeDetailLines(payment);
            return (
              <div key={payment.id || i}>
                <Pair
                  label={
                    <>
                      {!cheque && `${T.paidOn}${toPersianDigits(str(payment.date))}`}
                      {options.showCustomerPaymentsDesc && payment.description ? ` ${payment.description}` : ""}
                    </>
                  }
                  value={money(readPrice(payment.amount))}
                />
                {cheque && (
                  <div style={{ fontSize: 9, lineHeight: "14px" }}>
                    <div>{cheque[0]}</div>
                    {cheque[1] && <div>{cheque[1]}</div>}
                  </div>
                )}
              </div>
            );
          })}
        </div>
      )}

      {account && (
        <div data-receipt-block="bank">
          <div style={solid} />
          <div style={{ fontWeight: 700 }}>{account.bankName}</div>
          {account.owner && <Pair label={T.owner} value={account.owner} />}
          {account.card && <Pair label={T.card} value={<LtrNumber text={groupedCard(account.card)} />} />}
          {account.account && <Pair label={T.account} value={<LtrNumber text={toPersianDigits(account.account)} />} />}
          {account.iban && <Pair label={T.iban} value={<LtrNumber text={toPersianDigits(account.iban)} />} />}
        </div>
      )}

      {options.showNotes && str(invoice.notes).trim() && (
        <div style={{ border: "1px solid #9ca3af", background: "#f3f4f6", padding: "2px 4px", marginTop: 4 }} data-receipt-block="note">
          {T.note}
          {str(invoice.notes)}
        </div>
      )}

      {options.showVornaFooter && (
        <div data-receipt-block="credit">
          <div style={dashed} />
          <div style={{ fontSize: 8, lineHeight: "12px", textAlign: "center" }}>
            {T.creditLead}
            {credit.name} ({credit.website}){T.creditTail}
          </div>
        </div>
      )}
    </div>
  );
}

function readPrice(value: unknown): number {
  return typeof value === "number" && Number.isFinite(value) ? value : Number(value) || 0;
}
