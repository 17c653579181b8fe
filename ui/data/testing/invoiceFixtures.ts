// Small builders shared by the invoice tests: customers, catalogue items, lines and invoices.
import { addCustomer } from "../customers";
import { addItem } from "../catalogue";
import { getDb } from "../db/sharedConnection";
import type { LineItem } from "../format";
import { calculateInvoiceAmounts } from "../invoices/arithmetic";
import type { PaymentRecord } from "../invoices/paymentRecords";
import type { InvoiceInput } from "../invoices/types";

let counter = 0;

export async function newCustomer(name = "مشتری"): Promise<{ id: string; name: string }> {
  counter += 1;
  const customer = await addCustomer({
    id: crypto.randomUUID(),
    name: `${name} ${counter}`,
    phone: `0912${String(counter).padStart(7, "0")}`,
  });
  return { id: customer.id, name: String(customer.name) };
}

export async function newItem(quantity: number, name = "کالا"): Promise<string> {
  counter += 1;
  const result = await addItem({ name: `${name} ${counter}`, price: 1000, quantity });
  if (result.status !== "created") throw new Error("item not created");
  return result.item.id;
}

/** A plain line of the document tests (quantities may be typed text, as on the form). */
export function line(quantity: number | string, unitPrice: number, orgId: string | null = null, description = "خط"): LineItem {
  return {
    id: crypto.randomUUID(),
    description,
    extraDescriptions: [],
    quantity: quantity as number,
    unit: "عدد",
    unitPrice,
    total: 0,
    discountType: "fixed",
    discountValue: 0,
    orgId,
  };
}

/** An invoice of the given lines with its calculations and date, numbered by hand (so that it
 * takes no part in the automatic sequence) unless a number is given. */
export function invoiceOf(
  lines: LineItem[],
  options: { customer?: { id: string; name: string } | null; payments?: PaymentRecord[]; currency?: string; number?: string } = {},
): InvoiceInput {
  counter += 1;
  const doc = { items: lines, discountType: "fixed", discountValue: 0, taxRate: 0 };
  const byHand = `T-${counter}`;
  return {
    ...doc,
    ...(options.number === undefined ? { invoiceNumberOverride: byHand } : {}),
    id: crypto.randomUUID(),
    invoiceNumber: options.number ?? byHand,
    customer: options.customer ?? null,
    issueDate: "۱۴۰۳/۰۵/۰۱",
    currency: options.currency ?? "IRT",
    calculations: calculateInvoiceAmounts(doc),
    paymentData: options.payments ?? [],
  };
}

export async function ledgerOf(invoiceId: string) {
  const db = await getDb();
  return db.select<{
    customerId: string;
    type: string;
    amount: number;
    currency: string;
    paymentId: string | null;
    description: string;
    tdate: string;
  }>(
    "SELECT customerId, type, amount, currency, paymentId, description, tdate FROM customer_ledger WHERE reference_id = ? ORDER BY tdate, rowid",
    [invoiceId],
  );
}

export async function stockOf(itemId: string): Promise<{ quantity: number; totalSold: number }> {
  const db = await getDb();
  const [row] = await db.select<{ quantity: number; totalSold: number }>("SELECT quantity, totalSold FROM items WHERE id = ?", [itemId]);
  return { quantity: Number(row?.quantity ?? 0), totalSold: Number(row?.totalSold ?? 0) };
}

export const cash = (amount: number, extra: Partial<PaymentRecord> = {}): PaymentRecord => ({
  date: "۱۴۰۳/۰۵/۰۲",
  amount,
  description: "",
  ...extra,
});

export const chequePayment = (amount: number, collected: boolean): PaymentRecord => ({
  date: "۱۴۰۳/۰۵/۰۳",
  amount,
  description: "",
  isCheque: true,
  isSubmitted: collected,
  cheque: { payerName: "", payeeName: "", bankName: "ملت", number: "77", dueDate: "۱۴۰۳/۰۶/۰۱", image: "" },
});
