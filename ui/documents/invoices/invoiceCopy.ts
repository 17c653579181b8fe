// A new invoice made from an existing one: the same lines, customer and terms, a new date, no
// number of its own (it is numbered like any new invoice) and nothing paid. An instalment
// sale's schedule starts again: no instalment paid, no cheque on any of them.
import type { Invoice, InvoiceCalculations, InvoiceInput } from "../../data/invoices";

/** The fields an instalment keeps when its schedule starts again. */
function freshInstalment(instalment: unknown): unknown {
  if (typeof instalment !== "object" || instalment === null) return instalment;
  const {
    isCheque: _isCheque,
    isSubmitted: _isSubmitted,
    cheque: _cheque,
    chequeGroupId: _group,
    paidAmountBeforeCheque: _before,
    forgivenAmount: _forgiven,
    ...rest
  } = instalment as Record<string, unknown>;
  return { ...rest, paidAmount: 0, isPaid: false, paidDate: null, paymentId: null };
}

function freshSchedule(data: Invoice["installmentData"]): Invoice["installmentData"] {
  if (typeof data !== "object" || data === null) return data;
  const { forgivenAmount: _forgiven, ...rest } = data;
  const installments = Array.isArray(rest.installments) ? rest.installments.map(freshInstalment) : rest.installments;
  return { ...rest, installments };
}

export function invoiceCopyInput(source: Invoice, issueDate: string, todayIso: string): InvoiceInput {
  const {
    id: _id,
    invoiceNumber: _number,
    invoiceNumberOverride: _override,
    createdAt: _created,
    updatedAt: _updated,
    paymentData: _payments,
    status: _status,
    isClose: _closed,
    paidDate: _paidDate,
    withCheque: _withCheque,
    debt: _debt,
    ...rest
  } = source;
  const calculations: InvoiceCalculations = { ...source.calculations };
  const total = Number(calculations.total) || 0;
  calculations.actualPaid = 0;
  calculations.debt = total;
  const copy: InvoiceInput = {
    ...rest,
    // The listed customer carries its id: the new invoice belongs to the same party.
    customer: source.customer as InvoiceInput["customer"],
    calculations,
    date: todayIso,
    issueDate,
    paymentData: [],
    isPaid: false,
    withCheque: false,
  };
  if (source.isInstallment === true) copy.installmentData = freshSchedule(source.installmentData);
  return copy;
}
