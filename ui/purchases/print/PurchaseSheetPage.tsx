// One A4 or A5 page of a printed purchase: the header block, the lines table and, on the last
// page, the totals, payments, notes, signatures and the program line.
import {
  formatCard,
  formatCurrency,
  formatCurrencySymbol,
  formatIban,
  formatNumber,
  toPersianDigits,
  toPersianNumber,
} from "../../data/format";
import type { LineItem } from "../../data/format";
import type { Purchase } from "../../data/purchases";
import type { PlacedRow } from "../../documents/pagination";
import { getVornaData } from "../../shell/layout/productIdentity";
import {
  discountLabel,
  paymentDetails,
  paymentType,
  printedBank,
  printedPayments,
  printedSupplier,
  printStatus,
  taxLabel,
} from "./printFigures";
import { PURCHASE_PRINT_TEXTS as T } from "./texts";

export interface PrintBusiness {
  companyName: string;
  phone: string;
  address: string;
}

export interface PurchaseSheetPageProps {
  purchase: Purchase;
  business: PrintBusiness;
  logo: string | null;
  paper: string;
  lines: readonly PlacedRow<LineItem>[];
  pageIndex: number;
  pageCount: number;
  isLast: boolean;
}

const amount = (value: unknown): number => Number(value) || 0;

function Header({ purchase, business, logo, paper, pageIndex, pageCount }: Omit<PurchaseSheetPageProps, "lines" | "isLast">) {
  const supplier = printedSupplier(purchase);
  const bank = printedBank(purchase);
  return (
    // Every page keeps the header's room, so each page holds what was measured for it; only the
    // first shows what is in it.
    <div
      data-layout="header"
      className="purchase-print-header"
      style={pageIndex === 0 ? undefined : { visibility: "hidden" }}
      aria-hidden={pageIndex === 0 ? undefined : true}
    >
      <div className="purchase-print-top">
        <div className="purchase-print-company">
          {logo && <img src={logo} alt="" style={{ width: paper === "A5" ? 48 : 64 }} />}
          <div>
            {business.companyName && <strong>{business.companyName}</strong>}
            {business.phone && <div>{T.phoneLine(toPersianDigits(business.phone))}</div>}
            {business.address && <div>{toPersianDigits(business.address)}</div>}
          </div>
        </div>
        <div className="purchase-print-title">
          <strong>{T.title}</strong>
          <div>{T.numberLine(toPersianDigits(String(purchase.purchaseNumber ?? "")))}</div>
          {pageCount > 1 && (
            <div data-testid="purchase-page-line">{T.pageLine(toPersianNumber(pageIndex + 1), toPersianNumber(pageCount))}</div>
          )}
        </div>
      </div>
      <div className="purchase-print-dates">
        <span>
          {T.issued} {purchase.issueDate ? toPersianDigits(purchase.issueDate) : "-"}
        </span>
        {purchase.dueDate && (
          <span>
            {T.due} {toPersianDigits(purchase.dueDate)}
          </span>
        )}
        <span>
          {T.status} {printStatus(purchase)}
        </span>
      </div>
      <div className="purchase-print-box">
        <strong>{T.supplierBox}</strong>
        <div className="purchase-print-fields">
          {supplier.name && (
            <span>
              {T.name}
              {supplier.name}
            </span>
          )}
          {supplier.phone && (
            <span>
              {T.phone} <bdi dir="ltr">{toPersianDigits(supplier.phone)}</bdi>
            </span>
          )}
          {supplier.nationalCode && (
            <span>
              {T.nationalCode} {toPersianDigits(supplier.nationalCode)}
            </span>
          )}
          {supplier.address && (
            <span>
              {T.address}
              {toPersianDigits(supplier.address)}
            </span>
          )}
        </div>
        {bank && (
          <div className="purchase-print-fields" data-testid="purchase-print-bank">
            <span>{T.bankTitle}</span>
            {bank.bankName && <span>{T.bank(bank.bankName)}</span>}
            {bank.holderName && <span>{bank.holderName}</span>}
            {bank.card && (
              <span>
                {T.card} <bdi dir="ltr">{toPersianDigits(formatCard(bank.card, "-"))}</bdi>
              </span>
            )}
            {bank.iban && (
              <span>
                {T.iban} <bdi dir="ltr">{toPersianDigits(formatIban(bank.iban))}</bdi>
              </span>
            )}
            {bank.account && (
              <span>
                {T.account} <bdi dir="ltr">{toPersianDigits(bank.account)}</bdi>
              </span>
            )}
          </div>
        )}
      </div>
    </div>
  );
}

function Footer({ purchase }: { purchase: Purchase }) {
  const calc = purchase.calculations ?? {};
  const currency = purchase.currency ?? "IRT";
  const payments = printedPayments(purchase.paymentData ?? []);
  const money = (value: unknown) => formatCurrency(amount(value), currency);
  const vorna = getVornaData();
  return (
    <div data-layout="footer" className="purchase-print-footer">
      <div className="purchase-print-totals" data-testid="purchase-print-totals">
        <div>
          <span>{T.subtotal}</span>
          <strong>{money(calc.subtotal)}</strong>
        </div>
        {amount(calc.discountAmount) > 0 && (
          <div>
            <span>{discountLabel(purchase)}</span>
            <strong>{money(calc.discountAmount)}</strong>
          </div>
        )}
        {amount(calc.taxAmount) > 0 && (
          <div>
            <span>{taxLabel(purchase)}</span>
            <strong>{money(calc.taxAmount)}</strong>
          </div>
        )}
        <div>
          <span>{T.total}</span>
          <strong>{money(calc.total)}</strong>
        </div>
        <div>
          <span>{T.paid}</span>
          <strong>{money(calc.actualPaid)}</strong>
        </div>
        <div>
          <span>{T.remaining}</span>
          <strong>{money(calc.debt)}</strong>
        </div>
      </div>
      {payments.length > 0 && (
        <div>
          <strong>{T.paymentsTitle}</strong>
          <table className="purchase-print-table" data-testid="purchase-print-payments">
            <thead>
              <tr>
                <th>{T.paymentColumns.seq}</th>
                <th>{T.paymentColumns.date}</th>
                <th>{T.paymentColumns.type}</th>
                <th>{T.paymentColumns.amount}</th>
                <th>{T.paymentColumns.details}</th>
              </tr>
            </thead>
            <tbody>
              {payments.map((payment, i) => (
                <tr key={payment.id ?? i}>
                  <td>{toPersianNumber(i + 1)}</td>
                  <td>{toPersianDigits(payment.date ?? "")}</td>
                  <td>{paymentType(payment)}</td>
                  <td>{money(payment.amount)}</td>
                  <td>{toPersianDigits(paymentDetails(payment))}</td>
                </tr>
              ))}
            </tbody>
          </table>
        </div>
      )}
      {purchase.notes && purchase.notes.trim() !== "" && <div className="purchase-print-notes">{toPersianDigits(purchase.notes)}</div>}
      <div className="purchase-print-signatures">
        <span>{T.sellerSignature}</span>
        <span>{T.buyerSignature}</span>
      </div>
      <div className="purchase-print-program">{T.programLine(vorna.name, vorna.website)}</div>
    </div>
  );
}

export function PurchaseSheetPage(props: PurchaseSheetPageProps) {
  const { purchase, lines, isLast } = props;
  const currency = purchase.currency ?? "IRT";
  return (
    <div data-layout="container" className="print-container purchase-print-content">
      <Header {...props} />
      <table className="purchase-print-table" data-layout="table">
        <thead data-layout="table-header">
          <tr>
            <th className="w-8">{T.columns.seq}</th>
            <th>{T.columns.description}</th>
            <th>{T.columns.quantity}</th>
            <th>{T.columns.unitPrice}</th>
            <th>{T.columns.total(formatCurrencySymbol(currency))}</th>
          </tr>
        </thead>
        <tbody>
          {lines.map(({ index, row }) => (
            <tr key={row.id ?? index} data-layout="row" data-line-index={index}>
              <td>{toPersianNumber(index + 1)}</td>
              <td className="purchase-print-description">{toPersianDigits(row.description ?? "")}</td>
              <td>
                {formatNumber(row.quantity ?? "")} {row.unit || T.defaultUnit}
              </td>
              <td>{formatCurrency(amount(row.unitPrice), currency)}</td>
              <td>{formatCurrency(amount(row.total), currency)}</td>
            </tr>
          ))}
        </tbody>
      </table>
      {isLast && <Footer purchase={purchase} />}
    </div>
  );
}
