// New sales invoices for the benchmarks: ten catalogue lines each, picked by a seeded random
// source, with one cash payment, numbered by hand so no numbering read is measured.
import { calculateInvoiceAmounts } from "../ui/data/invoices/arithmetic";
import type { InvoiceInput } from "../ui/data/invoices/types";
import { Random } from "./random";

export interface InvoiceMakerOptions {
  seed: number;
  numberPrefix: string;
  issueDate: string;
  paid: number;
  /** Extra fields every invoice carries. */
  extra?: Partial<InvoiceInput>;
}

export function invoiceMaker(
  customers: readonly { id: string; name: string }[],
  items: readonly { id: string; name: string; price: number; unit: string }[],
  { seed, numberPrefix, issueDate, paid, extra = {} }: InvoiceMakerOptions,
): () => InvoiceInput {
  const random = new Random(seed);
  let made = 0;
  return () => {
    made += 1;
    const lines = Array.from({ length: 10 }, () => {
      const item = random.pick(items);
      return {
        id: crypto.randomUUID(),
        description: item.name,
        extraDescriptions: [],
        quantity: random.int(1, 3),
        unit: item.unit,
        unitPrice: item.price,
        total: 0,
        discountType: "fixed" as const,
        discountValue: 0,
        orgId: item.id,
      };
    });
    const doc = { items: lines, discountType: "fixed", discountValue: 0, taxRate: 9 };
    const customer = random.pick(customers);
    return {
      ...doc,
      id: crypto.randomUUID(),
      invoiceNumber: `${numberPrefix}-${made}`,
      invoiceNumberOverride: `${numberPrefix}-${made}`,
      customer: { id: customer.id, name: customer.name },
      issueDate,
      currency: "IRT",
      ...extra,
      calculations: calculateInvoiceAmounts(doc),
      paymentData: [{ date: issueDate, amount: paid, description: "" }],
    };
  };
}
