// One A5 page of a person's payroll year: the person's box, the twelve months, the bonus and
// severance slips and their totals, and the line of year figures, in the sheet framework's page.
import type { CSSProperties } from "react";
import { formatCurrency, formatCurrencySymbol } from "../../data/format/currency";
import { toPersianDigits } from "../../data/format/digits";
import type { Personnel, YearSummary } from "../../data/payroll";
import { Dash, LABEL_STYLES, SheetPage, type SheetAssets, type SheetCompany, InfoBox } from "../../documents/sheet";
import { slipDesignId } from "../slip/PayrollSlipSheet";
import { getSlipPaper, type PayrollSlipOptions } from "../slip/slipOptions";
import { showsAdvanceColumn, type YearSheetRow, yearSheetRows, yearTotalsLine } from "./yearRules";

export interface PayrollYearSheetProps {
  options: PayrollSlipOptions;
  summary: YearSummary;
  person: Pick<Personnel, "name" | "jobTitle" | "nationalCode" | "insuranceCode" | "startDate"> | null;
  company: SheetCompany;
  assets: SheetAssets;
  today: string;
}

const money = (n: number) => formatCurrency(n, "IRT", false);
const fa = (text: string | null | undefined) => (text ? toPersianDigits(text) : "");

function Row({ row, withAdvance, options }: { row: YearSheetRow; withAdvance: boolean; options: PayrollSlipOptions }) {
  const brand = options.brandColor;
  const total = row.kind === "monthTotal" || row.kind === "oneOffTotal" || row.kind === "yearTotal";
  const look: CSSProperties =
    row.kind === "yearTotal"
      ? { background: brand, color: "#FFFFFF", fontWeight: 700 }
      : row.kind === "oneOff"
        ? { background: `${brand}10` }
        : total
          ? { background: `${brand}18`, fontWeight: 700 }
          : {};
  // Tight rows: twelve months, the one-offs and four totals fit one A5 page.
  const cell: CSSProperties = { border: `0.2mm solid ${brand}55`, padding: "0.2mm 0.8mm", lineHeight: 1.25 };
  const num: CSSProperties = { ...cell, textAlign: "left" };
  const amount = (n: number | undefined) => (row.sums && n !== undefined ? money(n) : <Dash />);
  return (
    <tr data-testid={`year-row-${row.kind}`} style={look}>
      <td style={cell}>{row.label}</td>
      <td style={num}>{amount(row.sums?.gross)}</td>
      <td style={num}>{amount(row.sums?.insuranceEmployee)}</td>
      <td style={num}>{amount(row.sums?.tax)}</td>
      <td style={num}>{amount(row.sums?.net)}</td>
      {withAdvance && <td style={num}>{row.advance && row.advance > 0 ? money(row.advance) : <Dash />}</td>}
      <td style={{ ...cell, textAlign: "center", whiteSpace: "nowrap" }}>{row.status ?? <Dash />}</td>
    </tr>
  );
}

export function PayrollYearSheet({ options, summary, person, company, assets, today }: PayrollYearSheetProps) {
  const paper = getSlipPaper(options.paperMode);
  const landscape = paper.orientation === "landscape";
  const withAdvance = showsAdvanceColumn(summary, options.showAdvanceColumn);
  const unit = formatCurrencySymbol(summary.currency);
  const body = options.fontSize;
  const brand = options.brandColor;
  const head: CSSProperties = {
    border: `0.2mm solid ${brand}55`,
    padding: "0.3mm 0.8mm",
    background: `${brand}18`,
    color: brand,
    fontWeight: 700,
  };
  const columns: { title: string; width: string }[] = [
    { title: "دوره", width: "18%" },
    { title: "ناخالص", width: "17%" },
    { title: `بیمه (${unit})`, width: "15%" },
    { title: "مالیات", width: "14%" },
    { title: "قابل پرداخت", width: "18%" },
    ...(withAdvance ? [{ title: "مساعده", width: "12%" }] : []),
    { title: "وضعیت", width: withAdvance ? "6%" : "8%" },
  ];

  return (
    <SheetPage
      options={{ ...options, styleId: slipDesignId(options.styleId) }}
      company={company}
      assets={assets}
      meta={{ date: today, number: "", hideNumber: true, footerText: null }}
      index={0}
      designs={LABEL_STYLES}
      paper={paper.sheet}
    >
      <div data-testid="payroll-year-sheet" style={{ display: "grid", gap: "2mm", fontSize: `${body}pt` }}>
        <div style={{ display: "flex", justifyContent: "space-between", alignItems: "baseline", color: brand, fontWeight: 700 }}>
          <span style={{ fontSize: `${body + 2}pt` }}>{`کارکرد سالانهٔ حقوق ${toPersianDigits(String(summary.year))}`}</span>
          <span>{person?.name || "—"}</span>
        </div>
        {/* On a landscape page the person's box stands beside the table: above it, the twelve
            months and their totals would run past the page's foot. */}
        <div style={landscape ? { display: "flex", gap: "2mm", alignItems: "flex-start" } : { display: "contents" }}>
          <InfoBox
            title="مشخصات پرسنل"
            brandColor={brand}
            fontSize={Math.max(6, body - 1)}
            style={landscape ? { width: "50mm" } : undefined}
            items={[
              { label: "نام", value: person?.name },
              { label: "سمت", value: person?.jobTitle },
              { label: "کد ملی", value: fa(person?.nationalCode) },
              { label: "شماره بیمه", value: fa(person?.insuranceCode) },
              { label: "تاریخ شروع کار", value: fa(person?.startDate) },
            ]}
          />
          <div style={{ flex: "1 1 0", minWidth: 0 }}>
            <table data-testid="year-table" style={{ width: "100%", borderCollapse: "collapse", fontSize: `${Math.max(6, body - 1)}pt` }}>
              <thead>
                <tr>
                  {columns.map((c) => (
                    <th key={c.title} data-testid="year-head" style={{ ...head, width: c.width }}>
                      {c.title}
                    </th>
                  ))}
                </tr>
              </thead>
              <tbody>
                {yearSheetRows(summary).map((row, i) => (
                  // biome-ignore lint/suspicious/noArrayIndexKey: printed rows keep their place
                  <Row key={i} row={row} withAdvance={withAdvance} options={options} />
                ))}
              </tbody>
            </table>
          </div>
        </div>
        {options.showYearTotals && (
          <div data-testid="year-totals" style={{ fontSize: `${Math.max(7, body - 1)}pt`, color: "#4B5563" }}>
            {yearTotalsLine(summary, withAdvance)}
          </div>
        )}
      </div>
    </SheetPage>
  );
}
