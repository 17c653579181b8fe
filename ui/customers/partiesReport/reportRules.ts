// The debtor and creditor report's rules, apart from any screen: its units (sections, party
// rows, further currencies, suppliers' bank rows) numbered across both sections, the shading
// of money still to come in, and the totals per group and currency.
import { formatCard, formatIban, toPersianDigits } from "../../data/format";
import type { PartyWithBalances, SupplierWithBalances } from "../../data/ledger";
import { firstPhone } from "../../data/phone";
import { DEBTS_CUSTOMERS_SECTION, DEBTS_SUPPLIERS_SECTION } from "../../documents/pagination";
import { partyTypeOf } from "../directory/customerRules";

export type ReportSide = "supplier" | "customer";

export type ReportUnit =
  | { kind: "section-row"; key: string; text: string; label: string }
  | {
      kind: "party-row";
      key: string;
      text: string;
      number: number;
      side: ReportSide;
      name: string;
      partyType: string;
      phone: string;
      currency: string;
      balance: number;
      incoming: boolean;
    }
  | { kind: "other-row"; key: string; text: string; side: ReportSide; currency: string; balance: number; incoming: boolean }
  | { kind: "bank-row"; key: string; text: string };

const text = (value: unknown): string => (value === null || value === undefined ? "" : String(value).trim());

/** Money still to come in: a customer's debt, or what a supplier owes back. */
export const isIncoming = (side: ReportSide, balance: number): boolean => (side === "customer" ? balance > 0 : balance < 0);

/** The bank row's text: the bank's name, then each field present, each after " • ". */
export function bankText(supplier: Partial<SupplierWithBalances>): string | null {
  const bank = text(supplier.bankName);
  const holder = text(supplier.holderName);
  const card = text(supplier.card);
  const iban = text(supplier.iban);
  const account = text(supplier.account);
  // A holder's name alone is no bank detail to pay to.
  if (!bank && !card && !iban && !account) return null;
  const parts = [
    holder,
    card && `کارت: ${formatCard(card, "-")}`,
    iban && `شبا: ${formatIban(iban)}`,
    account && `حساب: ${account}`,
  ].filter((part) => part !== "");
  return toPersianDigits([bank, ...parts.map((part) => ` • ${part}`)].join(""));
}

function unitsOf(side: ReportSide, parties: readonly PartyWithBalances[], first: number): { units: ReportUnit[]; next: number } {
  const units: ReportUnit[] = [];
  let number = first;
  for (const party of parties) {
    const currencies = Object.entries(party.balances).filter(([, balance]) => balance !== 0);
    if (currencies.length === 0) continue;
    const partyType = partyTypeOf({ type: party.type ?? "" });
    currencies.forEach(([currency, balance], index) => {
      const incoming = isIncoming(side, balance);
      if (index === 0) {
        units.push({
          kind: "party-row",
          key: `${side}-${party.id}-${currency}`,
          text: `${party.name} (${partyType})`,
          number,
          side,
          name: party.name,
          partyType,
          phone: firstPhone(party),
          currency,
          balance,
          incoming,
        });
        number += 1;
      } else {
        units.push({ kind: "other-row", key: `${side}-${party.id}-${currency}`, text: "", side, currency, balance, incoming });
      }
    });
    if (side === "supplier") {
      const bank = bankText(party as SupplierWithBalances);
      if (bank) units.push({ kind: "bank-row", key: `bank-${party.id}`, text: bank });
    }
  }
  return { units, next: number };
}

/** Suppliers first, then customers, each under its section row; parties numbered across both. */
export function reportUnits(suppliers: readonly SupplierWithBalances[], customers: readonly PartyWithBalances[]): ReportUnit[] {
  const out: ReportUnit[] = [];
  const s = unitsOf("supplier", suppliers, 1);
  if (s.units.length > 0)
    out.push({ kind: "section-row", key: "section-suppliers", text: DEBTS_SUPPLIERS_SECTION, label: DEBTS_SUPPLIERS_SECTION }, ...s.units);
  const c = unitsOf("customer", customers, s.next);
  if (c.units.length > 0)
    out.push({ kind: "section-row", key: "section-customers", text: DEBTS_CUSTOMERS_SECTION, label: DEBTS_CUSTOMERS_SECTION }, ...c.units);
  return out;
}

export interface GroupTotals {
  debit: number;
  credit: number;
  count: number;
}

/** Per currency: positive balances summed ("جمع بدهکار"), negative ones summed positive
 * ("جمع بستانکار") and the parties with a balance in it. */
export function groupTotals(parties: readonly PartyWithBalances[]): Record<string, GroupTotals> {
  const out: Record<string, GroupTotals> = {};
  for (const party of parties) {
    for (const [currency, balance] of Object.entries(party.balances)) {
      if (balance === 0) continue;
      const sums = (out[currency] ??= { debit: 0, credit: 0, count: 0 });
      if (balance > 0) sums.debit = Math.round((sums.debit + balance) * 100) / 100;
      else sums.credit = Math.round((sums.credit - balance) * 100) / 100;
      sums.count += 1;
    }
  }
  return out;
}
