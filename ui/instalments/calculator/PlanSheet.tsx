// The printed plan: page boxes of the chosen paper, the first with the plan's figures, each with
// as many rows of the fixed height as its page holds.
import { forwardRef } from "react";
import { formatCurrencySymbol, formatPersianNumber, toPersianNumber } from "../../data/format";
import { PageBox, PageColumn } from "../../documents/print/PageBox";
import type { PaperModeKey } from "../../documents/sheet/paperModes";
import type { CalculatorResult } from "../schedule";
import {
  PLAN_FIRST_HEADER_MM,
  PLAN_FOOTER_MM,
  PLAN_MARGINS_MM,
  PLAN_NEXT_HEADER_MM,
  PLAN_ROW_MM,
  PLAN_SUMMARY_MM,
  PLAN_TABLE_HEAD_MM,
  type PlanRow,
} from "./planPages";
import { PLAN_TEXTS as T } from "./texts";

const BORDER = "#d1d5db";
const TEXT = "#111827";
const MUTED = "#6b7280";
const RULE = "#374151";
const HEAD_FILL = "#f3f4f6";

export interface PlanSheetProps {
  pages: readonly PlanRow[][];
  paper: PaperModeKey;
  plan: CalculatorResult;
  advance: number;
  startDate: string;
  currency: string;
}

const mm = (n: number) => `${n}mm`;

function Header({
  first,
  index,
  count,
  startDate,
  symbol,
}: {
  first: boolean;
  index: number;
  count: number;
  startDate: string;
  symbol: string;
}) {
  return (
    <header
      data-testid="plan-page-header"
      style={{
        height: mm(first ? PLAN_FIRST_HEADER_MM : PLAN_NEXT_HEADER_MM),
        borderBottom: `0.6mm solid ${RULE}`,
        display: "flex",
        alignItems: "center",
        justifyContent: "space-between",
        boxSizing: "border-box",
      }}
    >
      <div>
        <div style={{ fontWeight: 800, fontSize: first ? "14pt" : "11pt" }} data-testid="plan-page-title">
          {first ? T.title : T.continued}
        </div>
        {first && <div style={{ fontSize: "8.5pt", color: MUTED }}>{T.startDate(startDate ? toPersianNumber(startDate) : "—")}</div>}
      </div>
      <div style={{ textAlign: "left", fontSize: "8.5pt", color: MUTED }}>
        <div>{T.currency(symbol)}</div>
        {count > 1 && <div>{T.page(toPersianNumber(index + 1), toPersianNumber(count))}</div>}
      </div>
    </header>
  );
}

function Summary({ plan, advance }: { plan: CalculatorResult; advance: number }) {
  const money = (n: number) => formatPersianNumber(n);
  const items: [string, number][] = [
    [T.cashPrice, plan.cashPrice],
    [T.advance, advance],
    [T.final, plan.finalTotal],
    [T.remaining, plan.remainingAmount],
    [T.totalPayable, plan.totalPayable],
    ...(plan.hasDifferentFirst
      ? ([
          [T.first, plan.firstAmount],
          [T.others, plan.otherAmount],
        ] as [string, number][])
      : ([[T.each, plan.installmentAmount]] as [string, number][])),
  ];
  return (
    <section
      data-testid="plan-summary-block"
      style={{
        height: mm(PLAN_SUMMARY_MM),
        display: "grid",
        gridTemplateColumns: "1fr 1fr",
        alignContent: "center",
        columnGap: "6mm",
        rowGap: "1.2mm",
        fontSize: "9pt",
        boxSizing: "border-box",
        overflow: "hidden",
      }}
    >
      {items.map(([label, value]) => (
        <div
          key={label}
          style={{ display: "flex", justifyContent: "space-between", borderBottom: `0.2mm dashed ${BORDER}`, paddingBottom: "0.6mm" }}
        >
          <span style={{ color: MUTED }}>{label}:</span>
          <span style={{ fontWeight: 700 }}>{money(value)}</span>
        </div>
      ))}
    </section>
  );
}

const cell = { border: `0.2mm solid ${BORDER}`, padding: "0 2mm", textAlign: "center" as const };

function RowsTable({ rows, symbol }: { rows: readonly PlanRow[]; symbol: string }) {
  return (
    <table style={{ width: "100%", borderCollapse: "collapse", fontSize: "10pt", tableLayout: "fixed" }}>
      <colgroup>
        <col style={{ width: "18mm" }} />
        <col style={{ width: "34mm" }} />
        <col />
      </colgroup>
      <thead>
        <tr style={{ height: mm(PLAN_TABLE_HEAD_MM), background: HEAD_FILL }}>
          <th style={cell}>{T.number}</th>
          <th style={cell}>{T.dueDate}</th>
          <th style={cell}>{T.amount(symbol)}</th>
        </tr>
      </thead>
      <tbody>
        {rows.length === 0 ? (
          <tr style={{ height: mm(PLAN_ROW_MM) }} data-testid="plan-row">
            <td colSpan={3} style={{ ...cell, color: MUTED, fontSize: "8.5pt" }}>
              {T.empty}
            </td>
          </tr>
        ) : (
          rows.map((row) => (
            <tr key={row.number} style={{ height: mm(PLAN_ROW_MM) }} data-testid="plan-row">
              <td style={cell}>{toPersianNumber(row.number)}</td>
              <td style={cell}>{toPersianNumber(row.dueDate)}</td>
              <td style={cell}>{formatPersianNumber(row.amount)}</td>
            </tr>
          ))
        )}
      </tbody>
    </table>
  );
}

export const PlanSheet = forwardRef<HTMLDivElement, PlanSheetProps>(function PlanSheet(
  { pages, paper, plan, advance, startDate, currency },
  ref,
) {
  const symbol = formatCurrencySymbol(currency);
  const rowCount = pages.reduce((n, page) => n + page.length, 0);
  return (
    <div ref={ref} data-testid="plan-sheet">
      <PageColumn>
        {pages.map((rows, index) => (
          // biome-ignore lint/suspicious/noArrayIndexKey: pages are numbered by place
          <PageBox key={index} paper={paper} index={index} className="bg-white">
            <div
              data-testid="plan-page"
              style={{
                height: "100%",
                boxSizing: "border-box",
                padding: `${mm(PLAN_MARGINS_MM / 2)} 10mm`,
                display: "flex",
                flexDirection: "column",
                color: TEXT,
                fontFamily: "var(--font-vazir, Vazirmatn), Tahoma, sans-serif",
              }}
            >
              <Header first={index === 0} index={index} count={pages.length} startDate={startDate} symbol={symbol} />
              {index === 0 && <Summary plan={plan} advance={advance} />}
              <div style={{ flex: "1 1 auto", overflow: "hidden" }}>
                <RowsTable rows={rows} symbol={symbol} />
              </div>
              <footer
                data-testid="plan-page-footer"
                style={{
                  height: mm(PLAN_FOOTER_MM),
                  display: "flex",
                  alignItems: "center",
                  justifyContent: "center",
                  fontSize: "7.5pt",
                  color: MUTED,
                }}
              >
                {pages.length > 1
                  ? T.sheetOf(toPersianNumber(index + 1), toPersianNumber(pages.length))
                  : T.total(toPersianNumber(rowCount))}
              </footer>
            </div>
          </PageBox>
        ))}
      </PageColumn>
    </div>
  );
});
