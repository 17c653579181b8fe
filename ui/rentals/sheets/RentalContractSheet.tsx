// A rental contract on A5 pages (one, unless its schedule or terms need more): both parties, the rent and dates, the total in words, the
// schedule of rent periods with what each collected, the terms and two signature boxes.
import type { CSSProperties, ReactNode } from "react";
import { formatCurrency, formatCurrencySymbol } from "../../data/format/currency";
import { toPersianDigits } from "../../data/format/digits";
import { numberToPersianWords } from "../../data/format/numberWords";
import {
  RENTAL_STATUS_LABELS,
  type RentalContractWithItem,
  type RentalReceipt,
  rentalPeriodCount,
  rentalTotalRent,
  rentalUnitNoun,
  rentRateLabel,
} from "../../data/rentals";
import {
  type FlowPiece,
  FlowingPages,
  InfoBox,
  LABEL_STYLES,
  type SheetAssets,
  type SheetCompany,
  SheetPage,
  withAlpha,
} from "../../documents/sheet";
import { RENTAL_PAPER, type RentalPrintOptions } from "./printOptions";
import { SignatureBoxes } from "./SignatureBoxes";

const FILL_ROW = { flex: 1 } as const;
import { bare, fa, frameOptions } from "./sheetFrame";
import { receivedCount, scheduleRows } from "./sheetRules";
import { SHEET_TEXTS as T } from "./texts";

export interface RentalContractSheetProps {
  options: RentalPrintOptions;
  contract: RentalContractWithItem;
  receipts: readonly RentalReceipt[];
  company: SheetCompany;
  assets: SheetAssets;
  today: string;
}

const STATE_TEXT = { received: T.received, past: T.past, waiting: T.waiting } as const;

export function RentalContractSheet({ options, contract, receipts, company, assets, today }: RentalContractSheetProps) {
  const body = options.fontSize;
  const brand = options.brandColor;
  const currency = contract.currency || "IRT";
  const symbol = formatCurrencySymbol(currency);
  const noun = rentalUnitNoun(contract.unit);
  const count = rentalPeriodCount(contract);
  const total = rentalTotalRent(contract);
  const rows = scheduleRows(contract, receipts, today);
  const itemName = contract.item?.name ?? "";
  const cell: CSSProperties = { border: `0.2mm solid ${withAlpha(brand, "55")}`, padding: "0.5mm 1.2mm" };
  const head: CSSProperties = { ...cell, background: brand, color: "#FFFFFF", fontWeight: 700 };
  const tableFont = Math.max(body - 0.5, 7);

  const scheduleTable = {
    key: "schedule",
    render: (tableRows: ReactNode[]) => (
      <table
        data-testid="rental-schedule"
        style={{ width: "100%", borderCollapse: "collapse", tableLayout: "fixed", fontSize: `${tableFont}pt` }}
      >
        <colgroup>
          <col style={{ width: "8mm" }} />
          <col style={{ width: "32mm" }} />
          <col />
          <col style={{ width: "38mm" }} />
        </colgroup>
        <thead>
          <tr>
            <th colSpan={4} style={{ ...cell, background: withAlpha(brand, "18"), color: brand, fontWeight: 700 }}>
              {T.scheduleHeading(rows.length, noun)}
            </th>
          </tr>
          <tr>
            <th style={head}>{T.row}</th>
            <th style={head}>{T.due}</th>
            <th style={head}>{T.periodRent(symbol)}</th>
            <th style={head}>{T.state}</th>
          </tr>
        </thead>
        <tbody>{tableRows}</tbody>
      </table>
    ),
  };
  const pieces: FlowPiece[] = [
    {
      key: "title",
      node: (
        <div
          style={{
            display: "flex",
            justifyContent: "space-between",
            alignItems: "baseline",
            gap: "2mm",
            borderBottom: `0.3mm solid ${withAlpha(brand, "40")}`,
            paddingBottom: "1mm",
          }}
        >
          <span style={{ color: brand, fontWeight: 800, fontSize: `${body + 2}pt`, minWidth: 0, overflowWrap: "anywhere" }}>
            {itemName ? `${T.contractHeading} — ${itemName}` : T.contractHeading}
          </span>
          <span data-testid="rental-sheet-status" style={{ flexShrink: 0 }}>
            {RENTAL_STATUS_LABELS[contract.status] ?? ""}
          </span>
        </div>
      ),
    },
    {
      key: "parties",
      node: (
        <div style={{ display: "flex", gap: "2mm" }}>
          <InfoBox
            style={FILL_ROW}
            title={T.landlord}
            brandColor={brand}
            fontSize={body}
            items={[
              { label: T.name, value: company.companyName },
              { label: T.phone, value: fa(company.phone) },
              { label: T.address, value: company.address },
            ]}
          />
          <InfoBox
            style={FILL_ROW}
            title={T.tenant}
            brandColor={brand}
            fontSize={body}
            items={[
              { label: T.name, value: contract.renterName },
              { label: T.phone, value: fa(contract.renterPhone) },
              { label: T.item, value: itemName },
            ]}
          />
        </div>
      ),
    },
    {
      key: "rent",
      node: (
        <div style={{ display: "flex", gap: "2mm" }}>
          <InfoBox
            style={FILL_ROW}
            title={T.rentBox}
            brandColor={brand}
            fontSize={body}
            items={[
              { label: rentRateLabel(contract.unit), value: formatCurrency(contract.rentAmount, currency) },
              { label: T.duration, value: `${toPersianDigits(String(count))} ${noun}` },
              { label: T.total, value: formatCurrency(total, currency) },
              ...(options.showDeposit ? [{ label: T.deposit, value: formatCurrency(contract.deposit, currency) }] : []),
            ]}
          />
          <InfoBox
            style={FILL_ROW}
            title={T.datesBox}
            brandColor={brand}
            fontSize={body}
            items={[
              { label: T.from, value: fa(contract.startDate) },
              { label: T.to, value: fa(contract.endDate) },
              { label: T.returned, value: fa(contract.returnDate) },
              { label: T.receivedPeriods, value: T.of(receivedCount(rows), rows.length) },
            ]}
          />
        </div>
      ),
    },
    {
      key: "total",
      node: (
        <div
          data-testid="rental-sheet-total"
          style={{
            background: brand,
            color: "#FFFFFF",
            borderRadius: "1.5mm",
            padding: "1.5mm 3mm",
            display: "grid",
            gap: "0.5mm",
            fontSize: `${Math.max(body + 1, 10)}pt`,
          }}
        >
          <div style={{ display: "flex", justifyContent: "space-between", gap: "2mm", fontWeight: 700 }}>
            <span>{T.totalInWords}</span>
            <span style={{ minWidth: 0, overflowWrap: "anywhere" }}>{formatCurrency(total, currency)}</span>
          </div>
          {options.showWords && <div data-testid="rental-sheet-words">{`${numberToPersianWords(total)} ${symbol}`}</div>}
        </div>
      ),
    },
    ...(options.showSchedule
      ? [
          ...rows.map(
            (row): FlowPiece => ({
              key: `period-${row.dueDate}`,
              table: scheduleTable,
              node: (
                <tr data-testid="rental-schedule-row">
                  <td style={{ ...cell, textAlign: "center" }}>{toPersianDigits(String(row.index))}</td>
                  <td style={cell}>{fa(row.dueDate)}</td>
                  <td style={{ ...cell, textAlign: "left" }}>{bare(contract.rentAmount, currency)}</td>
                  <td
                    data-testid="rental-schedule-state"
                    style={{
                      ...cell,
                      ...(row.state === "received" ? { fontWeight: 700, color: brand } : {}),
                    }}
                  >
                    {STATE_TEXT[row.state]}
                    {row.showCollected ? ` (${bare(row.collected, currency)})` : ""}
                  </td>
                </tr>
              ),
            }),
          ),
          {
            key: "schedule-total",
            table: scheduleTable,
            node: (
              <tr data-testid="rental-schedule-total">
                <td colSpan={3} style={{ ...cell, fontWeight: 700 }}>
                  {T.contractTotal}
                </td>
                <td style={{ ...cell, fontWeight: 700, overflowWrap: "anywhere" }}>{formatCurrency(total, currency)}</td>
              </tr>
            ),
          },
        ]
      : []),
    ...(options.showTerms && contract.notes?.trim()
      ? [
          {
            key: "terms",
            node: (
              <div
                data-testid="rental-sheet-terms"
                style={{
                  border: `0.2mm solid ${withAlpha(brand, "55")}`,
                  borderRadius: "1.5mm",
                  padding: "1mm 2mm",
                  whiteSpace: "pre-line",
                  overflowWrap: "anywhere",
                  fontSize: `${Math.max(body - 1, 7)}pt`,
                }}
              >
                <span style={{ fontWeight: 700 }}>{T.terms}</span> {contract.notes}
              </div>
            ),
          },
        ]
      : []),
    ...(options.showSignature
      ? [
          {
            key: "signatures",
            node: (
              <SignatureBoxes
                brandColor={brand}
                fontSize={Math.max(body - 1, 7)}
                boxes={[{ label: T.landlordSign }, { label: T.tenantSign, name: contract.renterName || undefined }]}
              />
            ),
          },
        ]
      : []),
  ];
  const flowKey = JSON.stringify([options, contract, receipts, company, assets, today]);

  return (
    <FlowingPages
      pieces={pieces}
      flowKey={flowKey}
      page={(index, _count, pageBody) => (
        <SheetPage
          options={frameOptions(options)}
          company={company}
          assets={assets}
          meta={{ date: today, number: contract.number, footerText: null }}
          index={index}
          designs={LABEL_STYLES}
          paper={RENTAL_PAPER.sheet}
        >
          <div
            data-testid={index === 0 ? "rental-contract-sheet" : "rental-contract-sheet-more"}
            style={{ display: "grid", gap: "2.5mm", paddingTop: "1mm", fontSize: `${body}pt` }}
          >
            {pageBody}
          </div>
        </SheetPage>
      )}
    />
  );
}
