// The home page's reads, asked as the program starts when it is to open on the home page (behind
// the lock too, where the page is drawn under the lock screen): the settings and the update rule
// are read beside the book's opening, and the reads go out as soon as these answer, while the
// frame and the start page are still being put in.
import { createCustomerAccessors, currencyOf, localeOf, readInvoicesTotal } from "../../data/context";
import { getTodayDate } from "../../data/format";
import { getInvoicesPaginated, getInvoiceStats } from "../../data/invoices";
import { getSettingsStore, type UserSettings } from "../../data/settings";
import type { HomeReaders } from "../home/homeReads";
import { isStartAddress } from "../routes/startPreload";
import { checkForcedUpdateWithin, hasSkippedUpdateThisSession } from "../update/forcedUpdate";
import { startTarget } from "./startDecision";

const readers = (): HomeReaders => ({
  invoices: { getInvoicesPaginated, getInvoiceStats, getInvoiecsTotal: readInvoicesTotal },
  customers: createCustomerAccessors(),
});

/** The day and currency the home page will open with, or null when the program will not open on
 * it (another address, a forced update, no business yet). */
async function homeOpening(): Promise<{ today: string; currency: string } | null> {
  if (!isStartAddress(window.location.pathname)) return null;
  // The stored values as they are: the secrets are not needed here, and revealing them is the
  // settings' own first read's to do (it may write them back protected).
  const [stored, update] = await Promise.all([getSettingsStore().then((store) => store.get()), checkForcedUpdateWithin(undefined, false)]);
  const settings = stored as UserSettings;
  const updateRequired = update.forced && !hasSkippedUpdateThisSession();
  if (startTarget({ updateRequired, settings, settingsFailed: false }) !== "/dashboard") return null;
  return { today: getTodayDate(localeOf(settings)), currency: currencyOf(settings) };
}

/** Starts the home page's reads when the program is to open on it. A failure leaves them to the
 * start page and the home page, which read for themselves and meet it there. */
export function askHomeAtStart(): void {
  void (async () => {
    const home = await homeOpening();
    if (!home) return;
    const { askHomeAhead } = await import("../home/homeReads");
    askHomeAhead(readers(), home.today, home.currency);
  })().catch(() => undefined);
}
