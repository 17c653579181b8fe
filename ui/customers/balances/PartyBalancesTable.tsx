// The debtors' or the creditors' tab: one row per customer and currency whose balance is on
// that side.
import { Eye, ScrollText } from "lucide-react";
import { Link } from "react-router";
import { formatCurrency, formatCurrencySymbol, toPersianDigits } from "../../data/format";
import type { PartyWithBalances } from "../../data/ledger";
import { firstPhone } from "../../data/phone";
import { DataTablePagination } from "../../documents/DataTablePagination";
import { Button } from "../../shell/ui/Button";
import { Table, TableBody, TableCell, TableEmpty, TableHead, TableHeader, TableRow } from "../../shell/ui/Table";
import { Tooltip } from "../../shell/ui/Tooltip";
import { CountryFlag } from "../../shell/widgets/CountryFlag";
import { customerAddress, partyTypeOf, statementAddress } from "../directory/customerRules";
import { CUSTOMER_PAGE_SIZE } from "../directory/texts";
import { BALANCES_TEXTS as T } from "./texts";
import type { PagedRead } from "./usePagedRead";
import { flagOf } from "./currencyFlag";

export function PartyBalancesTable({ side, list }: { side: "debtor" | "creditor"; list: PagedRead<PartyWithBalances> }) {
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
            <TableHead>{T.customerName}</TableHead>
            <TableHead>{T.customerType}</TableHead>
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
                <TableCell>{partyTypeOf({ type: party.type ?? "" })}</TableCell>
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
                    <Tooltip content={T.viewCustomer}>
                      <Button asChild variant="ghost" size="icon-sm">
                        <Link to={customerAddress(party.id)} aria-label={T.viewCustomer}>
                          <Eye aria-hidden="true" />
                        </Link>
                      </Button>
                    </Tooltip>
                    <Tooltip content={T.statement}>
                      <Button asChild variant="ghost" size="icon-sm">
                        <Link to={statementAddress(party.id)} aria-label={T.statement}>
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
        itemsPerPage={CUSTOMER_PAGE_SIZE}
        itemName={side === "debtor" ? T.debtorWord : T.creditorWord}
      />
    </div>
  );
}
