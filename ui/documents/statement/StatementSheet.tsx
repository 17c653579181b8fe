// A party statement's A4 page boxes: the business header on every page, the party and the
// period on the first, each page's block parts (a block split over pages does not repeat its
// header row there) and the footer on the last page.
import { formatCurrency, formatNumber, isolateCode, toPersianDigits, toPersianNumber } from "../../data/format";
import { toBlockParts } from "../pagination";
import { PageBox } from "../print";
import { cn } from "../../shell/ui/cn";
import type { FooterLine, StatementEntry, StatementLine, StatementPayment, StatementRow } from "./statementRules";
import { currencyOf } from "./statementRules";
import { STATEMENT_SHEET_TEXTS as T } from "./sheetTexts";
import type { StatementWording } from "./wording";
import "./statementSheet.css";

export interface StatementBusiness {
  name: string;
  phone: string;
  address: string;
  logo: string | null;
}

export interface StatementSheetProps {
  pages: readonly (readonly StatementRow[])[];
  /** While the pagination measures and corrects: the boxes are outlined. */
  measuring: boolean;
  /** The measuring page: one box of sample rows, with the footer. */
  sample: boolean;
  detailed: boolean;
  business: StatementBusiness;
  partyName: string;
  wording: StatementWording;
  from: string;
  to: string;
  today: string;
  footer: readonly FooterLine[];
}

const cell = "border border-gray-400 px-1.5 py-1 align-top";
const num = `${cell} text-center whitespace-nowrap`;

function Header({
  business,
  page,
  pages,
  today,
  title,
}: {
  business: StatementBusiness;
  page: number;
  pages: number;
  today: string;
  title: string;
}) {
  return (
    <header data-layout="header" className="statement-header">
      <div className="grid gap-0.5">
        <strong className="text-base">{business.name || T.businessFallback}</strong>
        {business.phone && <span>{T.phoneLine(toPersianDigits(business.phone))}</span>}
        {business.address && <span>{T.addressLine(toPersianDigits(business.address))}</span>}
      </div>
      <div className="grid justify-items-center gap-1">
        {business.logo && <img src={business.logo} alt="" className="statement-logo" />}
        <strong className="text-lg">{title}</strong>
      </div>
      <div className="grid justify-items-end gap-0.5">
        <span>{T.dateLine(today)}</span>
        <span data-testid="statement-page-number">{T.pageLine(toPersianNumber(page), toPersianNumber(pages))}</span>
      </div>
    </header>
  );
}

function InvoiceHeaderRow({
  entry,
  detailed,
  wording,
}: {
  entry: Extract<StatementEntry, { type: "invoice" }>;
  detailed: boolean;
  wording: StatementWording;
}) {
  const invoice = entry.invoice;
  const number = isolateCode(toPersianDigits(String(invoice.invoiceNumber ?? "")));
  const debt = Number(invoice.calculations?.debt) || 0;
  const currency = currencyOf(invoice);
  return (
    <tr data-layout={wording.headerKind} className="statement-invoice-row">
      <td className={num}>{toPersianNumber(entry.seq)}</td>
      <td className={cell} data-measure-cell>
        {wording.documentRow(number)}
        {invoice.isInstallment && T.instalmentMark}
      </td>
      <td className={num}>{toPersianDigits(String(invoice.issueDate ?? ""))}</td>
      {detailed && (
        <td className={num} colSpan={2}>
          {wording.detailNumber(number)}
        </td>
      )}
      <td className={num}>{formatCurrency(Number(invoice.calculations?.total) || 0, currency)}</td>
      <td className={num}>{debt === 0 ? T.settled : formatCurrency(debt, currency)}</td>
    </tr>
  );
}

function ItemRow({ item }: { item: StatementLine }) {
  return (
    <tr data-layout="item-row" className="statement-item-row">
      <td className={num} />
      <td className={cell} data-measure-cell>
        {toPersianDigits(item.description)}
      </td>
      <td className={num} />
      <td className={num}>
        {formatNumber(item.quantity)} {item.unit}
      </td>
      <td className={num}>{formatCurrency(item.unitPrice, item.currency)}</td>
      <td className={num}>{formatCurrency(item.total, item.currency)}</td>
      <td className={num} />
    </tr>
  );
}

function PaymentRow({ payment, detailed }: { payment: StatementPayment; detailed: boolean }) {
  return (
    <tr data-layout="payment-row" className="statement-payment-row">
      <td className={num} />
      <td className={cell} data-measure-cell>
        {toPersianDigits(payment.label)}
      </td>
      <td className={num}>{toPersianDigits(payment.date)}</td>
      {detailed && <td className={num} colSpan={2} />}
      <td className={num}>{formatCurrency(payment.amount, payment.currency)}</td>
      <td className={num} />
    </tr>
  );
}

function ManualRow({ entry, detailed }: { entry: Extract<StatementEntry, { type: "manual_adjustment" }>; detailed: boolean }) {
  const amount = Number(entry.adjustment.amount) || 0;
  return (
    <tr data-layout="manual-row" className="statement-manual-row">
      <td className={num}>{toPersianNumber(entry.seq)}</td>
      <td className={cell} data-measure-cell>
        {toPersianDigits(String(entry.adjustment.description ?? ""))}
      </td>
      <td className={num}>{toPersianDigits(String(entry.adjustment.date ?? ""))}</td>
      {detailed && <td className={num} colSpan={2} />}
      <td className={cn(num, amount < 0 ? "text-green-700" : "text-red-700")} data-tone={amount < 0 ? "credit" : "debt"}>
        {formatCurrency(Math.abs(amount), String(entry.adjustment.currency || "IRT"))}
      </td>
      <td className={num} />
    </tr>
  );
}

/** The measuring page's rows: one of each kind, with the sample texts. */
function SampleRows({ detailed, wording }: { detailed: boolean; wording: StatementWording }) {
  const date = "۱۴۰۲/۰۱/۰۱";
  const big = "۱,۰۰۰,۰۰۰ تومان";
  const small = "۵۰۰,۰۰۰ تومان";
  const gap = detailed ? <td className={num} colSpan={2} /> : null;
  return (
    <>
      <tr data-layout={wording.headerKind} className="statement-invoice-row">
        <td className={num}>۱</td>
        <td className={cell} data-measure-cell>
          {wording.documentRow("۱۲۳")}
        </td>
        <td className={num}>{date}</td>
        {detailed && (
          <td className={num} colSpan={2}>
            {wording.detailNumber("۱۲۳")}
          </td>
        )}
        <td className={num}>{big}</td>
        <td className={num}>{small}</td>
      </tr>
      {detailed && (
        <tr data-layout="item-row" className="statement-item-row">
          <td className={num} />
          <td className={cell} data-measure-cell>
            نمونه کالا
          </td>
          <td className={num} />
          <td className={num}>۱ عدد</td>
          <td className={num}>{small}</td>
          <td className={num}>{small}</td>
          <td className={num} />
        </tr>
      )}
      <tr data-layout="payment-row" className="statement-payment-row">
        <td className={num} />
        <td className={cell} data-measure-cell>
          پرداخت وجه
        </td>
        <td className={num}>{date}</td>
        {gap}
        <td className={num}>{small}</td>
        <td className={num} />
      </tr>
      <tr data-layout="manual-row" className="statement-manual-row">
        <td className={num}>۲</td>
        <td className={cell} data-measure-cell>
          اصلاح دستی مانده
        </td>
        <td className={num}>{date}</td>
        {gap}
        <td className={num}>{small}</td>
        <td className={num} />
      </tr>
    </>
  );
}

function PageRows({ rows, detailed, wording }: { rows: readonly StatementRow[]; detailed: boolean; wording: StatementWording }) {
  const parts = toBlockParts(rows.map((row) => row.unit));
  return (
    <>
      {parts.map((part) => {
        const entry = part.entry;
        if (entry.type === "manual_adjustment") return <ManualRow key={`m-${entry.adjustment.id}`} entry={entry} detailed={detailed} />;
        return [
          part.showHeader && <InvoiceHeaderRow key={`h-${entry.invoice.id}`} entry={entry} detailed={detailed} wording={wording} />,
          ...part.items.map((item) => <ItemRow key={item.key} item={item} />),
          ...part.payments.map((payment) => <PaymentRow key={payment.key} payment={payment} detailed={detailed} />),
        ];
      })}
    </>
  );
}

function Footer({ lines }: { lines: readonly FooterLine[] }) {
  return (
    <footer data-layout="footer" className="statement-footer" data-testid="statement-footer">
      {lines.map((line) => (
        <div key={line.key} className={cn("statement-footer-line", `tone-${line.tone}`)} data-testid="statement-footer-line">
          <span>{line.label}</span>
          <strong>{line.amount === null ? line.value : formatCurrency(line.amount, line.currency)}</strong>
        </div>
      ))}
    </footer>
  );
}

export function StatementSheet({
  pages,
  measuring,
  sample,
  detailed,
  business,
  partyName,
  wording,
  from,
  to,
  today,
  footer,
}: StatementSheetProps) {
  const count = pages.length;
  return (
    <>
      {pages.map((rows, p) => {
        const last = p === count - 1;
        return (
          // biome-ignore lint/suspicious/noArrayIndexKey: the pages are numbered by place
          <PageBox key={p} paper="A4" index={p} layout className={cn("statement-page", measuring && "is-measuring")}>
            <div data-layout="container" className="statement-container">
              <Header business={business} page={p + 1} pages={count} today={today} title={wording.title} />
              {p === 0 && (
                <div className="statement-party">
                  <span data-testid="statement-party-line">{wording.partyLine(partyName)}</span>
                  <span>{T.periodLine(toPersianDigits(from), toPersianDigits(to))}</span>
                </div>
              )}
              <div data-layout="table-wrapper">
                <table data-layout="table" className="statement-table">
                  <thead data-layout="table-header">
                    <tr>
                      <th className={cn(num, "w-8")}>{T.columns.seq}</th>
                      <th className={cell}>{T.columns.description}</th>
                      <th className={cn(num, "w-20")}>{T.columns.date}</th>
                      {detailed && <th className={cn(num, "w-20")}>{T.columns.quantity}</th>}
                      {detailed && <th className={cn(num, "w-24")}>{T.columns.unitPrice}</th>}
                      <th className={cn(num, "w-28")}>{T.columns.amount}</th>
                      <th className={cn(num, "w-28")}>{T.columns.balance}</th>
                    </tr>
                  </thead>
                  <tbody>
                    {sample ? (
                      <SampleRows detailed={detailed} wording={wording} />
                    ) : (
                      <PageRows rows={rows} detailed={detailed} wording={wording} />
                    )}
                  </tbody>
                </table>
              </div>
              {(last || sample) && <Footer lines={footer} />}
            </div>
          </PageBox>
        );
      })}
    </>
  );
}
