// Every problem of the form at once, in the order the warning lists them.
import { toPersianNumber } from "../../data/format";
import { lineQuantity } from "../lineItems/lineQuantity";
import type { InvoiceFormState } from "./invoiceForm";
import { PROBLEM_TEXTS } from "./texts";

function quantityMissing(value: unknown): boolean {
  return value === null || value === undefined || (typeof value === "string" && value.trim() === "");
}

export interface FormProblemRules {
  /** An instalment sale also needs a price on every line: its plan is built on the total. */
  requireUnitPrice?: boolean;
}

export function invoiceFormProblems(
  form: Pick<InvoiceFormState, "customer" | "issueDate" | "items">,
  rules: FormProblemRules = {},
): string[] {
  const problems: string[] = [];
  if (!form.customer?.name || form.customer.name.trim() === "") problems.push(PROBLEM_TEXTS.customer);
  if (!form.issueDate || form.issueDate.trim() === "") problems.push(PROBLEM_TEXTS.issueDate);
  if (!form.items || form.items.length === 0) {
    problems.push(PROBLEM_TEXTS.noLines);
    return problems;
  }
  form.items.forEach((line, index) => {
    const n = toPersianNumber(index + 1);
    if (!line.description || line.description.trim() === "") problems.push(PROBLEM_TEXTS.description(n));
    if (quantityMissing(line.quantity) || !(lineQuantity(line.quantity) > 0)) problems.push(PROBLEM_TEXTS.quantity(n));
    if (rules.requireUnitPrice && !(lineQuantity(line.unitPrice) > 0)) problems.push(PROBLEM_TEXTS.unitPrice(n));
  });
  return problems;
}
