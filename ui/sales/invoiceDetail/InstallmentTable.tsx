// The schedule of an instalment sale with each instalment's payment and cheque actions.
import { AlertTriangle, CalendarRange } from "lucide-react";
import { formatCurrency, getTodayDate, readAmount, toPersianNumber } from "../../data/format";
import type { Invoice } from "../../data/invoices";
import { InstallmentPaymentDialog } from "../../documents/payments/InstallmentPaymentDialog";
import { installmentRemainder, type ScheduleInstallment } from "../../documents/payments/paymentFigures";
import { StoredImageButton } from "../../documents/payments/StoredImageButton";
import { Badge, StateBadge } from "../../shell/ui/Badge";
import { Card, CardContent, CardHeader, CardTitle } from "../../shell/ui/Card";
import { Table, TableBody, TableCell, TableHead, TableHeader, TableRow } from "../../shell/ui/Table";
import { chequeGroupOf, installmentStatus, type InstallmentStatus } from "./detailFigures";
import { GroupChequeDialog } from "./GroupChequeDialog";
import { InstallmentChequeActions } from "./InstallmentChequeActions";
import { SettleInstallmentsDialog } from "./SettleInstallmentsDialog";
import { HISTORY_TEXTS, INSTALMENT_TABLE_TEXTS as T } from "./texts";

const STATUS: Record<InstallmentStatus, { label: string; state: "paid" | "unpaid" | "partial" | "pending" }> = {
  paid: { label: T.statusPaid, state: "paid" },
  overdue: { label: T.statusOverdue, state: "unpaid" },
  partial: { label: T.statusPartial, state: "partial" },
  pending: { label: T.statusPending, state: "pending" },
};

const TINT: Record<InstallmentStatus, string> = {
  paid: "bg-success/5",
  overdue: "bg-destructive/5",
  partial: "",
  pending: "",
};

export function InstallmentTable({ invoice, installments }: { invoice: Invoice; installments: readonly ScheduleInstallment[] }) {
  const currency = invoice.currency ?? "IRT";
  const money = (x: unknown) => formatCurrency(readAmount(x), currency);
  const today = getTodayDate(invoice.dateType || "fa");
  const unpaid = !invoice.isPaid;
  const debt = readAmount(invoice.calculations?.debt);
  return (
    <Card data-testid="installment-table">
      <CardHeader className="flex flex-row flex-wrap items-center justify-between gap-2">
        <CardTitle className="flex items-center gap-2">
          <CalendarRange className="size-4 text-muted-foreground" aria-hidden="true" />
          {T.card}
        </CardTitle>
        {debt > 0 && (
          <div className="flex flex-wrap gap-2">
            <GroupChequeDialog invoice={invoice} installments={installments} />
            <SettleInstallmentsDialog invoice={invoice} installments={installments} />
          </div>
        )}
      </CardHeader>
      <CardContent>
        <Table className="[&_td]:whitespace-nowrap">
          <TableHeader>
            <TableRow>
              <TableHead>{T.number}</TableHead>
              <TableHead>{T.due}</TableHead>
              <TableHead>{T.amount}</TableHead>
              <TableHead>{T.paid}</TableHead>
              <TableHead>{T.remaining}</TableHead>
              <TableHead>{T.paidDate}</TableHead>
              <TableHead>{T.status}</TableHead>
              <TableHead>{T.cheque}</TableHead>
              <TableHead>{T.issuer}</TableHead>
              <TableHead>{T.chequeAmount}</TableHead>
              {unpaid && <TableHead>{T.actions}</TableHead>}
            </TableRow>
          </TableHeader>
          <TableBody>
            {installments.map((i) => {
              const status = installmentStatus(i, today);
              const group = chequeGroupOf(installments, i);
              const shared = group.length > 1;
              const paid = readAmount(i.paidAmount);
              const remaining = installmentRemainder(i);
              const c = i.isCheque === true ? i.cheque : undefined;
              return (
                <TableRow key={i.id} className={shared ? "bg-primary/5" : TINT[status]} data-testid="installment-row">
                  <TableCell>{toPersianNumber(i.number)}</TableCell>
                  <TableCell>
                    <span className="flex items-center gap-1">
                      {status === "overdue" && <AlertTriangle className="size-3.5 text-destructive" aria-hidden="true" />}
                      {toPersianNumber(i.dueDate)}
                    </span>
                  </TableCell>
                  <TableCell>{money(i.amount)}</TableCell>
                  <TableCell>{paid > 0 ? money(paid) : "-"}</TableCell>
                  <TableCell>{remaining > 0 ? money(remaining) : "-"}</TableCell>
                  <TableCell>{i.isPaid && i.paidDate ? toPersianNumber(i.paidDate) : "-"}</TableCell>
                  <TableCell>
                    <StateBadge state={STATUS[status].state} data-testid="installment-status">
                      {STATUS[status].label}
                    </StateBadge>
                  </TableCell>
                  <TableCell>
                    {c ? (
                      <div className="grid gap-0.5 text-xs">
                        <Badge variant="outline">
                          {shared ? T.sharedCheque(toPersianNumber(group.length)) : T.ownCheque(toPersianNumber(i.number))}
                        </Badge>
                        <span>{c.number ? toPersianNumber(c.number) : T.noNumber}</span>
                        {c.dueDate && <span>{T.chequeDue(toPersianNumber(c.dueDate))}</span>}
                        {c.image && <StoredImageButton path={c.image} label={T.chequeImage} loadingText={HISTORY_TEXTS.imageLoading} />}
                      </div>
                    ) : (
                      "—"
                    )}
                  </TableCell>
                  <TableCell className="text-xs">
                    {c ? (
                      <>
                        <div>
                          {c.payerName || "-"} | {c.bankName || "—"}
                        </div>
                        <div>
                          {T.payee}
                          {c.payeeName || "-"}
                        </div>
                      </>
                    ) : (
                      "—"
                    )}
                  </TableCell>
                  <TableCell className="text-xs">
                    {c ? (
                      <>
                        <div>{i.isSubmitted ? T.collected : T.waiting}</div>
                        <div>{money(shared && readAmount(c.amount) > 0 ? c.amount : i.amount)}</div>
                      </>
                    ) : (
                      "—"
                    )}
                  </TableCell>
                  {unpaid && (
                    <TableCell>
                      <div className="flex flex-wrap items-center gap-1">
                        {!i.isPaid && i.isCheque !== true && <InstallmentPaymentDialog invoice={invoice} installment={i} />}
                        <InstallmentChequeActions invoice={invoice} installment={i} installments={installments} />
                      </div>
                    </TableCell>
                  )}
                </TableRow>
              );
            })}
          </TableBody>
        </Table>
      </CardContent>
    </Card>
  );
}
