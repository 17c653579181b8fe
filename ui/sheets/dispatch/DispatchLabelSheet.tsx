// The printed dispatch label or note: one page box a page, in the sheet frame with its design.
// The first page holds the parcel line, the sender and receiver boxes and the warning; a note
// lists its item rows on every page, and its later pages start with the page line.
import type { CSSProperties } from "react";
import { formatCurrency } from "../../data/format/currency";
import { formatNumber, parsePersianNumber, toPersianDigits } from "../../data/format";
import { Dash, LABEL_STYLES, type SheetAssets, type SheetCompany, SheetPage, withAlpha } from "../../documents/sheet";
import { FillRemaining } from "./FillRemaining";
import { computeLabelCapacity, type LabelPagination, type NumberedRow } from "./labelCapacity";
import {
  type DispatchLabelOptions,
  effectiveLayout,
  freightLabel,
  getLabelPaper,
  type LabelParty,
  labelDesignId,
  labelModeOf,
  warningText,
} from "./labelOptions";
import { LABEL_TEXTS as T } from "./texts";

export interface LabelParcel {
  value: string;
  freight: string;
}

export interface DispatchLabelSheetProps {
  options: DispatchLabelOptions;
  pagination: LabelPagination;
  sender: LabelParty;
  receiver: LabelParty;
  parcel: LabelParcel;
  /** The date with Latin digits; it prints with Persian ones. */
  date: string;
  currency: string;
  company: SheetCompany;
  assets: SheetAssets;
}

const GAP = "2.5mm";

function PartyBox({ title, party, options, grow }: { title: string; party: LabelParty; options: DispatchLabelOptions; grow: boolean }) {
  const size = `${options.partyFontSize}pt`;
  const label: CSSProperties = { color: "#4B5563", marginInlineEnd: "1.5mm" };
  const code = party.nationalCode.trim();
  return (
    <div
      data-testid="label-party-box"
      style={{
        flex: grow ? "1 1 0" : undefined,
        minWidth: 0,
        display: "flex",
        flexDirection: "column",
        border: `0.3mm solid ${withAlpha(options.brandColor, "66")}`,
        borderRadius: "1.5mm",
        overflow: "hidden",
        fontSize: size,
        lineHeight: 1.45,
      }}
    >
      <div style={{ background: options.brandColor, color: "#FFFFFF", fontWeight: 700, padding: "0.8mm 2mm" }}>{title}</div>
      <div style={{ flex: 1, display: "flex", flexDirection: "column", gap: "1mm", padding: "1.5mm 2mm", overflowWrap: "anywhere" }}>
        <div data-testid="label-party-name" style={{ fontWeight: 800 }}>
          {party.name.trim() ? party.name : <Dash />}
        </div>
        <div>
          <span style={label}>{T.fieldPhone}</span>
          {party.phone.trim() ? <span dir="ltr">{toPersianDigits(party.phone)}</span> : <Dash />}
        </div>
        {code && (
          <div>
            <span style={label}>{T.fieldNationalCode}</span>
            <span dir="ltr">{toPersianDigits(code)}</span>
          </div>
        )}
        <div>
          <span style={label}>{T.fieldAddress}</span>
          {party.address.trim() ? toPersianDigits(party.address) : <Dash />}
        </div>
      </div>
    </div>
  );
}

function ParcelLine({ options, parcel, currency }: { options: DispatchLabelOptions; parcel: LabelParcel; currency: string }) {
  const amount = parsePersianNumber(parcel.value);
  return (
    <div
      data-testid="label-parcel"
      style={{
        display: "flex",
        justifyContent: "space-between",
        gap: "4mm",
        background: withAlpha(options.brandColor, "0F"),
        borderRadius: "1.5mm",
        padding: "1.5mm 3mm",
        fontSize: "9.5pt",
      }}
    >
      <span>
        <span style={{ color: "#4B5563" }}>{T.parcelValue}: </span>
        <strong data-testid="label-parcel-value">{amount !== null && amount > 0 ? formatCurrency(amount, currency) : <Dash />}</strong>
      </span>
      <span>
        <span style={{ color: "#4B5563" }}>{T.freight}: </span>
        <strong>{freightLabel(parcel.freight) || <Dash />}</strong>
      </span>
    </div>
  );
}

function ItemTable({ rows, options, rowMm }: { rows: NumberedRow[]; options: DispatchLabelOptions; rowMm: number }) {
  const border = `0.2mm solid ${withAlpha(options.brandColor, "55")}`;
  const cell: CSSProperties = { border, padding: "0.5mm 1.5mm", boxSizing: "border-box", verticalAlign: "middle" };
  const head: CSSProperties = { ...cell, background: withAlpha(options.brandColor, "1A"), color: options.brandColor, fontWeight: 700 };
  return (
    <table
      data-testid="label-items"
      style={{ width: "100%", borderCollapse: "collapse", tableLayout: "fixed", fontSize: `${options.fontSize}pt`, lineHeight: 1.6 }}
    >
      <thead>
        <tr>
          <th style={{ ...head, width: "10mm" }}>{T.columnNumber}</th>
          <th style={{ ...head, textAlign: "start" }}>{T.columnName}</th>
          <th style={{ ...head, width: "22mm" }}>{T.columnQuantity}</th>
        </tr>
      </thead>
      <tbody>
        {rows.length === 0 ? (
          <tr>
            <td colSpan={3} style={{ ...cell, height: `${rowMm}mm`, textAlign: "center", color: "#6B7280" }} data-testid="label-no-rows">
              {T.noRows}
            </td>
          </tr>
        ) : (
          rows.map((row) => (
            <tr key={row.id} data-testid="label-item-row" style={{ height: `${rowMm}mm` }}>
              <td style={{ ...cell, textAlign: "center" }}>{toPersianDigits(String(row.number))}</td>
              <td style={{ ...cell, overflowWrap: "anywhere" }}>{row.name.trim() ? toPersianDigits(row.name) : <Dash />}</td>
              <td style={{ ...cell, textAlign: "center" }}>{row.quantity.trim() ? formatNumber(row.quantity.trim()) : <Dash />}</td>
            </tr>
          ))
        )}
      </tbody>
    </table>
  );
}

export function DispatchLabelSheet({
  options,
  pagination,
  sender,
  receiver,
  parcel,
  date,
  currency,
  company,
  assets,
}: DispatchLabelSheetProps) {
  const paper = getLabelPaper(options.paperMode);
  const note = labelModeOf(options.mode) === "note";
  const stacked = effectiveLayout(options) === "stacked";
  const warning = options.handling.enabled ? warningText(options.handling) : "";
  const { rowMm } = computeLabelCapacity(options);
  const frame = { ...options, styleId: labelDesignId(options.styleId) };
  const count = pagination.pages.length;

  return (
    <>
      {pagination.pages.map((rows, index) => {
        const first = index === 0;
        const boxes = (
          <div
            data-testid="label-parties"
            style={{
              display: "flex",
              flexDirection: stacked ? "column" : "row",
              gap: GAP,
              minHeight: stacked ? "88mm" : "44mm",
              flex: note ? undefined : "1 1 auto",
            }}
          >
            <PartyBox title={T.sender} party={sender} options={options} grow />
            <PartyBox title={T.receiver} party={receiver} options={options} grow />
          </div>
        );
        const content = (
          <>
            {!first && (
              <div data-testid="label-page-line" style={{ display: "flex", justifyContent: "space-between", fontSize: "9.5pt" }}>
                <strong style={{ color: options.brandColor }}>{T.pageLine(index + 1, count)}</strong>
                <span>
                  {T.receiverLine} {receiver.name.trim() ? receiver.name : <Dash />}
                </span>
              </div>
            )}
            {first && options.showParcel && <ParcelLine options={options} parcel={parcel} currency={currency} />}
            {first && boxes}
            {first && warning && (
              <div
                data-testid="label-warning"
                style={{
                  textAlign: "center",
                  color: options.brandColor,
                  fontSize: `${options.handling.fontSize}pt`,
                  fontWeight: options.handling.bold ? 800 : 500,
                  lineHeight: 1.4,
                  padding: "1.5mm 0",
                }}
              >
                {warning}
              </div>
            )}
            {note && <ItemTable rows={rows} options={options} rowMm={rowMm} />}
          </>
        );
        return (
          <SheetPage
            // biome-ignore lint/suspicious/noArrayIndexKey: the pages are numbered by place
            key={index}
            options={frame}
            company={company}
            assets={assets}
            meta={{ date, hideNumber: true, footerText: "" }}
            index={index}
            designs={LABEL_STYLES}
            paper={paper.sheet}
          >
            {note ? (
              <div data-testid="label-body" style={{ display: "flex", flexDirection: "column", gap: GAP }}>
                {content}
              </div>
            ) : (
              // A label's boxes take all the height the page leaves them.
              <FillRemaining testId="label-body" bottomMm={2} style={{ display: "flex", flexDirection: "column", gap: GAP }}>
                {content}
              </FillRemaining>
            )}
          </SheetPage>
        );
      })}
    </>
  );
}
