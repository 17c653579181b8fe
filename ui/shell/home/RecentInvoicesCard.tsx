// The five newest invoices on the home page.
import { Eye, FilePlus2 } from "lucide-react";
import { Link, useNavigate } from "react-router";
import { formatCurrency, toPersianDigits } from "../../data/format";
import type { Invoice } from "../../data/invoices";
import { Badge } from "../ui/Badge";
import { Button } from "../ui/Button";
import { Card, CardContent, CardHeader, CardTitle } from "../ui/Card";
import { EmptyState, Table, TableBody, TableCell, TableHead, TableHeader, TableRow } from "../ui/Table";
import { HOME_TEXTS as T } from "./texts";

const preview = (invoice: Invoice) => `/dashboard/invoices/preview?id=${encodeURIComponent(invoice.id)}`;

function customerOf(invoice: Invoice): { id: string; name: string } | null {
  const name = String(invoice.customer?.name ?? "").trim();
  if (!name) return null;
  return { id: String(invoice.customer?.id ?? invoice.customerId ?? ""), name };
}

export function RecentInvoicesCard({ invoices }: { invoices: Invoice[] }) {
  const navigate = useNavigate();
  return (
    <Card data-testid="recent-invoices">
      <CardHeader className="flex-row flex-wrap items-center justify-between gap-2">
        <div className="flex items-center gap-2">
          <CardTitle>{T.recentInvoices}</CardTitle>
          <Badge variant="secondary">{T.lastInvoices(toPersianDigits(String(invoices.length)))}</Badge>
        </div>
        <Button variant="outline" size="sm" asChild>
          <Link to="/dashboard/invoices">{T.viewAll}</Link>
        </Button>
      </CardHeader>
      <CardContent>
        {invoices.length === 0 ? (
          <EmptyState
            title={T.noInvoices}
            action={
              <Button onClick={() => navigate("/dashboard/invoice")}>
                <FilePlus2 aria-hidden="true" />
                {T.firstInvoice}
              </Button>
            }
          />
        ) : (
          <Table>
            <TableHeader>
              <TableRow>
                <TableHead>{T.invoiceNumber}</TableHead>
                <TableHead>{T.date}</TableHead>
                <TableHead>{T.customer}</TableHead>
                <TableHead>{T.kind}</TableHead>
                <TableHead>{T.total}</TableHead>
                <TableHead>
                  <span className="sr-only">{T.viewInvoice}</span>
                </TableHead>
              </TableRow>
            </TableHeader>
            <TableBody>
              {invoices.map((invoice) => {
                const customer = customerOf(invoice);
                return (
                  <TableRow key={invoice.id} data-testid="recent-row">
                    <TableCell>
                      <Link className="font-medium hover:underline" to={preview(invoice)}>
                        {toPersianDigits(String(invoice.invoiceNumber ?? ""))}
                      </Link>
                    </TableCell>
                    <TableCell>{toPersianDigits(String(invoice.issueDate ?? ""))}</TableCell>
                    <TableCell>
                      {customer?.id ? (
                        <Link className="hover:underline" to={`/dashboard/customers/customer?id=${encodeURIComponent(customer.id)}`}>
                          {customer.name}
                        </Link>
                      ) : (
                        (customer?.name ?? "—")
                      )}
                    </TableCell>
                    <TableCell>
                      <Badge variant={invoice.isInstallment ? "partial" : "secondary"}>
                        {invoice.isInstallment ? T.instalment : T.cash}
                      </Badge>
                    </TableCell>
                    <TableCell className="whitespace-nowrap">{formatCurrency(invoice.calculations.total ?? 0, invoice.currency)}</TableCell>
                    <TableCell>
                      <Button
                        variant="ghost"
                        size="icon-sm"
                        aria-label={T.viewInvoice}
                        title={T.viewInvoice}
                        onClick={() => navigate(preview(invoice))}
                      >
                        <Eye aria-hidden="true" />
                      </Button>
                    </TableCell>
                  </TableRow>
                );
              })}
            </TableBody>
          </Table>
        )}
      </CardContent>
    </Card>
  );
}
