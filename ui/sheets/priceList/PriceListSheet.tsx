// The printed price list: one A4 page box per page with the header band, the validity line,
// one or two tables of rows and the credit line. No rows at all still draws one page.
import type { CSSProperties } from "react";
import { toPersianDigits } from "../../data/format/digits";
import { PageBox } from "../../documents/print/PageBox";
import { DARK_TEXT, Dash, FooterCreditLine, PrintWatermark, withAlpha } from "../../documents/sheet";
import { BAND_MM, pageTables, type PriceListPagination, rowHeightMm } from "./paginatePriceList";
import type { PriceListOptions } from "./priceListOptions";
import { type PrintedRow, printedPrice } from "./priceListRows";
import { PRICE_LIST_TEXTS as T } from "./texts";

export interface PriceListCompany {
  companyName?: string | null;
  phone?: string | null;
  address?: string | null;
  website?: string | null;
}

export interface PriceListSheetProps {
  layout: PriceListPagination;
  options: PriceListOptions;
  company: PriceListCompany;
  /** The logo as an address the page can show; null without one. */
  logo: string | null | undefined;
  /** As typed, Latin digits. */
  date: string;
  currencyCode: string;
  currencySymbol: string;
}

const CREDIT_FORMAT = Object.freeze({ before: T.creditBefore, after: T.creditAfter });
const SIDE_MM = 10;

const filled = (text: string | null | undefined): string => (typeof text === "string" ? text.trim() : "");

export function PriceListSheet(props: PriceListSheetProps) {
  const { layout } = props;
  const pages = layout.pages.length > 0 ? layout.pages : [[]];
  return (
    <>
      {pages.map((rows, index) => (
        <PriceListPage
          // biome-ignore lint/suspicious/noArrayIndexKey: a page is its place in the list
          key={index}
          {...props}
          rows={rows}
          index={index}
          count={pages.length}
        />
      ))}
    </>
  );
}

interface PageProps extends PriceListSheetProps {
  rows: PrintedRow[];
  index: number;
  count: number;
}

function PriceListPage({ options, company, logo, date, layout, rows, index, count, currencyCode, currencySymbol }: PageProps) {
  const tables = pageTables(rows, layout.twoColumns);
  return (
    <PageBox paper="A4" index={index} className="price-list-page">
      <PrintWatermark logo={logo} showWatermark={options.showWatermark} size={options.watermarkSize} />
      {options.showBorder ? (
        <div
          aria-hidden
          data-testid="sheet-border"
          style={{
            position: "absolute",
            inset: "4mm",
            border: `0.4mm solid ${options.brandColor}`,
            borderRadius: "3mm",
            pointerEvents: "none",
          }}
        />
      ) : null}
      {/* At least the page's height and never shrinking: rows that wrap push the footer out of
          the box, where the export's overflow check finds them. */}
      <div
        data-testid="price-list-page"
        style={{
          position: "relative",
          minHeight: "100%",
          display: "flex",
          flexDirection: "column",
          fontFamily: "var(--font-vazir), Tahoma, sans-serif",
          color: DARK_TEXT,
        }}
      >
        <Band options={options} company={company} logo={logo} date={date} index={index} count={count} />
        {options.validity.enabled ? (
          <div
            data-testid="price-list-validity"
            style={{
              margin: `2mm ${SIDE_MM}mm`,
              color: options.brandColor,
              fontSize: `${options.validity.fontSize}pt`,
              lineHeight: 1.6,
              fontWeight: 700,
              textAlign: "center",
              flexShrink: 0,
            }}
          >
            {T.validity(options.validity.hours)}
          </div>
        ) : null}
        <div style={{ flex: "1 0 auto", padding: `1mm ${SIDE_MM}mm 0`, display: "flex", gap: "4mm", alignItems: "flex-start" }}>
          {tables.map((tableRows, t) => (
            <RowsTable
              // biome-ignore lint/suspicious/noArrayIndexKey: the first or the second table
              key={t}
              rows={tableRows}
              options={options}
              narrow={layout.twoColumns}
              currencyCode={currencyCode}
              currencySymbol={currencySymbol}
              empty={layout.totalRows === 0}
            />
          ))}
        </div>
        <div style={{ flexShrink: 0, padding: `2mm ${SIDE_MM}mm 3mm` }}>
          <FooterCreditLine options={options} textFormat={CREDIT_FORMAT} />
        </div>
      </div>
    </PageBox>
  );
}

function Band({
  options,
  company,
  logo,
  date,
  index,
  count,
}: Pick<PageProps, "options" | "company" | "logo" | "date" | "index" | "count">) {
  const name = filled(company.companyName);
  const lines = [
    options.header.showPhone && filled(company.phone) ? { key: "phone", label: T.phone, value: filled(company.phone), ltr: true } : null,
    options.header.showAddress && filled(company.address) ? { key: "address", label: T.address, value: filled(company.address) } : null,
    options.header.showWebsite && filled(company.website)
      ? { key: "website", label: T.website, value: filled(company.website), ltr: true }
      : null,
  ].filter((line) => line !== null);
  const showLogo = options.showLogo && !!logo;
  return (
    <div
      data-testid="price-list-band"
      style={{
        minHeight: `${BAND_MM}mm`,
        background: options.brandColor,
        color: options.headerTextColor,
        padding: `0 ${SIDE_MM}mm`,
        display: "flex",
        alignItems: "center",
        justifyContent: "space-between",
        gap: "6mm",
        flexShrink: 0,
        boxSizing: "border-box",
      }}
    >
      <div style={{ display: "flex", alignItems: "center", gap: "4mm", minWidth: 0 }}>
        {showLogo ? (
          <img
            src={logo ?? undefined}
            alt=""
            data-testid="price-list-logo"
            style={{
              height: `${2.2 * options.companyNameSize}pt`,
              maxWidth: "45mm",
              objectFit: "contain",
              filter: options.headerLogoWhite ? "brightness(0) invert(1)" : undefined,
            }}
          />
        ) : null}
        <div style={{ minWidth: 0 }}>
          {options.header.showName && name ? (
            <div data-testid="price-list-company" style={{ fontSize: `${options.companyNameSize}pt`, fontWeight: 800, lineHeight: 1.3 }}>
              {name}
            </div>
          ) : null}
          {lines.map((line) => (
            <div key={line.key} data-testid={`price-list-${line.key}`} style={{ fontSize: "8.5pt", lineHeight: 1.5, opacity: 0.95 }}>
              {line.label}
              {line.ltr ? <bdi dir="ltr">{line.key === "phone" ? toPersianDigits(line.value) : line.value}</bdi> : line.value}
            </div>
          ))}
        </div>
      </div>
      <div style={{ textAlign: "end", flexShrink: 0 }}>
        <div style={{ fontSize: "16pt", fontWeight: 800, lineHeight: 1.4 }}>{T.title}</div>
        {options.showDate ? (
          <div data-testid="price-list-date" style={{ fontSize: "9pt", lineHeight: 1.6 }}>
            {T.date}
            {date.trim() ? <bdi>{toPersianDigits(date.trim())}</bdi> : <Dash />}
          </div>
        ) : null}
        {count >= 2 ? (
          <div data-testid="price-list-page-of" style={{ fontSize: "9pt", lineHeight: 1.6 }}>
            {T.pageOf(index + 1, count)}
          </div>
        ) : null}
      </div>
    </div>
  );
}

interface RowsTableProps {
  rows: PrintedRow[];
  options: PriceListOptions;
  narrow: boolean;
  currencyCode: string;
  currencySymbol: string;
  empty: boolean;
}

function RowsTable({ rows, options, narrow, currencyCode, currencySymbol, empty }: RowsTableProps) {
  const brand = options.brandColor;
  const rowMm = rowHeightMm(options);
  const cell: CSSProperties = {
    height: `${rowMm}mm`,
    padding: "0 1.5mm",
    fontSize: `${options.fontSize}pt`,
    lineHeight: 1.6,
    verticalAlign: "middle",
    borderBottom: "0.2mm solid #E5E7EB",
    boxSizing: "border-box",
    overflowWrap: "anywhere",
  };
  // The number never wraps: in the narrow column a wrapped "۲۶۴" would make its row taller than
  // the capacity counts on.
  const numberCell: CSSProperties = {
    ...cell,
    padding: "0 0.5mm",
    textAlign: "center",
    whiteSpace: "nowrap",
    overflowWrap: "normal",
    fontSize: `${Math.min(options.fontSize, 11)}pt`,
  };
  const head: CSSProperties = {
    padding: "1mm 1.5mm",
    fontSize: `${Math.min(options.fontSize, 10)}pt`,
    lineHeight: 1.6,
    fontWeight: 700,
    color: brand,
    background: withAlpha(brand, "1A"),
    textAlign: "start",
  };
  return (
    <table
      data-testid="price-list-table"
      style={{ flex: "1 1 0", minWidth: 0, borderCollapse: "collapse", tableLayout: "fixed", width: "100%" }}
    >
      <colgroup>
        <col style={{ width: narrow ? "9mm" : "12mm" }} />
        <col />
        <col style={{ width: narrow ? "30mm" : "46mm" }} />
      </colgroup>
      <thead>
        <tr>
          <th style={{ ...head, textAlign: "center" }}>{T.numberHead}</th>
          <th style={head}>{T.nameHead}</th>
          <th style={{ ...head, textAlign: "end" }}>{T.priceHead(currencySymbol)}</th>
        </tr>
      </thead>
      <tbody>
        {empty ? (
          <tr>
            <td colSpan={3} data-testid="price-list-empty" style={{ ...cell, textAlign: "center", color: "#6B7280" }}>
              {T.noRowsToPrint}
            </td>
          </tr>
        ) : (
          rows.map((row) => (
            <tr key={row.id} data-testid="price-list-row">
              <td style={numberCell}>{toPersianDigits(String(row.number))}</td>
              <td style={cell}>{row.name.trim() ? row.name : <Dash />}</td>
              <td style={{ ...cell, textAlign: "end", fontWeight: 600 }}>{printedPrice(row.price, currencyCode) || <Dash />}</td>
            </tr>
          ))
        )}
      </tbody>
    </table>
  );
}
