// The expense, instalment and rental reminder syncers of the dashboard frame. They wait for the
// settings, then run on their timers until the frame unmounts.
import { useEffect, useRef } from "react";
import { DATA_UPDATED_EVENT, useLocale, useRentals, useSettings } from "../../data/context";
import { getTodayJalali } from "../../data/expenses";
import { getTodayDate } from "../../data/format";
import { EXPENSE_DATA_CHANGED_EVENT } from "../../data/notifications";
import { runExpenseReminders } from "./expenseReminders";
import { runInstallmentReminders } from "./instalmentReminders";
import { runRentalReminders } from "./rentalReminders";
import { FIRST_RUN_MS, HOURLY_MS, QUIET_WAIT_MS, startReminderWorker } from "./reminderWorker";

export function useReminderWorkers(): void {
  const { isLoading } = useSettings();
  const { userLocale } = useLocale();
  const rentals = useRentals();
  // The calendar may change while the workers run; each run reads the current one.
  const locale = useRef(userLocale);
  locale.current = userLocale;

  useEffect(() => {
    if (isLoading) return;
    const stops = [
      startReminderWorker(() => runExpenseReminders(getTodayJalali()), "Expense reminder sync failed:", {
        firstDelayMs: FIRST_RUN_MS,
        repeatMs: HOURLY_MS,
        events: ["focus", EXPENSE_DATA_CHANGED_EVENT],
        eventDelayMs: 0,
      }),
      // Instalments are dated in the shop's calendar, like the sales they belong to.
      startReminderWorker(() => runInstallmentReminders(getTodayDate(locale.current)), "Installment reminder sync failed:", {
        firstDelayMs: FIRST_RUN_MS,
        repeatMs: HOURLY_MS,
        events: ["focus", DATA_UPDATED_EVENT],
        eventDelayMs: QUIET_WAIT_MS,
      }),
      startReminderWorker(() => runRentalReminders(getTodayJalali(), rentals), "Rental reminder sync failed:", {
        firstDelayMs: FIRST_RUN_MS,
        repeatMs: HOURLY_MS,
        events: ["focus", DATA_UPDATED_EVENT],
        eventDelayMs: QUIET_WAIT_MS,
      }),
    ];
    return () => {
      for (const stop of stops) stop();
    };
  }, [isLoading, rentals]);
}
