// The frame every template's main page shares: header and customer block as the options place
// them, the line table (sample rows while measuring) and, on the last page, the footer. A
// template gives its look and its own blocks.
import type { CSSProperties, ReactNode } from "react";
import { formatCurrency, formatNumber, toPersianDigits, toPersianNumber } from "../../data/format";
import type { PaymentRecord } from "../../data/invoices";
import { isChequePayment } from "../../data/invoices";
import type { LineItem } from "../../data/format";
import { PrintWatermark } from "../../documents/sheet";
import { ChequeDetails } from "./blocks/chequeDetails";
import { CurrencySymbol } from "./blocks/CurrencySymbol";
import { readSize } from "./blocks/Logo";
import { type InvoiceFigures, invoiceFigures, lineDiscount, lineNetAmount } from "./invoiceFigures";
import { type ResolvedTemplateProps, TEMPLATE_FONT } from "./resolveTemplateProps";
import { TEMPLATE_TEXTS as T } from "./texts";
import type { TemplateRow } from "./types";

export interface TemplateLook {
  frame?: CSSProperties;
  /** The table header row. */
  band: CSSProperties;
  cellBorder: string;
  /** Shade of every second row. */
  stripe?: string;
  firstColumn?: string;
  /** Fixed widths in px of the number, quantity, unit price, discount and amount columns. */
  widths?: { a5: readonly number[]; large: readonly number[] };
  header: (r: ResolvedTemplateProps) => ReactNode;
  customer: (r: ResolvedTemplateProps) => ReactNode;
  /** Rows at the foot of the line table on the last page. */
  tableTotals?: (r: ResolvedTemplateProps, figures: InvoiceFigures, columns: number) => ReactNode;
  footer: (r: ResolvedTemplateProps, figures: InvoiceFigures) => ReactNode;
}

const SAMPLE_ITEM: LineItem = {
  id: "sample",
  description: "نمونه شرح کالا",
  extraDescriptions: [],
  quantity: 1,
  unit: "",
  unitPrice: 1000000,
  total: 1000000,
  discountType: "fixed",
  discountValue: 0,
};
const SAMPLE_PAYMENT: PaymentRecord = { date: "۱۴۰۴/۰۵/۱۲", amount: 12000000, description: "نمونه" };

export function customerText(r: ResolvedTemplateProps): { name: string; phone: string; nationalCode: string; address: string } {
  const c = (r.invoiceData.customer ?? {}) as Record<string, unknown>;
  const read = (key: string) => (typeof c[key] === "string" ? (c[key] as string) : "");
  return { name: read("name"), phone: read("phone"), nationalCode: read("nationalCode"), address: read("address") };
}

export function showsHeader(r: ResolvedTemplateProps): boolean {
  return r.pageIndex === 0 || r.options.showHeaderAllPages === true || r.isMeasurement;
}

export function showsCustomer(r: ResolvedTemplateProps): boolean {
  return r.pageIndex === 0 || r.options.showCustomerNameFirstPage !== true || r.isMeasurement;
}

function Amount({ r, value }: { r: ResolvedTemplateProps; value: number }) {
  return (
    <>
      {formatCurrency(value, r.invoiceData.currency, false)}
      <CurrencySymbol show={r.options.showCurrency} symbol={r.currencySymbol} isA5={r.isA5} />
    </>
  );
}

function ItemCells({
  r,
  item,
  position,
  cell,
  figure,
  sample,
}: {
  r: ResolvedTemplateProps;
  item: LineItem;
  position: number;
  cell: CSSProperties;
  figure: CSSProperties;
  sample: boolean;
}) {
  const o = r.options;
  const description = o.showPersianNumber ? toPersianDigits(item.description) : item.description;
  const extras = o.showItemDescription ? (item.extraDescriptions ?? []).filter((extra) => extra.trim() !== "") : [];
  const discount = lineDiscount(item);
  return (
    <>
      <td style={{ ...cell, textAlign: "center" }}>{toPersianNumber(position)}</td>
      <td style={cell} data-measure-cell={sample ? "" : undefined}>
        <div>{description}</div>
        {extras.map((extra, i) => (
          // biome-ignore lint/suspicious/noArrayIndexKey: the texts keep their order
          <div key={i} data-testid="extra-description" style={{ fontSize: r.sizes.tiny, color: "#374151" }}>
            {T.bullet}
            {o.showPersianNumber ? toPersianDigits(extra) : extra}
          </div>
        ))}
      </td>
      <td style={figure}>
        {formatNumber(item.quantity)}
        {o.withItemUnit && item.unit ? ` ${item.unit}` : ""}
      </td>
      <td style={figure}>
        <Amount r={r} value={Number(item.unitPrice) || 0} />
      </td>
      {r.showDiscountColumn && <td style={figure}>{sample ? "۰" : discount > 0 ? <Amount r={r} value={discount} /> : T.noDiscount}</td>}
      <td style={figure}>
        <Amount r={r} value={lineNetAmount(item)} />
      </td>
    </>
  );
}

function PaymentCells({
  r,
  payment,
  cell,
  figure,
}: {
  r: ResolvedTemplateProps;
  payment: PaymentRecord;
  cell: CSSProperties;
  figure: CSSProperties;
}) {
  const cheque = isChequePayment(payment);
  return (
    <>
      <td style={cell} />
      <td style={cell} colSpan={r.showDiscountColumn ? 4 : 3} data-measure-cell="" data-testid="payment-cell">
        {!cheque && (
          <>
            {T.paidOn}
            {toPersianDigits(payment.date)}
          </>
        )}
        {!cheque && r.options.showCustomerPaymentsDesc && payment.description && (
          <div style={{ fontSize: r.sizes.tiny }}>{payment.description}</div>
        )}
        <ChequeDetails payment={payment} />
      </td>
      <td style={figure}>
        <Amount r={r} value={Number(payment.amount) || 0} />
      </td>
    </>
  );
}

export function MainPage({ r, look }: { r: ResolvedTemplateProps; look: TemplateLook }) {
  const o = r.options;
  const figures = invoiceFigures(r.invoiceData);
  const widths = look.widths ? (r.isA5 ? look.widths.a5 : look.widths.large) : null;
  const columns = r.showDiscountColumn ? 6 : 5;
  const cell: CSSProperties = { border: look.cellBorder, padding: "0.8mm 1mm", verticalAlign: "top" };
  // Quantities and amounts stay on one line where the columns size themselves (a long word of a
  // description breaks instead); in a template's fixed columns they wrap inside their cell.
  const figure: CSSProperties = { ...cell, textAlign: "center", ...(widths ? {} : { whiteSpace: "nowrap" }) };
  const head: CSSProperties = widths ? cell : { ...cell, whiteSpace: "nowrap" };
  const rows: { key: string; row: TemplateRow; sample: boolean; layout: string }[] = r.isMeasurement
    ? [
        { key: "sample-item", row: { kind: "item", item: SAMPLE_ITEM, originalIndex: 0 }, sample: true, layout: "row" },
        ...(o.showCustomerPayments
          ? [
              {
                key: "sample-payment",
                row: { kind: "payment", payment: SAMPLE_PAYMENT, originalIndex: 0 } as TemplateRow,
                sample: true,
                layout: "payment-sample",
              },
            ]
          : []),
      ]
    : r.pageItems.map((row) => ({ key: `${row.kind}-${row.originalIndex}`, row, sample: false, layout: "row" }));
  const showFooter = r.isLastPage || r.isMeasurement;
  const colWidth = (i: number) => (widths ? { width: widths[i] } : undefined);
  return (
    <div
      data-layout="container"
      data-testid="invoice-frame"
      style={{
        position: "relative",
        width: "97%",
        height: o.showInvoiceFull ? "97%" : undefined,
        margin: "0 auto",
        border: "1px solid #000",
        boxSizing: "border-box",
        padding: "2mm",
        fontFamily: TEMPLATE_FONT,
        fontSize: r.sizes.base,
        color: "#000",
        // A word longer than its box (a code, an address on the web) breaks instead of pushing
        // the columns off the page.
        overflowWrap: "anywhere",
        display: "flex",
        flexDirection: "column",
        ...look.frame,
      }}
    >
      <PrintWatermark logo={r.assets.logo} showWatermark={o.showWatermark === true} size={readSize(o.watermarkSize, 50)} />
      <div style={{ position: "relative", zIndex: 1, display: "flex", flexDirection: "column", flex: 1 }}>
        {showsHeader(r) && <div data-layout="header">{look.header(r)}</div>}
        {showsCustomer(r) && <div data-layout="customer-info">{look.customer(r)}</div>}
        <table
          data-layout="table"
          style={{ width: "100%", borderCollapse: "collapse", tableLayout: widths ? "fixed" : "auto", marginTop: "1.5mm" }}
        >
          <thead data-layout="table-header">
            <tr style={look.band}>
              <th style={{ ...head, ...colWidth(0) }}>{look.firstColumn ?? T.colNumber}</th>
              <th style={cell}>{T.colDescription}</th>
              <th style={{ ...head, ...colWidth(1) }}>{T.colQuantity}</th>
              <th style={{ ...head, ...colWidth(2) }}>{T.colUnitPrice}</th>
              {r.showDiscountColumn && (
                <th data-testid="discount-column" style={{ ...head, ...colWidth(3) }}>
                  {T.colDiscount}
                </th>
              )}
              <th style={{ ...head, ...colWidth(4) }}>
                {T.colAmount}({r.currencySymbol})
              </th>
            </tr>
          </thead>
          <tbody>
            {rows.map(({ key, row, sample, layout }, i) => (
              <tr
                key={key}
                data-layout={layout}
                data-row-kind={row.kind}
                data-row-number={row.kind === "item" && !sample ? row.originalIndex + 1 : undefined}
                style={look.stripe && i % 2 === 1 ? { background: look.stripe } : undefined}
              >
                {row.kind === "item" ? (
                  <ItemCells r={r} item={row.item} position={row.originalIndex + 1} cell={cell} figure={figure} sample={sample} />
                ) : (
                  <PaymentCells r={r} payment={row.payment} cell={cell} figure={figure} />
                )}
              </tr>
            ))}
          </tbody>
          {showFooter && look.tableTotals && <tfoot data-testid="table-totals">{look.tableTotals(r, figures, columns)}</tfoot>}
        </table>
        {showFooter && (
          <div data-layout="footer" data-testid="invoice-footer" style={{ marginTop: "auto", paddingTop: "2mm" }}>
            {look.footer(r, figures)}
          </div>
        )}
      </div>
    </div>
  );
}
