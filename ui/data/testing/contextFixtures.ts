// Small documents for the data-context tests: a sales invoice or a purchase of plain lines,
// with its amounts, as the forms hand them to the data context.
import { addItem } from "../catalogue";
import type { LineItem } from "../format";
import { calculateInvoiceAmounts, type InvoiceInput, type PaymentRecord } from "../invoices";
import type { PurchaseInput } from "../purchases";
import { line } from "./invoiceFixtures";

let counter = 0;
export const unique = (label: string): string => `${label} ${++counter}`;

export { line };

function amountsOf(lines: LineItem[]) {
  const doc = { items: lines, discountType: "fixed", discountValue: 0, taxRate: 0 };
  return { ...doc, calculations: calculateInvoiceAmounts(doc) };
}

export interface DocumentParty {
  id?: string;
  name: string;
  phone?: string;
  address?: string;
  nationalCode?: string;
  [field: string]: unknown;
}

/** A new invoice as the form gives it: no id and no number unless typed by hand. */
export function invoiceFor(
  customer: DocumentParty | null,
  options: { lines?: LineItem[]; manual?: string; payments?: PaymentRecord[] } = {},
): InvoiceInput {
  return {
    ...amountsOf(options.lines ?? [line(1, 1000)]),
    customer,
    issueDate: "۱۴۰۳/۰۵/۰۱",
    currency: "IRT",
    paymentData: options.payments ?? [],
    ...(options.manual ? { invoiceNumberOverride: options.manual } : {}),
  };
}

export function purchaseFor(
  supplier: DocumentParty | null,
  options: { lines?: LineItem[]; payments?: PaymentRecord[] } = {},
): PurchaseInput {
  return {
    ...amountsOf(options.lines ?? [line(1, 500)]),
    supplier,
    issueDate: "۱۴۰۳/۰۵/۰۱",
    currency: "IRT",
    paymentData: options.payments ?? [],
  };
}

export const cash = (amount: number): PaymentRecord => ({ date: "۱۴۰۳/۰۵/۰۲", amount, description: "" });

export async function newItem(quantity: number): Promise<string> {
  const answer = await addItem({ name: unique("کالا"), price: 1000, quantity });
  if (answer.status !== "created") throw new Error("item not created");
  return answer.item.id;
}
