// The home page's two follow-up cards: the cheques falling due and the documents that are
// overdue or soon due, the first ten rows of each.
import { Eye } from "lucide-react";
import type { ReactNode } from "react";
import { Link, useNavigate } from "react-router";
import { formatCurrency, toPersianDigits } from "../../data/format";
import type { ChequesFallingDue, FollowUpItem, FollowUps } from "../../data/followUps";
import { Badge } from "../ui/Badge";
import { Button } from "../ui/Button";
import { Card, CardContent, CardDescription, CardHeader, CardTitle } from "../ui/Card";
import { cn } from "../ui/cn";
import { Table, TableBody, TableCell, TableHead, TableHeader, TableRow } from "../ui/Table";
import { ChequeDirectionCell, ChequeHolderCell, ChequeIssuerCell, ChequeSourceCell } from "./chequeCells";
import { relativeDueLabel, type DueTone } from "./homeDates";
import { HOME_TEXTS as T } from "./texts";

const SHOWN_ROWS = 10;
const digits = (value: string | number): string => toPersianDigits(String(value));

const TONE_CLASSES: Record<DueTone, string> = {
  late: "text-destructive",
  soon: "text-amber-600 dark:text-amber-400",
  plain: "text-muted-foreground",
};

function DueLabel({ daysLeft }: { daysLeft: number }) {
  const label = relativeDueLabel(daysLeft);
  return (
    <span data-testid="due-label" className={cn("text-xs font-medium", TONE_CLASSES[label.tone])}>
      {label.text}
    </span>
  );
}

function BlockHeader(props: { title: string; note: string; badges: ReactNode; action?: ReactNode }) {
  return (
    <CardHeader className="flex-row flex-wrap items-start justify-between gap-2">
      <div className="grid gap-1">
        <CardTitle>{props.title}</CardTitle>
        <CardDescription>{props.note}</CardDescription>
      </div>
      <div className="flex flex-wrap items-center gap-2">
        {props.badges}
        {props.action}
      </div>
    </CardHeader>
  );
}

function MoreLine({ count }: { count: number }) {
  if (count <= SHOWN_ROWS) return null;
  return (
    <p data-testid="more-rows" className="px-2 pt-2 text-sm text-muted-foreground">
      {T.more(digits(count - SHOWN_ROWS))}
    </p>
  );
}

export function DueChequesCard({ cheques }: { cheques: ChequesFallingDue }) {
  if (cheques.count === 0) return null;
  return (
    <Card data-testid="due-cheques">
      <BlockHeader
        title={T.dueCheques}
        note={T.withinWeek}
        badges={<Badge variant="secondary">{T.items(digits(cheques.count))}</Badge>}
        action={
          <Button variant="outline" size="sm" asChild>
            <Link to="/dashboard/cheques">{T.viewAll}</Link>
          </Button>
        }
      />
      <CardContent>
        <Table>
          <TableHeader>
            <TableRow>
              <TableHead>{T.chequeNumber}</TableHead>
              <TableHead>{T.direction}</TableHead>
              <TableHead>{T.due}</TableHead>
              <TableHead>{T.bank}</TableHead>
              <TableHead>{T.ownerPayee}</TableHead>
              <TableHead>{T.issuer}</TableHead>
              <TableHead>{T.holder}</TableHead>
              <TableHead>{T.source}</TableHead>
              <TableHead>{T.amount}</TableHead>
            </TableRow>
          </TableHeader>
          <TableBody>
            {cheques.rows.slice(0, SHOWN_ROWS).map(({ cheque, daysLeft }) => (
              <TableRow key={cheque.id} data-testid="cheque-row">
                <TableCell>
                  {cheque.number.trim() ? (
                    <Link className="font-medium hover:underline" to="/dashboard/cheques">
                      {digits(cheque.number)}
                    </Link>
                  ) : (
                    "—"
                  )}
                </TableCell>
                <TableCell>
                  <ChequeDirectionCell cheque={cheque} />
                </TableCell>
                <TableCell>
                  <div className="grid gap-0.5">
                    <span>{digits(cheque.dueDate)}</span>
                    <DueLabel daysLeft={daysLeft} />
                  </div>
                </TableCell>
                <TableCell>{cheque.bankName.trim() || "—"}</TableCell>
                <TableCell>
                  {cheque.payerName.trim() || cheque.payeeName.trim() ? (
                    <div className="grid gap-0.5 text-xs">
                      {cheque.payerName.trim() && (
                        <span>
                          {T.owner} {cheque.payerName}
                        </span>
                      )}
                      {cheque.payeeName.trim() && (
                        <span>
                          {T.payee} {cheque.payeeName}
                        </span>
                      )}
                    </div>
                  ) : (
                    "—"
                  )}
                </TableCell>
                <TableCell>
                  <ChequeIssuerCell cheque={cheque} />
                </TableCell>
                <TableCell>
                  <ChequeHolderCell cheque={cheque} />
                </TableCell>
                <TableCell>
                  <ChequeSourceCell cheque={cheque} />
                </TableCell>
                <TableCell className="whitespace-nowrap font-medium">{formatCurrency(cheque.amount, cheque.currency)}</TableCell>
              </TableRow>
            ))}
          </TableBody>
        </Table>
        <MoreLine count={cheques.count} />
      </CardContent>
    </Card>
  );
}

function partyHref(item: FollowUpItem): string | null {
  if (!item.partyId) return null;
  const id = encodeURIComponent(item.partyId);
  return item.type === "invoice" ? `/dashboard/customers/customer?id=${id}` : `/dashboard/purchases/suppliers/supplier?id=${id}`;
}

function StatusCell({ item }: { item: FollowUpItem }) {
  let word: string;
  if (item.isOverdue) word = T.overdue;
  else word = item.hasDueDate ? T.near : T.noDueDate;
  return (
    <div className="grid gap-0.5">
      <Badge variant={item.isOverdue ? "destructive" : "warning"}>{word}</Badge>
      {item.hasDueDate && <DueLabel daysLeft={item.daysLeft} />}
    </div>
  );
}

export function FollowUpsCard({ followUps }: { followUps: FollowUps }) {
  const navigate = useNavigate();
  if (followUps.count === 0) return null;
  const near = followUps.count - followUps.overdueCount;
  return (
    <Card data-testid="follow-ups" id="follow-ups" className="scroll-mt-20">
      <BlockHeader
        title={T.overduePayments}
        note={T.followUpNote}
        badges={
          <>
            <Badge variant="destructive">{T.overdueBadge(digits(followUps.overdueCount))}</Badge>
            <Badge variant="warning">{T.nearBadge(digits(near))}</Badge>
          </>
        }
      />
      <CardContent>
        <Table>
          <TableHeader>
            <TableRow>
              <TableHead>{T.kind}</TableHead>
              <TableHead>{T.number}</TableHead>
              <TableHead>{T.party}</TableHead>
              <TableHead>{T.due}</TableHead>
              <TableHead>{T.status}</TableHead>
              <TableHead>{T.total}</TableHead>
              <TableHead>{T.remaining}</TableHead>
              <TableHead>
                <span className="sr-only">{T.viewDetails}</span>
              </TableHead>
            </TableRow>
          </TableHeader>
          <TableBody>
            {followUps.items.slice(0, SHOWN_ROWS).map((item) => {
              const party = partyHref(item);
              return (
                <TableRow key={`${item.type}-${item.id}`} data-testid="follow-up-row" data-number={item.number}>
                  <TableCell>{item.type === "invoice" ? T.sale : T.purchase}</TableCell>
                  <TableCell>
                    <Link className="font-medium hover:underline" to={item.href}>
                      {digits(item.number)}
                    </Link>
                  </TableCell>
                  <TableCell>
                    {party ? (
                      <Link className="hover:underline" to={party}>
                        {item.party}
                      </Link>
                    ) : (
                      item.party
                    )}
                  </TableCell>
                  <TableCell>
                    <div className="grid gap-0.5">
                      <span>{digits(item.dueDate)}</span>
                      {!item.hasDueDate && <span className="text-xs text-muted-foreground">{T.issueDateNote}</span>}
                    </div>
                  </TableCell>
                  <TableCell>
                    <StatusCell item={item} />
                  </TableCell>
                  <TableCell className="whitespace-nowrap">{formatCurrency(item.total, item.currency)}</TableCell>
                  <TableCell className="whitespace-nowrap">
                    {item.debt !== 0 ? <span className="text-destructive">{formatCurrency(item.debt, item.currency)}</span> : "—"}
                  </TableCell>
                  <TableCell>
                    <Button
                      variant="ghost"
                      size="icon-sm"
                      aria-label={T.viewDetails}
                      title={T.viewDetails}
                      onClick={() => navigate(item.href)}
                    >
                      <Eye aria-hidden="true" />
                    </Button>
                  </TableCell>
                </TableRow>
              );
            })}
          </TableBody>
        </Table>
        <MoreLine count={followUps.count} />
      </CardContent>
    </Card>
  );
}
