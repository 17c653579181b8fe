// The expenses page announces each change of an expense or an expense payment, so that the
// shell's expense reminders are synced again at once instead of at their next hourly run.

export const EXPENSE_DATA_CHANGED_EVENT = "vorna-expense-data-changed";

export function notifyExpenseDataChanged(): void {
  if (typeof window === "undefined") return;
  window.dispatchEvent(new Event(EXPENSE_DATA_CHANGED_EVENT));
}

/** Calls `callback` on every announced change; answers the function that ends the subscription. */
export function subscribeExpenseDataChanged(callback: () => void): () => void {
  if (typeof window === "undefined") return () => {};
  const listener = () => callback();
  window.addEventListener(EXPENSE_DATA_CHANGED_EVENT, listener);
  return () => window.removeEventListener(EXPENSE_DATA_CHANGED_EVENT, listener);
}
