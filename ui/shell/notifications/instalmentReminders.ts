// Reminders of instalments: per sale, its most overdue instalment (with how many more are
// overdue) and its nearest one due within five days.
import { jalaliDayNumber } from "../../data/expenses";
import { formatCurrency, toPersianDigits } from "../../data/format";
import { getUnpaidInstallments, type UnpaidInstallment } from "../../data/instalments";
import { clearNotificationsByType } from "../../data/notifications";
import { replaceNotificationsOfType, type ReminderRecord } from "./replaceByType";

const LOOK_AHEAD_DAYS = 5;
/** The type an earlier form of the instalment notice was stored under. */
const LEGACY_TYPE = "unpaid";

interface Due {
  instalment: UnpaidInstallment;
  dueDate: string;
  amount: number;
  daysLeft: number;
}

const fa = (value: string | number) => toPersianDigits(String(value));

function subject(due: Due): string {
  const i = due.instalment;
  return `قسط ${fa(i.number)} از فاکتور ${fa(i.invoiceNumber)} برای ${i.customerName} به مبلغ ${formatCurrency(due.amount, i.currency || "IRT")}`;
}

function dueLabel(i: UnpaidInstallment): string {
  if (!i.chequeDueDate) return "سررسید";
  return i.chequeNumber ? `سررسید چک ${fa(i.chequeNumber)}` : "سررسید چک";
}

function reminderOf(due: Due, overdueCount: number): ReminderRecord & { daysLeft: number } {
  const i = due.instalment;
  const base = {
    id: `installment-due-${i.invoiceId}-${i.id}`,
    type: "installment",
    icon: "installment",
    href: `/dashboard/invoices/preview?id=${encodeURIComponent(i.invoiceId)}`,
    daysLeft: due.daysLeft,
  };
  const date = fa(due.dueDate);
  if (due.daysLeft < 0) {
    const others = overdueCount - 1;
    const note = others > 0 ? ` و ${fa(others)} قسط معوق دیگر از همین فاکتور` : "";
    return {
      ...base,
      tone: "warning",
      title: "قسط معوق",
      description: `${subject(due)}. ${dueLabel(i)}: ${date}، ${fa(-due.daysLeft)} روز تأخیر${note}.`,
    };
  }
  if (due.daysLeft === 0) {
    return { ...base, tone: "warning", title: "سررسید قسط امروز است", description: `${subject(due)}. ${dueLabel(i)} امروز است (${date}).` };
  }
  return {
    ...base,
    tone: "success",
    title: `قسط تا ${fa(due.daysLeft)} روز دیگر`,
    description: `${subject(due)}. ${dueLabel(i)}: ${date}، ${fa(due.daysLeft)} روز دیگر.`,
  };
}

/** The instalment reminders of `today`, sorted by days left. */
export function collectInstallmentReminders(unpaid: readonly UnpaidInstallment[], today: string): ReminderRecord[] {
  const now = jalaliDayNumber(today);
  if (now === null) return [];
  const dues: Due[] = [];
  for (const instalment of unpaid) {
    const dueDate = instalment.chequeDueDate || instalment.dueDate;
    const day = jalaliDayNumber(dueDate);
    const amount = Number(instalment.remaining ?? instalment.amount) || 0;
    if (day === null || amount <= 0) continue;
    dues.push({ instalment, dueDate, amount, daysLeft: day - now });
  }
  const kept = dues.sort((a, b) => a.daysLeft - b.daysLeft).filter((d) => d.daysLeft <= LOOK_AHEAD_DAYS);
  const byInvoice = new Map<string, { overdue: Due[]; upcoming: Due[] }>();
  for (const due of kept) {
    const key = due.instalment.invoiceId;
    let group = byInvoice.get(key);
    if (!group) {
      group = { overdue: [], upcoming: [] };
      byInvoice.set(key, group);
    }
    (due.daysLeft < 0 ? group.overdue : group.upcoming).push(due);
  }
  const reminders: (ReminderRecord & { daysLeft: number })[] = [];
  for (const group of byInvoice.values()) {
    if (group.overdue[0]) reminders.push(reminderOf(group.overdue[0], group.overdue.length));
    if (group.upcoming[0]) reminders.push(reminderOf(group.upcoming[0], 0));
  }
  return reminders.sort((a, b) => a.daysLeft - b.daysLeft).map(({ daysLeft: _daysLeft, ...record }) => record);
}

/** One run; `today` is the shop's business date. A failed read throws and stores nothing. */
export async function runInstallmentReminders(today: string): Promise<number> {
  clearNotificationsByType(LEGACY_TYPE);
  const unpaid = await getUnpaidInstallments();
  const reminders = collectInstallmentReminders(unpaid, today);
  replaceNotificationsOfType("installment", reminders);
  return reminders.length;
}
