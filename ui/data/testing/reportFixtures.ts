// Documents for the report tests, through the invoice and purchase data layers; catalogue items
// and customers as plain well-formed rows.
import { getDb } from "../db/sharedConnection";
import type { LineItem } from "../format";
import {
  addInvoice,
  calculateAmountAfterDiscount,
  calculateDiscount,
  calculateInvoiceAmounts,
  calculateLineTotal,
  calculateSubtotal,
  calculateTax,
  calculateTotal,
} from "../invoices";
import { addPurchase } from "../purchases";

export interface LineSeed {
  description: string;
  quantity: number;
  unitPrice: number;
  unit?: string;
  orgId?: string | null;
  discountType?: "fixed" | "percentage";
  discountValue?: number;
}

export function line(seed: LineSeed): LineItem {
  return {
    id: crypto.randomUUID(),
    description: seed.description,
    extraDescriptions: [],
    quantity: seed.quantity,
    unit: seed.unit ?? "عدد",
    unitPrice: seed.unitPrice,
    total: calculateLineTotal(seed.quantity, seed.unitPrice),
    discountType: seed.discountType ?? "fixed",
    discountValue: seed.discountValue ?? 0,
    orgId: seed.orgId ?? null,
  };
}

export interface SaleSeed {
  issueDate: string;
  lines: LineItem[];
  number?: string;
  currency?: string;
  customerId?: string;
  discount?: { type: "fixed" | "percentage"; value: number };
  taxRate?: number;
  /** Amount paid in cash at issue. */
  paid?: number;
  installment?: { totalInterest?: number; finalTotal: number };
}

let saleNumber = 0;

/** Issues a sale through the invoice data layer; answers its id. */
export async function addSale(seed: SaleSeed): Promise<string> {
  saleNumber += 1;
  const doc = {
    items: seed.lines,
    discountType: seed.discount?.type ?? "fixed",
    discountValue: seed.discount?.value ?? 0,
    taxRate: seed.taxRate ?? 0,
  };
  const calculations: Record<string, unknown> = { ...calculateInvoiceAmounts(doc) };
  const extra: Record<string, unknown> = {};
  if (seed.installment) {
    calculations.total = seed.installment.finalTotal;
    extra.isInstallment = true;
    extra.installmentData = { ...seed.installment, installments: [] };
  }
  const stored = await addInvoice({
    ...doc,
    ...extra,
    id: crypto.randomUUID(),
    invoiceNumber: seed.number ?? `T-${saleNumber}`,
    invoiceNumberOverride: seed.number ?? `T-${saleNumber}`,
    customer: seed.customerId ? { id: seed.customerId } : null,
    issueDate: seed.issueDate,
    currency: seed.currency ?? "IRT",
    date: "2024-01-01",
    calculations,
    paymentData: seed.paid ? [{ date: seed.issueDate, amount: seed.paid, description: "" }] : [],
  });
  return stored.id;
}

export interface PurchaseSeed {
  issueDate: string;
  lines: LineItem[];
  currency?: string;
  discount?: { type: "fixed" | "percentage"; value: number };
  taxRate?: number;
}

let purchaseNumber = 0;

/** Stores a purchase through the purchase data layer (no line discounts in its amounts, as
 * the purchase form computes them); answers its id. */
export async function addTestPurchase(seed: PurchaseSeed): Promise<string> {
  purchaseNumber += 1;
  const subtotal = calculateSubtotal(seed.lines);
  const discountAmount = calculateDiscount(subtotal, seed.discount?.type ?? "fixed", seed.discount?.value ?? 0);
  const amountAfterDiscount = calculateAmountAfterDiscount(subtotal, discountAmount);
  const taxAmount = calculateTax(amountAfterDiscount, seed.taxRate ?? 0);
  const total = calculateTotal(amountAfterDiscount, taxAmount);
  const stored = await addPurchase({
    id: crypto.randomUUID(),
    purchaseNumber: String(purchaseNumber),
    supplier: null,
    issueDate: seed.issueDate,
    currency: seed.currency ?? "IRT",
    date: "2024-01-01",
    dateType: "fa",
    items: seed.lines,
    discountType: seed.discount?.type ?? "fixed",
    discountValue: seed.discount?.value ?? 0,
    taxRate: seed.taxRate ?? 0,
    paymentData: [],
    calculations: { subtotal, discountAmount, amountAfterDiscount, taxAmount, total },
  });
  return stored.id;
}

export async function insertItem(item: { id: string; name: string; buyPrice?: number; unit?: string; price?: number }): Promise<void> {
  const db = await getDb();
  await db.execute(
    "INSERT INTO items (id, code, barcode, name, price, buyPrice, unit, quantity, totalSold, categoryId) VALUES (?, ?, NULL, ?, ?, ?, ?, 0, 0, NULL)",
    [item.id, `C-${item.id}`, item.name, item.price ?? 0, item.buyPrice ?? 0, item.unit ?? "عدد"],
  );
}

export async function insertCustomer(id: string, name: string): Promise<void> {
  const db = await getDb();
  await db.execute(
    "INSERT INTO customers (id, name, phone, secondPhone, localPhone, nationalCode, address, data) VALUES (?, ?, '', '', '', '', '', '{}')",
    [id, name],
  );
}
