// The debtors' or the creditors' tab of a balances page: one row per party (customer or
// supplier) and currency whose balance is on that side.
import { Eye, ScrollText } from "lucide-react";
import { Link } from "react-router";
import { formatCurrency, formatCurrencySymbol, toPersianDigits } from "../../data/format";
import type { PartyWithBalances } from "../../data/ledger";
import { firstPhone } from "../../data/phone";
import { DataTablePagination } from "../DataTablePagination";
import { Button } from "../../shell/ui/Button";
import { Table, TableBody, TableCell, TableEmpty, TableHead, TableHeader, TableRow } from "../../shell/ui/Table";
import { Tooltip } from "../../shell/ui/Tooltip";
import { CountryFlag } from "../../shell/widgets/CountryFlag";
import { flagOf } from "./currencyFlag";
import type { PagedRead } from "./usePagedRead";

export interface BalancesTableTexts {
  partyName: string;
  partyType: string;
  phone: string;
  currency: string;
  debtAmount: string;
  creditAmount: string;
  actions: string;
  viewParty: string;
  statement: string;
  noDebtors: string;
  noCreditors: string;
  debtorWord: string;
  creditorWord: string;
}

/** What the table needs of one kind of party: its words, its addresses and its page size. */
export interface BalancesTableKind {
  texts: BalancesTableTexts;
  profileAddress: (id: string) => string;
  statementAddress: (id: string) => string;
  partyType: (party: { type: string }) => string;
  pageSize: number;
}

export function PartyBalancesTable({
  side,
  list,
  kind,
}: {
  side: "debtor" | "creditor";
  list: PagedRead<PartyWithBalances>;
  kind: BalancesTableKind;
}) {
  const T = kind.texts;
  const rows = list.rows.flatMap((party) =>
    Object.entries(party.balances)
      .filter(([, balance]) => (side === "debtor" ? balance > 0 : balance < 0))
      .map(([currency, balance]) => ({ party, currency, balance })),
  );
  return (
    <div className="grid gap-2" data-testid={`balances-${side}s`}>
      <Table>
        <TableHeader>
          <TableRow>
            <TableHead>{T.partyName}</TableHead>
            <TableHead>{T.partyType}</TableHead>
            <TableHead>{T.phone}</TableHead>
            <TableHead>{T.currency}</TableHead>
            <TableHead>{side === "debtor" ? T.debtAmount : T.creditAmount}</TableHead>
            <TableHead>{T.actions}</TableHead>
          </TableRow>
        </TableHeader>
        <TableBody>
          {rows.length === 0 ? (
            <TableEmpty colSpan={6} title={side === "debtor" ? T.noDebtors : T.noCreditors} />
          ) : (
            rows.map(({ party, currency, balance }) => (
              <TableRow key={`${party.id}-${currency}`} data-testid="balance-row" data-currency={currency}>
                <TableCell className="font-medium">{party.name}</TableCell>
                <TableCell>{kind.partyType({ type: party.type ?? "" })}</TableCell>
                <TableCell>
                  <bdi dir="ltr">{firstPhone(party) ? toPersianDigits(firstPhone(party)) : "-"}</bdi>
                </TableCell>
                <TableCell>
                  <span className="inline-flex items-center gap-1.5">
                    <CountryFlag code={flagOf(currency)} />
                    {formatCurrencySymbol(currency)}
                  </span>
                </TableCell>
                <TableCell className={side === "debtor" ? "font-semibold text-destructive" : "font-semibold text-success"}>
                  {formatCurrency(Math.abs(balance), currency)}
                </TableCell>
                <TableCell>
                  <div className="flex gap-0.5">
                    <Tooltip content={T.viewParty}>
                      <Button asChild variant="ghost" size="icon-sm">
                        <Link to={kind.profileAddress(party.id)} aria-label={T.viewParty}>
                          <Eye aria-hidden="true" />
                        </Link>
                      </Button>
                    </Tooltip>
                    <Tooltip content={T.statement}>
                      <Button asChild variant="ghost" size="icon-sm">
                        <Link to={kind.statementAddress(party.id)} aria-label={T.statement}>
                          <ScrollText aria-hidden="true" />
                        </Link>
                      </Button>
                    </Tooltip>
                  </div>
                </TableCell>
              </TableRow>
            ))
          )}
        </TableBody>
      </Table>
      <DataTablePagination
        currentPage={list.page}
        setCurrentPage={list.setPage}
        totalItems={list.total}
        itemsPerPage={kind.pageSize}
        itemName={side === "debtor" ? T.debtorWord : T.creditorWord}
      />
    </div>
  );
}
