// A rent receipt on an A5 page (a long note continues on the next): the amount in figures and words, the period it pays, the
// contract's terms and what the contract still owes after it.
import { formatCurrency, formatCurrencySymbol } from "../../data/format/currency";
import { toPersianDigits } from "../../data/format/digits";
import { numberToPersianWords } from "../../data/format/numberWords";
import {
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
import { numberInText } from "../texts";
import { SignatureBoxes } from "./SignatureBoxes";

const FILL_ROW = { flex: 1 } as const;
import { fa, frameOptions } from "./sheetFrame";
import { collectedUpTo, receiptAmount, receiptCurrency } from "./sheetRules";
import { SHEET_TEXTS as T } from "./texts";

export interface RentalReceiptSheetProps {
  options: RentalPrintOptions;
  contract: RentalContractWithItem;
  receipts: readonly RentalReceipt[];
  receipt: RentalReceipt;
  company: SheetCompany;
  assets: SheetAssets;
  today: string;
}

export function RentalReceiptSheet({ options, contract, receipts, receipt, company, assets, today }: RentalReceiptSheetProps) {
  const body = options.fontSize + 0.5;
  const brand = options.brandColor;
  const currency = receiptCurrency(receipt, contract);
  const contractCurrency = contract.currency || "IRT";
  const amount = receiptAmount(receipt);
  const total = rentalTotalRent(contract);
  const { collected, remaining } = collectedUpTo(contract, receipts, receipt, total);
  const itemName = contract.item?.name ?? "";
  const line = (label: string, value: string, testId: string, strong = false) => (
    <div
      data-testid={testId}
      style={{
        display: "flex",
        justifyContent: "space-between",
        padding: "0.8mm 2mm",
        borderRadius: "1mm",
        ...(strong ? { background: withAlpha(brand, "18"), color: brand, fontWeight: 700 } : {}),
      }}
    >
      <span>{label}</span>
      <span>{value}</span>
    </div>
  );

  const pieces: FlowPiece[] = [
    {
      key: "title",
      node: (
        <div style={{ display: "flex", justifyContent: "space-between", alignItems: "baseline" }}>
          <span style={{ color: brand, fontWeight: 800, fontSize: `${body + 2}pt` }}>{T.receiptHeading}</span>
          <span>{T.paidOn(receipt.paymentDate)}</span>
        </div>
      ),
    },
    {
      key: "amount",
      node: (
        <div
          data-testid="rental-receipt-amount"
          style={{
            background: brand,
            color: "#FFFFFF",
            borderRadius: "1.5mm",
            padding: "2mm 3mm",
            display: "grid",
            gap: "0.5mm",
            fontSize: `${Math.max(options.fontSize + 2, 11)}pt`,
          }}
        >
          <div style={{ display: "flex", justifyContent: "space-between", fontWeight: 700 }}>
            <span>{T.amountReceived}</span>
            <span>{formatCurrency(amount, currency)}</span>
          </div>
          {options.showWords && (
            <div data-testid="rental-sheet-words">{`${numberToPersianWords(amount)} ${formatCurrencySymbol(currency)}`}</div>
          )}
        </div>
      ),
    },
    {
      key: "boxes",
      node: (
        <div style={{ display: "flex", gap: "2mm" }}>
          <InfoBox
            style={FILL_ROW}
            title={T.receiptBox}
            brandColor={brand}
            fontSize={body}
            items={[
              { label: T.forPeriod, value: fa(receipt.dueDate) },
              { label: T.method, value: receipt.method },
              { label: T.paymentDate, value: fa(receipt.paymentDate) },
            ]}
          />
          {options.showContractBox && (
            <InfoBox
              style={FILL_ROW}
              title={T.contractBox}
              brandColor={brand}
              fontSize={body}
              items={[
                { label: T.contractNumber, value: contract.number ? numberInText(contract.number) : "" },
                { label: T.item, value: itemName },
                { label: T.tenant, value: contract.renterName },
              ]}
            />
          )}
        </div>
      ),
    },
    ...(options.showContractBox
      ? [
          {
            key: "terms",
            node: (
              <InfoBox
                style={FILL_ROW}
                title={T.termsBox}
                brandColor={brand}
                fontSize={body}
                items={[
                  { label: T.from, value: fa(contract.startDate) },
                  { label: T.to, value: fa(contract.endDate) },
                  { label: T.period, value: `${toPersianDigits(String(rentalPeriodCount(contract)))} ${rentalUnitNoun(contract.unit)}` },
                  { label: rentRateLabel(contract.unit), value: formatCurrency(contract.rentAmount, contractCurrency) },
                ]}
              />
            ),
          },
        ]
      : []),
    ...(options.showRemaining
      ? [
          {
            key: "remaining",
            node: (
              <div style={{ display: "grid", gap: "0.5mm", border: `0.2mm solid ${withAlpha(brand, "55")}`, borderRadius: "1.5mm" }}>
                {line(T.contractTotal, formatCurrency(total, contractCurrency), "rental-receipt-total")}
                {line(T.collectedSoFar, formatCurrency(collected, contractCurrency), "rental-receipt-collected")}
                {line(T.remainingAfter, formatCurrency(remaining, contractCurrency), "rental-receipt-remaining", true)}
              </div>
            ),
          },
        ]
      : []),
    ...(receipt.note?.trim()
      ? [
          {
            key: "note",
            node: (
              <div data-testid="rental-receipt-note" style={{ whiteSpace: "pre-line", overflowWrap: "anywhere" }}>
                <span style={{ fontWeight: 700 }}>{T.note}</span> {receipt.note}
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
                boxes={[{ label: T.landlordReceived }, { label: T.tenantSign, name: contract.renterName || undefined }]}
              />
            ),
          },
        ]
      : []),
  ];

  const flowKey = JSON.stringify([options, contract, receipts, receipt, company, assets, today]);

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
            data-testid={index === 0 ? "rental-receipt-sheet" : "rental-receipt-sheet-more"}
            style={{ display: "grid", gap: "3mm", paddingTop: "2mm", paddingBottom: "3mm", fontSize: `${body}pt` }}
          >
            {pageBody}
          </div>
        </SheetPage>
      )}
    />
  );
}
