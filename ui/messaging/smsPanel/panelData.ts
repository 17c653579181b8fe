// The panel's reads: every debtor (page by page), the history page, and the customer search's
// hits with their last message and balances.
import type { Party } from "../../data/customers";
import { getCustomers } from "../../data/customers";
import { getCustomersBalances, getCustomersWithBalancesPaginated, type Balances, type PartyWithBalances } from "../../data/ledger";
import { getLastSmsInfoForCustomers, getSmsHistory, type LastSmsInfo, type SmsHistoryEntry } from "../../data/sms";
import type { SmsTemplateId } from "./templates";

export const DEBTORS_PAGE_SIZE = 1000;
export const HISTORY_PAGE_SIZE = 200;

/** Every debtor, read a page at a time until the count is reached, so that none beyond the
 * first page is out of reach. */
export async function loadAllDebtors(pageSize: number = DEBTORS_PAGE_SIZE): Promise<PartyWithBalances[]> {
  const all: PartyWithBalances[] = [];
  for (let page = 1; ; page += 1) {
    const { data, totalCount } = await getCustomersWithBalancesPaginated(page, pageSize, "", "debtor");
    all.push(...data);
    if (data.length === 0 || all.length >= totalCount) return all;
  }
}

export async function loadHistory(): Promise<SmsHistoryEntry[]> {
  try {
    return (await getSmsHistory(1, HISTORY_PAGE_SIZE, "")).data;
  } catch (err) {
    console.error("Error loading SMS history:", err);
    return [];
  }
}

export interface CustomerHit {
  party: Party;
  balances: Balances;
  last: LastSmsInfo | null;
}

/** The customers of a search, each with its last message of the template and its balances. */
export async function searchCustomers(search: string, templateId: SmsTemplateId): Promise<CustomerHit[]> {
  const parties = await getCustomers(search, 20);
  const ids = parties.map((p) => p.id);
  let last: Record<string, LastSmsInfo> = {};
  try {
    last = await getLastSmsInfoForCustomers(ids, templateId);
  } catch (err) {
    console.error("Error loading last SMS info:", err);
  }
  const balances = await getCustomersBalances(ids);
  return parties.map((party) => ({ party, balances: balances[party.id] ?? {}, last: last[party.id] ?? null }));
}
