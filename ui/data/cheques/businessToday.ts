// Today's business date in the calendar the user chose in the settings: the date that rows
// written by the register's own operations (a supplier credit, an endorsement payment) carry.
import { getTodayDate } from "../format/todayDate";
import { DEFAULT_CALENDAR } from "../format/calendars";
import { getSettingsStore } from "../settings/userSettings";

export async function businessToday(now: Date = new Date()): Promise<string> {
  let calendar: unknown = DEFAULT_CALENDAR;
  try {
    const store = await getSettingsStore();
    calendar = await store.get("locale");
  } catch (err) {
    // The date is still a business date: the default calendar's.
    console.warn("Could not read the calendar setting:", err);
  }
  return getTodayDate(typeof calendar === "string" ? calendar : DEFAULT_CALENDAR, now);
}
