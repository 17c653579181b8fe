// The read-only view of one contract: item and renter, rent, dates, collection and notes.
import type { ReactNode } from "react";
import { formatCurrency, toPersianDigits } from "../../data/format";
import {
  OPERATING_COST_UNIT_LABELS,
  periodNetRent,
  rentalPeriodCount,
  rentalReturnCountdown,
  rentalUnitNoun,
  rentRateLabel,
} from "../../data/rentals";
import { Badge } from "../../shell/ui/Badge";
import { Dialog, DialogContent, DialogDescription, DialogHeader, DialogTitle } from "../../shell/ui/Dialog";
import { Spinner } from "../../shell/ui/Spinner";
import { Table, TableBody, TableCell, TableHead, TableHeader, TableRow } from "../../shell/ui/Table";
import { STATUS_VARIANTS, statusLabel } from "../contracts/contractList";
import { PAGE_TEXTS, RECEIPT_TEXTS, VIEW_TEXTS as T } from "../texts";
import { receiptView } from "./receiptRules";
import { useContractReceipts } from "./useContractReceipts";

export interface RentalContractViewProps {
  contractId: string | null;
  onClose: () => void;
  today: string;
}

function Section({ title, children }: { title: string; children: ReactNode }) {
  return (
    <section className="grid gap-1.5 rounded-lg border p-3">
      <h3 className="text-sm font-semibold">{title}</h3>
      <dl className="grid gap-1 text-sm">{children}</dl>
    </section>
  );
}

function Line({ label, children }: { label: string; children: ReactNode }) {
  return (
    <div className="flex flex-wrap justify-between gap-2">
      <dt className="text-muted-foreground">{label}</dt>
      <dd className="font-medium">{children}</dd>
    </div>
  );
}

const dateText = (date: string) => (date ? toPersianDigits(date) : PAGE_TEXTS.dash);

export function RentalContractView({ contractId, onClose, today }: RentalContractViewProps) {
  const { contract, receipts, loaded } = useContractReceipts(contractId);
  const view = contract ? receiptView(contract, contract.item, receipts, today) : null;
  const money = (n: number, currency?: string) => formatCurrency(n, currency || contract?.currency);

  let body: ReactNode = (
    <div className="grid place-items-center py-10">
      <Spinner className="size-5" />
    </div>
  );
  if (loaded && contract && view) {
    const item = contract.item;
    const noun = rentalUnitNoun(contract.unit);
    const countdown = rentalReturnCountdown(contract, today);
    const settled = contract.data?.depositReturn;
    const firstOpen = view.open[0];
    body = (
      <div className="grid gap-3">
        <Section title={T.sectionParties}>
          <Line label={T.item}>
            {item?.name || T.unknownItem}
            {item?.code ? ` (${toPersianDigits(item.code)})` : ""}
          </Line>
          <Line label={T.renter}>{contract.renterName || PAGE_TEXTS.dash}</Line>
          <Line label={T.phone}>
            <bdi dir="ltr">{contract.renterPhone ? toPersianDigits(contract.renterPhone) : PAGE_TEXTS.dash}</bdi>
          </Line>
        </Section>
        <Section title={T.sectionRent}>
          <Line label={rentRateLabel(contract.unit)}>{money(contract.rentAmount)}</Line>
          <Line label={T.duration}>{`${toPersianDigits(String(rentalPeriodCount(contract)))} ${noun}`}</Line>
          <Line label={T.total}>{money(view.balance.total)}</Line>
          <Line label={view.balance.remaining > 0 ? T.remaining : T.settled}>{money(view.balance.remaining)}</Line>
          <Line label={T.deposit}>{money(contract.deposit)}</Line>
          {contract.deposit > 0 && (
            <Line label={T.depositReturn}>
              {settled
                ? `${T.refunded(money(settled.refund))}${settled.deduction > 0 ? T.deducted(money(settled.deduction)) : ""}`
                : contract.status === "ended"
                  ? T.notRecorded
                  : T.toBeRefunded}
            </Line>
          )}
          {item && item.operatingCost > 0 && (
            <Line label={T.operatingCost}>
              {`${formatCurrency(item.operatingCost, contract.currency)} — ${OPERATING_COST_UNIT_LABELS[item.operatingCostUnit]}`}
            </Line>
          )}
          {item && <Line label={T.netPer(noun)}>{money(periodNetRent(item, contract))}</Line>}
        </Section>
        <Section title={T.sectionDates}>
          <Line label={T.from}>
            {dateText(contract.startDate)}
            {T.to}
            {contract.endDate ? toPersianDigits(contract.endDate) : T.noEnd}
          </Line>
          {contract.returnDate && <Line label={T.returnDate}>{dateText(contract.returnDate)}</Line>}
          {countdown !== null && (
            <Line label={T.daysLeft}>{countdown < 0 ? T.daysPast(-countdown) : countdown === 0 ? T.today : T.days(countdown)}</Line>
          )}
        </Section>
        <Section title={T.sectionCollection}>
          <Line label={T.paidPeriods}>
            {view.periods.length > 0 ? T.of(view.periods.length - view.open.length, view.periods.length) : PAGE_TEXTS.dash}
          </Line>
          <Line label={T.collected}>{money(view.balance.received)}</Line>
          <Line label={T.firstOpen}>
            {view.periods.length === 0 ? PAGE_TEXTS.dash : firstOpen ? toPersianDigits(firstOpen.dueDate) : T.allReceived}
          </Line>
          {receipts.length === 0 ? (
            <p className="text-muted-foreground">{T.noReceipts}</p>
          ) : (
            <Table data-testid="rental-view-receipts">
              <TableHeader>
                <TableRow>
                  <TableHead>{RECEIPT_TEXTS.listPeriod}</TableHead>
                  <TableHead>{RECEIPT_TEXTS.listAmount}</TableHead>
                  <TableHead>{RECEIPT_TEXTS.listPaymentDate}</TableHead>
                  <TableHead>{RECEIPT_TEXTS.listMethod}</TableHead>
                  <TableHead>{RECEIPT_TEXTS.listNote}</TableHead>
                </TableRow>
              </TableHeader>
              <TableBody>
                {receipts.map((r) => (
                  <TableRow key={r.id}>
                    <TableCell>{dateText(r.dueDate)}</TableCell>
                    <TableCell>{money(r.amount, r.currency)}</TableCell>
                    <TableCell>{dateText(r.paymentDate)}</TableCell>
                    <TableCell>{r.method || PAGE_TEXTS.dash}</TableCell>
                    <TableCell>{r.note || PAGE_TEXTS.dash}</TableCell>
                  </TableRow>
                ))}
              </TableBody>
            </Table>
          )}
        </Section>
        {contract.notes && (
          <section className="grid gap-1 rounded-lg border p-3 text-sm">
            <h3 className="font-semibold">{T.sectionNotes}</h3>
            <p className="whitespace-pre-line">{contract.notes}</p>
          </section>
        )}
      </div>
    );
  }

  return (
    <Dialog open={contractId !== null} onOpenChange={(open) => !open && onClose()}>
      <DialogContent className="max-h-[92vh] max-w-2xl overflow-y-auto" data-testid="rental-contract-view">
        <DialogHeader>
          <DialogTitle className="flex items-center gap-2">
            {contract ? T.title(contract.number) : RECEIPT_TEXTS.title}
            {contract && <Badge variant={STATUS_VARIANTS[contract.status] ?? "outline"}>{statusLabel(contract.status)}</Badge>}
          </DialogTitle>
          <DialogDescription>
            {contract ? T.description(contract.item?.name ?? "", contract.renterName) : PAGE_TEXTS.dash}
          </DialogDescription>
        </DialogHeader>
        {body}
      </DialogContent>
    </Dialog>
  );
}
