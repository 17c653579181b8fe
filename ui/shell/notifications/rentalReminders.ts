// Reminders of rentals: per contract, its earliest overdue period and its nearest period due
// within four days, and its return date when it is four days away or past. The run first
// closes the finished contracts by themselves.
import { jalaliDayNumber } from "../../data/expenses";
import { formatCurrency, toPersianDigits } from "../../data/format";
import {
  decorateRentals,
  getRentalItems,
  getRentalPayments,
  getRentals,
  isDepositOwing,
  receiptsByRental,
  rentalAutoClosePlan,
  rentalPeriods,
  rentalUnitNoun,
  unpaidPeriodShare,
  type RentalContract,
  type RentalItem,
  type RentalReceipt,
} from "../../data/rentals";
import { replaceNotificationsOfType, type ReminderRecord } from "./replaceByType";

const LOOK_AHEAD_DAYS = 4;
const HREF = "/dashboard/rentals?tab=rentals";
const fa = (value: string | number) => toPersianDigits(String(value));

type Dated = ReminderRecord & { daysLeft: number };

const record = (id: string, daysLeft: number, fields: Pick<ReminderRecord, "tone" | "title" | "description">): Dated => ({
  id,
  type: "rental",
  icon: "rental",
  href: HREF,
  daysLeft,
  ...fields,
});

/** The rental reminders of `today` from the contracts, the active items and the receipts. */
export function collectRentalReminders(
  contracts: readonly RentalContract[],
  items: readonly RentalItem[],
  receipts: readonly RentalReceipt[],
  today: string,
): ReminderRecord[] {
  const now = jalaliDayNumber(today);
  const kept = contracts.filter((c) => c.status !== "cancelled");
  if (now === null || kept.length === 0) return [];
  const byRental = receiptsByRental(receipts);
  const reminders: Dated[] = [];
  for (const contract of decorateRentals(kept, items)) {
    const own = byRental.get(String(contract.id)) ?? [];
    const itemPart = contract.itemName ? ` ${contract.itemName}` : "";
    const renterPart = contract.renterName ? ` برای ${contract.renterName}` : "";
    const text = `قرارداد اجاره${itemPart}${renterPart}`;
    const currency = contract.currency || "IRT";
    const noun = rentalUnitNoun(contract.unit === "day" ? "day" : "month");

    const open = rentalPeriods(
      contract,
      own.map((r) => r.dueDate),
      today,
    ).filter((p) => !p.isReceived);
    const share = unpaidPeriodShare(contract, own, open.length);
    // A period with nothing left to pay on it is no reminder.
    if (share > 0) {
      const dated = open
        .map((p) => ({ period: p, daysLeft: (jalaliDayNumber(p.dueDate) ?? now) - now }))
        .filter((p) => p.daysLeft <= LOOK_AHEAD_DAYS);
      const overdue = dated.filter((p) => p.daysLeft < 0);
      const coming = dated.filter((p) => p.daysLeft >= 0).sort((a, b) => a.daysLeft - b.daysLeft);
      const amount = formatCurrency(share, currency);
      const id = (dueDate: string) => `rental-due-${contract.id}-${dueDate}`;
      const periodText = (dueDate: string) => `${fa(dueDate)} (${noun})`;
      const first = overdue.sort((a, b) => a.daysLeft - b.daysLeft)[0];
      if (first) {
        reminders.push(
          record(id(first.period.dueDate), first.daysLeft, {
            tone: "warning",
            title: "اجاره معوق",
            description: `${text} — دورهٔ ${periodText(first.period.dueDate)} پرداخته نشده است (${fa(-first.daysLeft)} روز گذشته). مبلغ: ${amount}.`,
          }),
        );
      }
      const next = coming[0];
      if (next) {
        const period = periodText(next.period.dueDate);
        reminders.push(
          next.daysLeft === 0
            ? record(id(next.period.dueDate), 0, {
                tone: "warning",
                title: "سررسید اجاره امروز است",
                description: `${text} — دورهٔ ${period} امروز سررسید دارد. مبلغ: ${amount}.`,
              })
            : record(id(next.period.dueDate), next.daysLeft, {
                tone: "success",
                title: `اجاره تا ${fa(next.daysLeft)} روز دیگر`,
                description: `${text} — دورهٔ ${period} تا ${fa(next.daysLeft)} روز دیگر سررسید دارد. مبلغ: ${amount}.`,
              }),
        );
      }
    }

    const end = jalaliDayNumber(contract.endDate);
    if (contract.status === "active" && end !== null && end - now <= LOOK_AHEAD_DAYS) {
      const daysLeft = end - now;
      const endDate = fa(contract.endDate);
      const id = `rental-end-${contract.id}`;
      if (daysLeft < 0) {
        const depositNote = isDepositOwing(contract)
          ? ` ${formatCurrency(contract.deposit, currency)} بیعانه هم هنوز پس داده نشده است.`
          : "";
        reminders.push(
          record(id, daysLeft, {
            tone: "warning",
            title: "قرارداد اجاره گذشته است",
            description: `${text} — مهلت بازگشت در ${endDate} تمام شده و ${fa(-daysLeft)} روز از آن گذشته است.${depositNote}`,
          }),
        );
      } else if (daysLeft === 0) {
        reminders.push(
          record(id, 0, {
            tone: "warning",
            title: "قلم اجاره امروز بازگردانده می‌شود",
            description: `${text} — پایان قرارداد امروز است (${endDate}).`,
          }),
        );
      } else {
        reminders.push(
          record(id, daysLeft, {
            tone: "success",
            title: `بازگشت قلم تا ${fa(daysLeft)} روز دیگر`,
            description: `${text} — قرارداد در ${endDate} تمام می‌شود (${fa(daysLeft)} روز دیگر).`,
          }),
        );
      }
    }
  }
  return reminders.sort((a, b) => a.daysLeft - b.daysLeft).map(({ daysLeft: _daysLeft, ...rest }) => rest);
}

export interface RentalCloser {
  /** Sets a contract's status; answers null when it failed (the failure is logged). */
  setRentalStatus(id: string, status: string, returnDate?: string): Promise<unknown>;
}

/** One run: reads directly (a failed read throws and keeps the stored list), closes the
 * finished contracts one after the other, then rebuilds the rental notifications from what
 * it read. */
export async function runRentalReminders(today: string, closer: RentalCloser): Promise<number> {
  const [contracts, items, receipts] = await Promise.all([getRentals(), getRentalItems(""), getRentalPayments()]);
  for (const closing of rentalAutoClosePlan(contracts, receipts, today)) {
    await closer.setRentalStatus(closing.id, "ended", closing.returnDate);
  }
  const reminders = collectRentalReminders(contracts, items, receipts, today);
  replaceNotificationsOfType("rental", reminders);
  return reminders.length;
}
