// Every problem of the purchase form at once, in the order the warning lists them.
import { toPersianNumber } from "../../data/format";
import { lineQuantity } from "../../documents/lineItems/lineQuantity";
import type { PurchaseFormState } from "./purchaseForm";
import { PURCHASE_PROBLEM_TEXTS as T } from "./texts";

const missing = (value: unknown): boolean => value === null || value === undefined || (typeof value === "string" && value.trim() === "");

const abovePositive = (value: unknown): boolean => !missing(value) && lineQuantity(value) > 0;

export function purchaseFormProblems(form: Pick<PurchaseFormState, "supplier" | "issueDate" | "items">): string[] {
  const problems: string[] = [];
  if (!form.supplier?.name || form.supplier.name.trim() === "") problems.push(T.supplier);
  if (!form.issueDate || form.issueDate.trim() === "") problems.push(T.issueDate);
  if (!form.items || form.items.length === 0) {
    problems.push(T.noLines);
    return problems;
  }
  form.items.forEach((line, index) => {
    const n = toPersianNumber(index + 1);
    if (!line.description || line.description.trim() === "") problems.push(T.description(n));
    if (!abovePositive(line.quantity)) problems.push(T.quantity(n));
    if (!abovePositive(line.unitPrice)) problems.push(T.unitPrice(n));
  });
  return problems;
}
