// The report's A4 page boxes: the header on every page, the units of each page, and on the
// last the legend and the totals per group and currency.
import type { ReactNode } from "react";
import { formatCurrency, toPersianDigits, toPersianNumber } from "../../data/format";
import { PageBox } from "../../documents/print";
import { cn } from "../../shell/ui/cn";
import type { GroupTotals, ReportUnit } from "./reportRules";
import { REPORT_TEXTS as T } from "./texts";
import "./reportSheet.css";

export interface ReportSheetProps {
  pages: readonly (readonly ReportUnit[])[];
  measuring: boolean;
  sample: boolean;
  business: { name: string; phone: string; logo: string | null };
  today: string;
  totals: { suppliers: Record<string, GroupTotals> | null; customers: Record<string, GroupTotals> | null };
}

const cell = "report-cell";

function amountOf(balance: number, currency: string): string {
  return formatCurrency(Math.abs(balance), currency);
}

/** The bank row's parts, each number kept left to right inside the right-to-left line. */
function BankParts({ text }: { text: string }) {
  return (
    <>
      {text.split(" • ").map((part, i) => {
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

function UnitRow({ unit }: { unit: ReportUnit }) {
  if (unit.kind === "section-row")
    return (
      <tr data-layout="section-row" className="report-section">
        <td className={cell} colSpan={6}>
          {unit.label}
        </td>
      </tr>
    );
  if (unit.kind === "bank-row")
    return (
      <tr data-layout="bank-row" className="report-bank">
        <td className={cell} colSpan={6} data-measure-cell>
          <BankParts text={unit.text} />
        </td>
      </tr>
    );
  const tone = unit.incoming ? "report-in" : "report-out";
  const type = unit.balance > 0 ? T.debit : T.credit;
  if (unit.kind === "other-row")
    return (
      <tr data-layout="party-row" data-kind="other" className={tone}>
        <td className={cell} />
        <td className={cell} />
        <td className={cell} />
        <td className={cell} />
        <td className={cell}>{type}</td>
        <td className={cn(cell, "report-amount")}>{amountOf(unit.balance, unit.currency)}</td>
      </tr>
    );
  return (
    <tr data-layout="party-row" data-kind="party" className={tone} data-testid="report-party-row">
      <td className={cell}>{toPersianNumber(unit.number)}</td>
      <td className={cell} data-measure-cell>
        {unit.name} ({unit.partyType})
      </td>
      <td className={cell}>
        <bdi dir="ltr">{unit.phone ? toPersianDigits(unit.phone) : "-"}</bdi>
      </td>
      <td className={cell}>{unit.side === "supplier" ? T.supplier : T.customer}</td>
      <td className={cell}>{type}</td>
      <td className={cn(cell, "report-amount")}>{amountOf(unit.balance, unit.currency)}</td>
    </tr>
  );
}

function SampleRows() {
  return (
    <>
      <tr data-layout="section-row" className="report-section">
        <td className={cell} colSpan={6}>
          تامین‌کنندگان
        </td>
      </tr>
      <tr data-layout="party-row" className="report-in">
        <td className={cell}>۱</td>
        <td className={cell} data-measure-cell>
          نمونه نام شخص برای اندازه‌گیری (حقیقی)
        </td>
        <td className={cell}>۰۹۱۲۳۴۵۶۷۸۹</td>
        <td className={cell}>{T.customer}</td>
        <td className={cell}>{T.debit}</td>
        <td className={cn(cell, "report-amount")}>۱٬۰۰۰٬۰۰۰ ریال</td>
      </tr>
      <tr data-layout="bank-row" className="report-bank">
        <td className={cell} colSpan={6} data-measure-cell>
          اطلاعات بانکی
        </td>
      </tr>
    </>
  );
}

const strong = (text: string) => <strong>{text}</strong>;

function Legend() {
  const lines: ReactNode[] = [
    <>
      در ردیف‌های {strong("تامین‌کننده")}: {strong("«بدهکار»")} یعنی مبلغی که {strong("ما به تامین‌کننده")} بدهکاریم (باید پرداخت کنیم) و{" "}
      {strong("«بستانکار»")} یعنی مبلغی که {strong("تامین‌کننده به ما")} بدهکار است (باید دریافت کنیم).
    </>,
    <>
      در ردیف‌های {strong("مشتری")}: {strong("«بدهکار»")} یعنی مبلغی که {strong("مشتری به ما")} بدهکار است (باید دریافت کنیم) و{" "}
      {strong("«بستانکار»")} یعنی مبلغی که {strong("ما به مشتری")} بدهکاریم (باید پرداخت کنیم).
    </>,
    T.allUntil,
  ];
  return (
    <div className="report-legend" data-testid="report-legend">
      {lines.map((line, i) => (
        // biome-ignore lint/suspicious/noArrayIndexKey: three fixed lines
        <p key={i}>{line}</p>
      ))}
    </div>
  );
}

function TotalsBox({ title, group, totals }: { title: string; group: string; totals: Record<string, GroupTotals> }) {
  const currencies = Object.entries(totals);
  return (
    <div className="report-totals" data-testid="report-totals">
      <strong>{title}</strong>
      {currencies.length === 0 ? (
        <span>{T.noBalance}</span>
      ) : (
        currencies.map(([currency, sums]) => (
          <div key={currency} className="report-totals-block" data-currency={currency}>
            <span>
              {T.debitTotal}: {sums.debit === 0 ? "-" : formatCurrency(sums.debit, currency)}
            </span>
            <span>
              {T.creditTotal}: {sums.credit === 0 ? "-" : formatCurrency(sums.credit, currency)}
            </span>
            <span>
              {T.countOf(group)}: {toPersianNumber(sums.count)}
            </span>
          </div>
        ))
      )}
    </div>
  );
}

export function ReportSheet({ pages, measuring, sample, business, today, totals }: ReportSheetProps) {
  const count = pages.length;
  return (
    <>
      {pages.map((units, p) => {
        const last = p === count - 1;
        return (
          // biome-ignore lint/suspicious/noArrayIndexKey: the pages are numbered by place
          <PageBox key={p} paper="A4" index={p} layout className={cn("report-page", measuring && "is-measuring")}>
            <div data-layout="container" className="report-container">
              <header data-layout="header" className="report-header">
                <div className="grid gap-0.5">
                  <strong className="text-base">{business.name}</strong>
                  <span>{T.dateLine(today)}</span>
                  {business.phone && <span>{T.phoneLine(toPersianDigits(business.phone))}</span>}
                </div>
                <div className="grid justify-items-center gap-1">
                  {business.logo && <img src={business.logo} alt="" className="report-logo" />}
                  <strong className="text-lg">{T.title}</strong>
                </div>
                <div className="grid justify-items-end">
                  <span data-testid="report-page-number">{T.pageLine(toPersianNumber(p + 1), toPersianNumber(count))}</span>
                </div>
              </header>
              <div data-layout="table-wrapper">
                <table data-layout="table" className="report-table">
                  <colgroup>
                    <col style={{ width: "8%" }} />
                    <col style={{ width: "34%" }} />
                    <col style={{ width: "16%" }} />
                    <col style={{ width: "12%" }} />
                    <col style={{ width: "10%" }} />
                    <col style={{ width: "20%" }} />
                  </colgroup>
                  <thead data-layout="table-header">
                    <tr>
                      {Object.values(T.columns).map((label) => (
                        <th key={label} className={cell}>
                          {label}
                        </th>
                      ))}
                    </tr>
                  </thead>
                  <tbody>
                    {sample ? (
                      <SampleRows />
                    ) : units.length === 0 ? (
                      <tr>
                        <td className={cell} colSpan={6}>
                          {T.nothing}
                        </td>
                      </tr>
                    ) : (
                      units.map((unit) => <UnitRow key={unit.key} unit={unit} />)
                    )}
                  </tbody>
                </table>
              </div>
              {(last || sample) && (
                <footer data-layout="footer" className="report-footer">
                  <Legend />
                  <div className="report-totals-row">
                    {totals.suppliers && <TotalsBox title={T.suppliersBox} group={T.suppliersGroup} totals={totals.suppliers} />}
                    {totals.customers && <TotalsBox title={T.customersBox} group={T.customersGroup} totals={totals.customers} />}
                  </div>
                </footer>
              )}
            </div>
          </PageBox>
        );
      })}
    </>
  );
}
