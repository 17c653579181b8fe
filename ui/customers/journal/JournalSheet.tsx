// The journal's A4 page boxes: the header on every page, the rows of each page, and on the last
// the totals of sales and purchases per currency.
import { formatCurrency, formatCurrencySymbol, formatNumber, isolateCode, toPersianDigits, toPersianNumber } from "../../data/format";
import { PageBox } from "../../documents/print";
import { cn } from "../../shell/ui/cn";
import { type CurrencyTotals, currencyOf, type JournalItem, type JournalRow, type JournalTotals, shownPaid } from "./journalRules";
import { JOURNAL_TEXTS as T } from "./texts";
import "./journalSheet.css";

export interface JournalBusiness {
  name: string;
  phone: string;
  logo: string | null;
}

export interface JournalSheetProps {
  pages: readonly (readonly JournalRow[])[];
  measuring: boolean;
  /** The measuring page: one box of sample rows, with the footer. */
  sample: boolean;
  names: boolean;
  business: JournalBusiness;
  from: string;
  to: string;
  today: string;
  totals: readonly CurrencyTotals[];
}

const cell = "journal-cell";
const num = cn(cell, "journal-num");

const money = (value: number, currency: string) => formatCurrency(value, currency);
const debtText = (value: number, currency: string) => (value === 0 ? T.settled : money(value, currency));

/** Numbers and codes kept left to right inside the right-to-left line. */
function BankParts({ text }: { text: string }) {
  const body = text.startsWith(T.bankPrefix) ? text.slice(T.bankPrefix.length) : text;
  return (
    <>
      {T.bankPrefix}
      {body.split(" • ").map((part, i) => {
        const colon = part.indexOf(": ");
        const label = colon >= 0 ? part.slice(0, colon + 2) : "";
        const value = colon >= 0 ? part.slice(colon + 2) : part;
        return (
          // biome-ignore lint/suspicious/noArrayIndexKey: the parts are fixed by place
          <span key={i}>
            {i > 0 && " • "}
            {label}
            <bdi dir={/[0-9۰-۹]/.test(value) ? "ltr" : undefined}>{value}</bdi>
          </span>
        );
      })}
    </>
  );
}

function DocumentRow({ row, names }: { row: Extract<JournalRow, { kind: "ledger-row" }>; names: boolean }) {
  const { line } = row;
  const currency = currencyOf(line);
  const purchase = line.type === "purchase";
  return (
    <tr data-layout="ledger-row" data-type={line.type} className={purchase ? "journal-purchase" : "journal-sale"}>
      <td className={num}>{toPersianNumber(row.seq)}</td>
      <td className={num}>{toPersianDigits(line.date)}</td>
      <td className={num}>{purchase ? T.purchase : T.sale}</td>
      <td className={num}>{isolateCode(toPersianDigits(line.docNumber))}</td>
      {names && (
        <td className={cell} data-measure-cell>
          {line.entityName}
        </td>
      )}
      <td className={num}>{money(line.total, currency)}</td>
      <td className={num}>{money(shownPaid(line), currency)}</td>
      <td className={num}>{debtText(line.debt, currency)}</td>
    </tr>
  );
}

function ItemRow({ item, currency, names }: { item: JournalItem; currency: string; names: boolean }) {
  return (
    <tr data-layout="item-row" className="journal-item">
      <td className={cell} colSpan={4} data-measure-cell>
        {toPersianDigits(item.description)}
      </td>
      <td className={num}>
        {formatNumber(item.quantity)} {item.unit}
      </td>
      <td className={num}>{money(item.unitPrice, currency)}</td>
      <td className={num} colSpan={names ? 2 : 1}>
        {money(item.total, currency)}
      </td>
    </tr>
  );
}

function UnitRow({ row, names, columns }: { row: JournalRow; names: boolean; columns: number }) {
  if (row.kind === "ledger-row") return <DocumentRow row={row} names={names} />;
  if (row.kind === "item-row") return <ItemRow item={row.item} currency={row.currency} names={names} />;
  return (
    <tr data-layout="bank-row" className="journal-bank">
      <td className={cell} colSpan={columns} data-measure-cell>
        <BankParts text={row.text} />
      </td>
    </tr>
  );
}

/** The measuring page's rows: one of each kind, with the sample texts. */
function SampleRows({ names, columns }: { names: boolean; columns: number }) {
  return (
    <>
      <tr data-layout="ledger-row" className="journal-sale">
        <td className={num}>۱</td>
        <td className={num}>۱۴۰۲/۰۱/۰۱</td>
        <td className={num}>{T.sale}</td>
        <td className={num}>۱۲۳</td>
        {names && (
          <td className={cell} data-measure-cell>
            مشتری نمونه
          </td>
        )}
        <td className={num}>۱,۰۰۰,۰۰۰</td>
        <td className={num}>۵۰۰,۰۰۰</td>
        <td className={num}>۵۰۰,۰۰۰</td>
      </tr>
      <tr data-layout="item-row" className="journal-item">
        <td className={cell} colSpan={4} data-measure-cell>
          نمونه کالا
        </td>
        <td className={num}>۲ عدد</td>
        <td className={num}>۱,۰۰۰</td>
        <td className={num} colSpan={names ? 2 : 1}>
          ۲,۰۰۰
        </td>
      </tr>
      <tr data-layout="bank-row" className="journal-bank">
        <td className={cell} colSpan={columns} data-measure-cell>
          اطلاعات بانکی
        </td>
      </tr>
    </>
  );
}

function SumLine({ title, sums, currency, kind }: { title: string; sums: JournalTotals; currency: string; kind: string }) {
  return (
    <div className="journal-sum" data-testid="journal-sum" data-kind={kind}>
      <strong>{title}</strong>
      <span>
        {T.totalAmount}: {money(sums.totalAmount, currency)}
      </span>
      <span>
        {T.totalPaid}: {money(sums.totalPaid, currency)}
      </span>
      <span>
        {T.totalDebt}: {debtText(sums.totalDebt, currency)}
      </span>
    </div>
  );
}

function Footer({ totals }: { totals: readonly CurrencyTotals[] }) {
  return (
    <footer data-layout="footer" className="journal-footer">
      {totals.map(({ currency, sales, purchases }) => (
        <div key={currency} className="journal-currency" data-testid="journal-currency" data-currency={currency}>
          <strong className="journal-currency-title">
            {formatCurrencySymbol(currency)}
            {purchases.count > 0 && ` ${T.counts(toPersianNumber(sales.count), toPersianNumber(purchases.count))}`}
          </strong>
          {sales.count > 0 && <SumLine title={T.salesTotals} sums={sales} currency={currency} kind="sales" />}
          {purchases.count > 0 && <SumLine title={T.purchaseTotals} sums={purchases} currency={currency} kind="purchases" />}
        </div>
      ))}
    </footer>
  );
}

export function JournalSheet({ pages, measuring, sample, names, business, from, to, today, totals }: JournalSheetProps) {
  const count = pages.length;
  const headers = Object.entries(T.columns).filter(([key]) => names || key !== "name");
  const columns = headers.length;
  return (
    <>
      {pages.map((rows, p) => {
        const last = p === count - 1;
        return (
          // biome-ignore lint/suspicious/noArrayIndexKey: the pages are numbered by place
          <PageBox key={p} paper="A4" index={p} layout className={cn("journal-page", measuring && "is-measuring")}>
            <div data-layout="container" className="journal-container">
              <header data-layout="header" className="journal-header">
                <div className="grid gap-0.5">
                  <strong className="text-base">{business.name}</strong>
                  {business.phone && <span>{T.phoneLine(toPersianDigits(business.phone))}</span>}
                  <span data-testid="journal-period">{toPersianDigits(T.periodLine(from, to))}</span>
                </div>
                <div className="grid justify-items-center gap-1">
                  {business.logo && <img src={business.logo} alt="" className="journal-logo" />}
                  <strong className="text-lg">{T.title}</strong>
                </div>
                <div className="grid justify-items-end gap-0.5">
                  <span>{today}</span>
                  <span data-testid="journal-page-number">{T.pageLine(toPersianNumber(p + 1), toPersianNumber(count))}</span>
                </div>
              </header>
              <div data-layout="table-wrapper">
                <table data-layout="table" className="journal-table">
                  <thead data-layout="table-header">
                    <tr>
                      {headers.map(([key, label]) => (
                        <th key={key} className={cn(cell, `journal-col-${key}`)}>
                          {label}
                        </th>
                      ))}
                    </tr>
                  </thead>
                  <tbody>
                    {sample ? (
                      <SampleRows names={names} columns={columns} />
                    ) : rows.length === 0 ? (
                      <tr>
                        <td className={cell} colSpan={columns}>
                          {T.nothing}
                        </td>
                      </tr>
                    ) : (
                      rows.map((row) => <UnitRow key={row.key} row={row} names={names} columns={columns} />)
                    )}
                  </tbody>
                </table>
              </div>
              {(last || sample) && <Footer totals={totals} />}
            </div>
          </PageBox>
        );
      })}
    </>
  );
}
