// What a statement says differently for a customer and for a supplier: its title, the party,
// the document rows and the sign of a balance.
export interface StatementWording {
  /** The title on every printed page. */
  title: string;
  partyLine: (name: string) => string;
  documentRow: (number: string) => string;
  /** The detailed mode's number over the quantity and unit price columns. */
  detailNumber: (number: string) => string;
  paymentLabel: (number: string) => string;
  /** The row marker the pagination measures a document's header row by. */
  headerKind: string;
  /** 1 when a positive ledger balance is owed to the business (customers), -1 when it is owed
   * by it (suppliers). */
  sign: 1 | -1;
}

export const CUSTOMER_STATEMENT_WORDING: StatementWording = Object.freeze({
  title: "صورت‌حساب",
  partyLine: (name: string) => `مشتری: ${name || "---"}`,
  documentRow: (number: string) => `فاکتور فروش شماره ${number}`,
  detailNumber: (number: string) => `( فروش ${number})`,
  paymentLabel: (number: string) => `پرداختی (فاکتور ${number})`,
  headerKind: "invoice-row",
  sign: 1,
});

export const SUPPLIER_STATEMENT_WORDING: StatementWording = Object.freeze({
  title: "صورت‌حساب تامین‌کننده",
  partyLine: (name: string) => `تامین‌کننده: ${name || "---"}`,
  documentRow: (number: string) => `فاکتور خرید شماره ${number}`,
  detailNumber: (number: string) => `( فاکتور خرید ${number})`,
  paymentLabel: (number: string) => `پرداختی (فاکتور خرید ${number})`,
  headerKind: "purchase-row",
  sign: -1,
});
