// Who a message goes to, the bulk list's filter, and the texts counted over recipients.
import { toPersianNumber } from "../../data/format";
import { normalizeIranianPhone, smsPhone, type PartyPhones } from "../../data/phone";
import { RECENT_DAYS } from "./templates";

export interface RecipientNumber {
  /** The stored value shown for the recipient. */
  phone: string;
  /** The gateway's form of it; empty when it is no usable mobile number. */
  number: string;
}

/** The first phone line that is a usable mobile number, else the party's `phone`; and the
 * number to send to. */
export function recipientNumber(party: (PartyPhones & { phone?: unknown }) | null | undefined): RecipientNumber {
  if (!party) return { phone: "", number: "" };
  const line = smsPhone(party);
  const phone = line ? line.value : String(party.phone ?? "");
  return { phone, number: normalizeIranianPhone(phone) };
}

export interface DebtorLike {
  id: string;
  name: string;
  phone: string;
  secondPhone: string;
  localPhone: string;
  nationalCode: string;
}

/** The debtors whose name, any phone or national code holds the trimmed search, ignoring case. */
export function filterDebtors<T extends DebtorLike>(debtors: readonly T[], search: string): T[] {
  const q = search.trim().toLowerCase();
  if (!q) return [...debtors];
  return debtors.filter((d) =>
    [d.name, d.phone, d.secondPhone, d.localPhone, d.nationalCode].some((v) =>
      String(v ?? "")
        .toLowerCase()
        .includes(q),
    ),
  );
}

/** The confirmation's question for a bulk run. */
export function bulkQuestion(templateTitle: string, count: number, withoutNumber: number): string {
  const missing = withoutNumber > 0 ? ` و ${toPersianNumber(withoutNumber)} نفر بدون شماره معتبر ارسال نمی‌شوند` : "";
  return `پیامک «${templateTitle}» برای ${toPersianNumber(count)} مشتری ارسال می‌شود${missing}. ادامه می‌دهید؟`;
}

/** The line on the recently messaged recipients. */
export function recentLine(recent: number, skip: boolean): string {
  const tail = skip ? " و از این ارسال کنار گذاشته می‌شوند." : "؛ در صورت ادامه دوباره پیامک می‌گیرند.";
  return `${toPersianNumber(recent)} نفر در ${toPersianNumber(RECENT_DAYS)} روز گذشته پیامک دریافت کرده‌اند${tail}`;
}

/** The summary after a bulk run. */
export function bulkSummary(successes: number, failedNames: readonly string[]): string {
  if (failedNames.length === 0) return `پیامک گروهی برای ${toPersianNumber(successes)} مشتری ارسال شد`;
  const names = failedNames.slice(0, 3).join("، ") + (failedNames.length > 3 ? "، ..." : "");
  return `ارسال گروهی: ${toPersianNumber(successes)} موفق، ${toPersianNumber(failedNames.length)} ناموفق (${names})`;
}

/** The re-send confirmation's question. */
export function resendQuestion(name: string, dayText: string, templateTitle: string): string {
  return `برای ${name || "این مشتری"} ${dayText} پیامک «${templateTitle}» ارسال شده است. آیا مطمئن هستید که می‌خواهید دوباره ارسال کنید؟`;
}
