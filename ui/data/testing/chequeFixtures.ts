// Small builders shared by the register, instalment, purchase and supplier tests: parties,
// sales with cheque payments, instalment sales and purchases, and plain reads of the tables.
import { addCustomer } from "../customers/customerWrites";
import { getDb } from "../db/sharedConnection";
import { calculateInvoiceAmounts } from "../invoices/arithmetic";
import { addInvoice } from "../invoices/issuing";
import { addPaymentToInvoice } from "../invoices/invoicePayments";
import { line as invoiceLine } from "./invoiceFixtures";
import type { PaymentCheque, PaymentRecord } from "../invoices/paymentRecords";
import type { LineItem } from "../format/lineItems";
import { addSupplier } from "../suppliers/supplierWrites";
import { readCheque, SELECT_CHEQUE } from "../cheques/chequeRecord";
import type { Cheque } from "../cheques/types";
import type { Installment, InstallmentData } from "../instalments/types";

/** The record a write answered; a refusal ({ error }) or a missing record fails the test. */
export function written<T>(answer: T): Exclude<T, { error: string } | null | undefined> {
  if (answer === null || answer === undefined || (typeof answer === "object" && "error" in answer)) {
    throw new Error(`the write was refused: ${JSON.stringify(answer)}`);
  }
  return answer as Exclude<T, { error: string } | null | undefined>;
}

let counter = 0;
const next = (): number => (counter += 1);

export async function newCustomer(name = "مشتری"): Promise<{ id: string; name: string }> {
  const n = next();
  const customer = await addCustomer({ id: crypto.randomUUID(), name: `${name} ${n}`, phone: `0913${String(n).padStart(7, "0")}` });
  return { id: customer.id, name: String(customer.name) };
}

export async function newSupplier(name = "تامین"): Promise<{ id: string; name: string }> {
  const n = next();
  const supplier = await addSupplier({ id: crypto.randomUUID(), name: `${name} ${n}`, phone: `0914${String(n).padStart(7, "0")}` });
  return { id: supplier.id, name: String(supplier.name) };
}

export const line = (quantity: number | string, unitPrice: number, orgId: string | null = null, description = "کالا"): LineItem =>
  invoiceLine(quantity, unitPrice, orgId, description);

export const chequeOf = (number: string, dueDate = "۱۴۰۳/۰۶/۰۱"): PaymentCheque => ({
  payerName: "پرداخت کننده",
  payeeName: "",
  bankName: "ملت",
  number,
  dueDate,
  image: "",
});

export const chequePayment = (amount: number, collected: boolean, number = "77", extra: Partial<PaymentRecord> = {}): PaymentRecord => ({
  date: "۱۴۰۳/۰۵/۰۳",
  amount,
  description: "",
  isCheque: true,
  isSubmitted: collected,
  cheque: chequeOf(number),
  ...extra,
});

export const cashPayment = (amount: number, extra: Partial<PaymentRecord> = {}): PaymentRecord => ({
  date: "۱۴۰۳/۰۵/۰۲",
  amount,
  description: "",
  ...extra,
});

/** A sale of one line of `total`, numbered by hand, its payments added after issue (as the
 * detail page adds them). */
export async function saleWith(customer: { id: string; name: string } | null, total: number, payments: PaymentRecord[], currency = "IRT") {
  const n = next();
  const doc = { items: [line(1, total)], discountType: "fixed", discountValue: 0, taxRate: 0 };
  const stored = await addInvoice({
    ...doc,
    id: crypto.randomUUID(),
    invoiceNumber: `S-${n}`,
    invoiceNumberOverride: `S-${n}`,
    customer,
    issueDate: "۱۴۰۳/۰۵/۰۱",
    currency,
    calculations: calculateInvoiceAmounts(doc),
    paymentData: [],
  });
  let paymentData = stored.paymentData ?? [];
  for (const payment of payments) paymentData = written(await addPaymentToInvoice(stored.id, payment)).paymentData;
  return { ...stored, paymentData };
}

/** An instalment sale of `count` instalments of `amount` each (no interest, no advance). */
export async function installmentSale(customer: { id: string; name: string } | null, count: number, amount: number, currency = "IRT") {
  const n = next();
  const total = count * amount;
  const doc = { items: [line(1, total)], discountType: "fixed", discountValue: 0, taxRate: 0 };
  const installments = Array.from({ length: count }, (_, k) => ({
    id: crypto.randomUUID(),
    number: k + 1,
    dueDate: `۱۴۰۳/۰${Math.min(k + 6, 9)}/۰۱`,
    amount,
    paidAmount: 0,
    isPaid: false,
    paidDate: null,
    paymentId: null,
  }));
  return addInvoice({
    ...doc,
    id: crypto.randomUUID(),
    invoiceNumber: `I-${n}`,
    invoiceNumberOverride: `I-${n}`,
    customer,
    issueDate: "۱۴۰۳/۰۵/۰۱",
    currency,
    isInstallment: true,
    dateType: "fa",
    calculations: { ...calculateInvoiceAmounts(doc) },
    installmentData: { cashPrice: total, finalTotal: total, totalInterest: 0, forgivenAmount: 0, installments },
    paymentData: [],
  });
}

export async function chequeRowsOf(where: { invoiceId?: string; purchaseId?: string }): Promise<Cheque[]> {
  const db = await getDb();
  const rows = where.invoiceId
    ? await db.select<Record<string, unknown>>(`${SELECT_CHEQUE} WHERE invoiceId = ? ORDER BY sourceKey`, [where.invoiceId])
    : await db.select<Record<string, unknown>>(`${SELECT_CHEQUE} WHERE purchaseId = ? OR appliedPurchaseId = ? ORDER BY sourceKey`, [
        where.purchaseId,
        where.purchaseId,
      ]);
  return rows.map(readCheque);
}

export async function customerLedgerOf(invoiceId: string) {
  const db = await getDb();
  return db.select<{ type: string; amount: number; paymentId: string | null; description: string; date: string }>(
    "SELECT type, amount, paymentId, description, date FROM customer_ledger WHERE reference_id = ? ORDER BY tdate, rowid",
    [invoiceId],
  );
}

export async function supplierLedgerOf(supplierId: string) {
  const db = await getDb();
  return db.select<{
    type: string;
    amount: number;
    paymentId: string | null;
    description: string;
    date: string;
    reference_id: string | null;
    currency: string;
  }>(
    "SELECT type, amount, paymentId, description, date, reference_id, currency FROM supplier_ledger WHERE supplierId = ? ORDER BY tdate, rowid",
    [supplierId],
  );
}

/** A stored document as the tests look into it. */
export interface StoredDoc {
  paymentData: PaymentRecord[];
  installmentData: InstallmentData & { installments: Installment[] };
  calculations: { total?: number; actualPaid?: number; debt?: number; [field: string]: unknown };
  items: LineItem[];
  withCheque?: boolean;
  paidDate?: string | null;
  isClose?: boolean;
  isPaidColumn: number;
  [field: string]: unknown;
}

export async function saleDocument(invoiceId: string): Promise<StoredDoc> {
  const db = await getDb();
  const [row] = await db.select<{ data: string; isPaid: number }>("SELECT data, isPaid FROM invoices WHERE id = ?", [invoiceId]);
  return { ...JSON.parse(row!.data), isPaidColumn: row!.isPaid };
}

export async function purchaseDocument(purchaseId: string): Promise<StoredDoc> {
  const db = await getDb();
  const [row] = await db.select<{ data: string; isPaid: number }>("SELECT data, isPaid FROM purchases WHERE id = ?", [purchaseId]);
  return { ...JSON.parse(row!.data), isPaidColumn: row!.isPaid };
}
