// The next invoice number the form shows before saving.
import type { UserSettings } from "../../data/settings";

const MIN_WIDTH = 5;

/** The prefix and the data layer's answer; when that is empty, the counter plus one (1 when
 * the counter is empty), padded to five digits. */
export function shownNextNumber(answer: string, settings: Pick<UserSettings, "invoiceNumbering" | "invoiceNumberPrefix"> | null): string {
  const prefix = settings?.invoiceNumberPrefix ?? "";
  if (answer !== "") return prefix + answer;
  const counter = Number(settings?.invoiceNumbering);
  const next = Number.isSafeInteger(counter) && counter > 0 ? counter + 1 : 1;
  return prefix + String(next).padStart(MIN_WIDTH, "0");
}
