// The purchase on a thermal roll: one narrow column as long as its content.
import { formatCard, formatCurrency, formatIban, formatNumber, isolateCode, toPersianDigits, toPersianNumber } from "../../data/format";
import type { Purchase } from "../../data/purchases";
import { getVornaData } from "../../shell/layout/productIdentity";
import { paymentType, printedBank, printedPayments, printedSupplier, printStatus, receiptChequeLine } from "./printFigures";
import type { PrintBusiness } from "./PurchaseSheetPage";
import { PURCHASE_PRINT_TEXTS as T } from "./texts";

const amount = (value: unknown): number => Number(value) || 0;

export function PurchaseReceipt({ purchase, business, logo }: { purchase: Purchase; business: PrintBusiness; logo: string | null }) {
  const calc = purchase.calculations ?? {};
  const currency = purchase.currency ?? "IRT";
  const money = (value: unknown) => formatCurrency(amount(value), currency);
  const supplier = printedSupplier(purchase);
  const bank = printedBank(purchase);
  const payments = printedPayments(purchase.paymentData ?? []);
  const vorna = getVornaData();
  return (
    <div className="purchase-receipt" data-testid="purchase-receipt">
      <div className="purchase-receipt-centre">
        {logo && <img src={logo} alt="" width={56} height={56} />}
        {business.companyName && <strong>{business.companyName}</strong>}
        {business.phone && (
          <div>
            {T.receiptPhone}
            {toPersianDigits(business.phone)}
          </div>
        )}
        {business.address && <div>{toPersianDigits(business.address)}</div>}
        <strong>{T.title}</strong>
      </div>
      <div>
        {T.receiptNumber}
        {isolateCode(toPersianDigits(String(purchase.purchaseNumber ?? "-")))}
      </div>
      <div>
        {T.receiptDate}
        {toPersianDigits(purchase.issueDate ?? "-")}
      </div>
      {purchase.dueDate && (
        <div>
          {T.receiptDue}
          {toPersianDigits(purchase.dueDate)}
        </div>
      )}
      <div>
        {T.receiptStatus}
        {printStatus(purchase)}
      </div>
      <hr />
      <div>{T.receiptSupplier}</div>
      {supplier.name && <div>{supplier.name}</div>}
      {supplier.phone && (
        <div>
          {T.receiptPhone}
          {toPersianDigits(supplier.phone)}
        </div>
      )}
      {supplier.nationalCode && (
        <div>
          {T.receiptNationalCode}
          {toPersianDigits(supplier.nationalCode)}
        </div>
      )}
      {supplier.address && <div>{toPersianDigits(supplier.address)}</div>}
      {bank && (
        <>
          <div>{T.bankTitle}</div>
          {bank.bankName && <div>{T.bank(bank.bankName)}</div>}
          {bank.card && <bdi dir="ltr">{toPersianDigits(formatCard(bank.card, "-"))}</bdi>}
          {bank.iban && <bdi dir="ltr">{toPersianDigits(formatIban(bank.iban))}</bdi>}
          {bank.account && <bdi dir="ltr">{toPersianDigits(bank.account)}</bdi>}
        </>
      )}
      <hr />
      {(purchase.items ?? []).map((line, i) => (
        <div key={line.id ?? i} className="purchase-receipt-line">
          <div>
            {toPersianNumber(i + 1)}. {toPersianDigits(line.description ?? "")}
          </div>
          <div className="purchase-receipt-row">
            <span>
              {formatNumber(line.quantity ?? "")} {line.unit || T.defaultUnit} × {money(line.unitPrice)}
            </span>
            <span>{money(line.total)}</span>
          </div>
        </div>
      ))}
      <hr />
      <div className="purchase-receipt-row">
        <span>{T.subtotal}</span>
        <span>{money(calc.subtotal)}</span>
      </div>
      {amount(calc.discountAmount) > 0 && (
        <div className="purchase-receipt-row">
          <span>{T.receiptDiscount}</span>
          <span>{money(calc.discountAmount)}</span>
        </div>
      )}
      {amount(calc.taxAmount) > 0 && (
        <div className="purchase-receipt-row">
          <span>{T.receiptTax}</span>
          <span>{money(calc.taxAmount)}</span>
        </div>
      )}
      <div className="purchase-receipt-row">
        <strong>{T.total}</strong>
        <strong>{money(calc.total)}</strong>
      </div>
      <div className="purchase-receipt-row">
        <span>{T.paid}</span>
        <span>{money(calc.actualPaid)}</span>
      </div>
      <div className="purchase-receipt-row">
        <span>{T.remaining}</span>
        <span>{money(calc.debt)}</span>
      </div>
      {payments.length > 0 && (
        <>
          <hr />
          <div>{T.receiptPayments}</div>
          {payments.map((payment, i) => (
            <div key={payment.id ?? i} className="purchase-receipt-line">
              <div className="purchase-receipt-row">
                <span>
                  {toPersianNumber(i + 1)}. {paymentType(payment)}
                </span>
                <span>{money(payment.amount)}</span>
              </div>
              <div>
                {toPersianDigits(payment.date ?? "")} {toPersianDigits(payment.description ?? "")}
              </div>
              {receiptChequeLine(payment) && <div>{toPersianDigits(receiptChequeLine(payment))}</div>}
            </div>
          ))}
        </>
      )}
      {purchase.notes && purchase.notes.trim() !== "" && (
        <>
          <hr />
          <div>{T.receiptNotes}</div>
          <div>{toPersianDigits(purchase.notes)}</div>
        </>
      )}
      <div className="purchase-receipt-row purchase-receipt-signatures">
        <span>{T.sellerSignature}</span>
        <span>{T.buyerSignature}</span>
      </div>
      <div className="purchase-receipt-centre purchase-print-program">{T.programLine(vorna.name, vorna.website)}</div>
    </div>
  );
}
