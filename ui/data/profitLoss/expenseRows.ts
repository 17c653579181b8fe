// Expenses of the report by category and by (category, title).
import { trimmedText } from "./lineAmounts";
import { rnd } from "./rounding";
import type { ExpenseCategoryRow, ExpenseTitleRow } from "./types";

export const NO_CATEGORY = "بدون دسته";

const byAmount = <T extends { amount: number }>(rows: T[]): T[] => rows.sort((a, b) => b.amount - a.amount);

export class ExpenseRows {
  private readonly categories = new Map<string, ExpenseCategoryRow>();
  private readonly titles = new Map<string, ExpenseTitleRow>();

  add(category: unknown, title: unknown, amount: number): void {
    const cat = trimmedText(category) || NO_CATEGORY;
    const name = trimmedText(title) || cat;
    const catRow = this.categories.get(cat);
    if (catRow) catRow.amount += amount;
    else this.categories.set(cat, { category: cat, amount });
    const key = JSON.stringify([cat, name]);
    const titleRow = this.titles.get(key);
    if (titleRow) {
      titleRow.amount += amount;
      titleRow.count += 1;
    } else {
      this.titles.set(key, { title: name, category: cat, amount, count: 1 });
    }
  }

  /** Largest amount first; ties keep the order in which they were first met. */
  byCategory(): ExpenseCategoryRow[] {
    return byAmount([...this.categories.values()]).map((r) => ({ category: r.category, amount: rnd(r.amount) }));
  }

  byTitle(): ExpenseTitleRow[] {
    return byAmount([...this.titles.values()]).map((r) => ({
      title: r.title,
      category: r.category,
      amount: rnd(r.amount),
      count: r.count,
    }));
  }
}
