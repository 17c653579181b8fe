// The party step of the document writes, inside their transaction: the document leaves it with
// the stored party's id, or the write fails, so a document is never stored without the party
// it names.
import type { Db } from "../db/connection";
import type { InvoiceInput } from "../invoices";
import { ensureCustomerWith } from "./ensureCustomer";
import { isRecord, text } from "./guard";

export async function withEnsuredCustomer(tx: Db, invoice: InvoiceInput): Promise<InvoiceInput> {
  const customer = invoice.customer;
  if (!isRecord(customer) || text(customer.name).trim() === "") return invoice;
  const ensured = await ensureCustomerWith(tx, customer);
  if (!ensured) throw new Error("the invoice's customer could not be saved; the invoice was not stored");
  return { ...invoice, customer: { ...customer, id: ensured.id } };
}
