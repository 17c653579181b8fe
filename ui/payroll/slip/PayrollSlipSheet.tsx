// A stored payroll slip on A5 (a further page when its lines need one): the person and slip boxes, the earnings and deductions
// side by side, the amount payable (in words too), the signature boxes and the rates line, in
// the sheet framework's page with its header and footer.
import type { CSSProperties, ReactElement, ReactNode } from "react";
import { formatCurrency, formatCurrencySymbol } from "../../data/format/currency";
import { toPersianDigits } from "../../data/format/digits";
import { numberToPersianWords } from "../../data/format/numberWords";
import { type PayrollItem, type Personnel, periodLabel } from "../../data/payroll";
import {
  type FlowPiece,
  type FlowTable,
  FlowingPages,
  InfoBox,
  LABEL_STYLES,
  type SheetAssets,
  type SheetCompany,
  SheetPage,
} from "../../documents/sheet";
import { getSlipPaper, type PayrollSlipOptions } from "./slipOptions";
import { paddedPair, payableAmount, ratesNote, type SlipLine, sheetSlipTitle, slipLines, slipStatusText } from "./slipRules";

export interface PayrollSlipSheetProps {
  options: PayrollSlipOptions;
  slip: PayrollItem;
  person: Pick<Personnel, "name" | "jobTitle" | "nationalCode" | "insuranceCode" | "startDate"> | null;
  company: SheetCompany;
  assets: SheetAssets;
  today: string;
}

/** The design of the options, "none" for an id the labels do not know. */
export const slipDesignId = (styleId: string): string => (Object.hasOwn(LABEL_STYLES, styleId) ? styleId : "none");

const money = (n: number) => formatCurrency(n, "IRT", false);
const fa = (text: string | null | undefined) => (text ? toPersianDigits(text) : "");

const slipCell = (options: PayrollSlipOptions): CSSProperties => ({
  border: `0.2mm solid ${options.brandColor}55`,
  padding: "0.6mm 1.2mm",
});

/** One table of lines, its head drawn above whichever of its rows fall on a page. */
function LinesTable({ title, unit, options, rows }: { title: string; unit: string; options: PayrollSlipOptions; rows: ReactNode }) {
  const cell = slipCell(options);
  const head: CSSProperties = { ...cell, background: `${options.brandColor}18`, color: options.brandColor, fontWeight: 700 };
  return (
    <table data-testid="slip-lines" style={{ width: "100%", borderCollapse: "collapse", fontSize: `${options.fontSize}pt` }}>
      <thead>
        <tr>
          <th colSpan={3} style={{ ...cell, background: options.brandColor, color: "#FFFFFF" }}>
            {title}
          </th>
        </tr>
        <tr>
          <th style={{ ...head, width: "7mm" }}>ردیف</th>
          <th style={head}>شرح</th>
          <th style={{ ...head, width: "24mm" }}>{`مبلغ (${unit})`}</th>
        </tr>
      </thead>
      <tbody>{rows}</tbody>
    </table>
  );
}

/** Row `k` of a table's lines (a blank one past its last line), or its total row after them. */
function lineRow(title: string, lines: (SlipLine | null)[], k: number, options: PayrollSlipOptions): ReactElement {
  const cell = slipCell(options);
  if (k >= lines.length) {
    const total = lines.reduce((s, l) => s + (l?.amount ?? 0), 0);
    return (
      <tr key="total">
        <td colSpan={2} style={{ ...cell, fontWeight: 700 }}>{`جمع ${title}`}</td>
        <td style={{ ...cell, textAlign: "left", fontWeight: 700 }}>{money(total)}</td>
      </tr>
    );
  }
  const line = lines[k] ?? null;
  return (
    <tr key={k} data-testid={line ? "slip-line" : "slip-blank"}>
      <td style={{ ...cell, textAlign: "center" }}>{line ? toPersianDigits(String(k + 1)) : "\u00a0"}</td>
      <td style={{ ...cell, overflowWrap: "anywhere" }}>{line ? line.title || "—" : ""}</td>
      <td style={{ ...cell, textAlign: "left", whiteSpace: "nowrap" }}>{line ? money(line.amount) : ""}</td>
    </tr>
  );
}

export function PayrollSlipSheet({ options, slip, person, company, assets, today }: PayrollSlipSheetProps) {
  const paper = getSlipPaper(options.paperMode);
  const landscape = paper.orientation === "landscape";
  const lines = slipLines(slip);
  const { left, right } = paddedPair(lines.earnings, lines.deductions);
  const unit = formatCurrencySymbol(slip.currency);
  const payable = payableAmount(slip, lines);
  const body = options.fontSize;
  const frameOptions = { ...options, styleId: slipDesignId(options.styleId) };
  const name = person?.name || String(slip.data?.titleSnapshot ?? "");
  const boxStyle: CSSProperties = landscape ? { flex: "0 0 70mm" } : { flex: 1 };
  const payableBox = (
    <div
      data-testid="slip-payable"
      style={{
        background: options.brandColor,
        color: "#FFFFFF",
        borderRadius: "1.5mm",
        padding: "1.5mm 3mm",
        display: "flex",
        justifyContent: "space-between",
        fontWeight: 700,
        fontSize: `${Math.max(10, body + 1)}pt`,
      }}
    >
      <span>مبلغ قابل پرداخت</span>
      <span data-testid="slip-payable-amount">{formatCurrency(payable, slip.currency)}</span>
    </div>
  );
  const words = options.showWords && (
    <div data-testid="slip-words" style={{ fontSize: `${body}pt` }}>{`${numberToPersianWords(payable)} ${unit}`}</div>
  );
  const rates = options.showRates && lines.rates && (
    <div data-testid="slip-rates" style={{ fontSize: `${Math.max(7, body - 1)}pt`, color: "#4B5563" }}>
      {ratesNote(lines.rates, { insuredBase: lines.insuredBase, unit })}
    </div>
  );
  const signatures = options.showSignature ? ["امضا و مهر کارفرما", `امضا گیرنده${name ? ` — ${name}` : ""}`] : [];
  const signatureStyle: CSSProperties = {
    minHeight: "16mm",
    border: `0.2mm dashed ${options.brandColor}88`,
    borderRadius: "1.5mm",
    padding: "1mm 2mm",
    fontSize: `${Math.max(7.5, body - 1)}pt`,
  };

  // The lines follow the title and the two boxes.
  const firstLine = 2;
  const linesTables: FlowTable = {
    key: "lines",
    render: (rows, places) => (
      <div style={{ display: "flex", gap: "2mm", alignItems: "flex-start" }}>
        <LinesTable title="مزایا" unit={unit} options={options} rows={rows} />
        <LinesTable
          title="کسورات"
          unit={unit}
          options={options}
          rows={places.map((place) => lineRow("کسورات", right, place - firstLine, options))}
        />
      </div>
    ),
  };
  const pieces: FlowPiece[] = [
    {
      key: "title",
      node: (
        <div
          style={{ display: "flex", justifyContent: "space-between", alignItems: "baseline", color: options.brandColor, fontWeight: 700 }}
        >
          <span style={{ fontSize: `${body + 2}pt` }}>{`${sheetSlipTitle(slip.kind)} ${periodLabel(slip.period)}`}</span>
          <span style={{ fontSize: `${body}pt` }}>{slipStatusText(slip.status)}</span>
        </div>
      ),
    },
    {
      key: "boxes",
      node: (
        <div style={{ display: "flex", gap: "2mm" }}>
          <InfoBox
            title="مشخصات پرسنل"
            brandColor={options.brandColor}
            fontSize={body}
            style={boxStyle}
            items={[
              { label: "نام", value: name },
              { label: "سمت", value: person?.jobTitle },
              { label: "کد ملی", value: fa(person?.nationalCode) },
              { label: "شماره بیمه", value: fa(person?.insuranceCode) },
            ]}
          />
          <InfoBox
            title="مشخصات فیش"
            brandColor={options.brandColor}
            fontSize={body}
            style={boxStyle}
            items={[
              { label: "دوره", value: periodLabel(slip.period) },
              { label: "شماره فیش", value: fa(slip.number) },
              { label: "تاریخ شروع کار", value: fa(person?.startDate) },
              { label: "تاریخ پرداخت", value: fa(slip.payDate) },
            ]}
          />
        </div>
      ),
    },
    // The two tables side by side, row by row: a page that cannot hold every line ends both
    // tables at the same row and the next page draws them on with their heads.
    ...Array.from({ length: left.length + 1 }, (_, k) => ({
      key: `line-${k}`,
      table: linesTables,
      node: lineRow("مزایا", left, k, options),
    })),
    ...(landscape
      ? [
          // A landscape page is too short for the portrait column: the amount, its words and
          // the rates line stand in one column beside the signature boxes.
          {
            key: "payable",
            node: (
              <div style={{ display: "flex", gap: "3mm", alignItems: "stretch" }}>
                <div style={{ flex: "1 1 0", minWidth: 0, display: "grid", gap: "1.5mm", alignContent: "start" }}>
                  {payableBox}
                  {words}
                  {rates}
                </div>
                {signatures.map((label) => (
                  <div key={label} style={{ ...signatureStyle, flex: "0 0 48mm" }}>
                    {label}
                  </div>
                ))}
              </div>
            ),
          },
        ]
      : [
          { key: "payable", node: payableBox },
          ...(words ? [{ key: "words", node: words }] : []),
          ...(signatures.length > 0
            ? [
                {
                  key: "signatures",
                  node: (
                    <div style={{ display: "flex", gap: "3mm", fontSize: signatureStyle.fontSize }}>
                      {signatures.map((label) => (
                        <div key={label} style={{ ...signatureStyle, flex: 1 }}>
                          {label}
                        </div>
                      ))}
                    </div>
                  ),
                },
              ]
            : []),
          ...(rates ? [{ key: "rates", node: rates }] : []),
        ]),
  ];
  const flowKey = JSON.stringify([options, slip, person, company, assets, today]);

  return (
    <FlowingPages
      pieces={pieces}
      flowKey={flowKey}
      page={(index, _count, pageBody) => (
        <SheetPage
          options={frameOptions}
          company={company}
          assets={assets}
          meta={{ date: today, number: slip.number, hideNumber: true, footerText: null }}
          index={index}
          designs={LABEL_STYLES}
          paper={paper.sheet}
        >
          <div
            data-testid={index === 0 ? "payroll-slip-sheet" : "payroll-slip-sheet-more"}
            // Landscape lines are set closer: the page is 62 mm shorter than the portrait one.
            style={{ display: "grid", gap: "2mm", fontSize: `${body}pt`, lineHeight: landscape ? 1.3 : undefined }}
          >
            {pageBody}
          </div>
        </SheetPage>
      )}
    />
  );
}
