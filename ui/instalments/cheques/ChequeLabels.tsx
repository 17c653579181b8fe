// The four small cheque labels the register and the home page show: status, direction (with
// "mine" and "transferred"), a party (linked to its page), and the source with its transfer.
import { ArrowLeft } from "lucide-react";
import { Link } from "react-router";
import type { Cheque } from "../../data/cheques";
import { Badge } from "../../shell/ui/Badge";
import { isMine, isTransferred, sourceKindOf, type PartyCell } from "./chequeRules";
import { LABEL_TEXTS as T } from "./texts";

export function ChequeStatusBadge({ status }: { status: string }) {
  if (status === "collected") return <Badge variant="success">{T.statusCollected}</Badge>;
  if (status === "bounced") return <Badge variant="destructive">{T.statusBounced}</Badge>;
  return <Badge variant="warning">{T.statusPending}</Badge>;
}

export function ChequeDirectionBadges({ cheque }: { cheque: Cheque }) {
  const outgoing = cheque.direction === "outgoing";
  return (
    <span className="flex flex-wrap gap-1">
      <Badge variant={outgoing ? "partial" : "secondary"} title={outgoing ? T.outgoingHint : T.incomingHint}>
        {outgoing ? T.outgoing : T.incoming}
      </Badge>
      {isMine(cheque) && (
        <Badge variant="outline" title={T.mineHint}>
          {T.mine}
        </Badge>
      )}
      {isTransferred(cheque) && (
        <Badge variant="warning" title={T.transferredHint}>
          {T.transferred}
        </Badge>
      )}
    </span>
  );
}

export function ChequePartyName({ party }: { party: PartyCell | "you" | null }) {
  if (party === null) return <span>{T.none}</span>;
  if (party === "you") return <span>{T.you}</span>;
  if (party.id && party.type === "customer") {
    return (
      <Link
        className="text-primary hover:underline"
        to={`/dashboard/customers/customer?id=${encodeURIComponent(party.id)}`}
        title={T.customerHint}
      >
        {party.name}
      </Link>
    );
  }
  if (party.id && party.type === "supplier") {
    return (
      <Link
        className="text-primary hover:underline"
        to={`/dashboard/purchases/suppliers/supplier?id=${encodeURIComponent(party.id)}`}
        title={T.supplierHint}
      >
        {party.name}
      </Link>
    );
  }
  return <span>{party.name}</span>;
}

function SourceName({ cheque }: { cheque: Cheque }) {
  const kind = sourceKindOf(cheque);
  const invoiceId = cheque.originalInvoiceId || cheque.invoiceId;
  const purchaseId = cheque.originalPurchaseId || cheque.purchaseId;
  const link = (to: string, text: string) => (
    <Link className="text-primary hover:underline" to={to}>
      {text}
    </Link>
  );
  if (kind === "invoice" || kind === "installment") {
    const text = kind === "invoice" ? T.sale : T.instalment;
    return invoiceId ? link(`/dashboard/invoices/preview?id=${encodeURIComponent(invoiceId)}`, text) : <span>{text}</span>;
  }
  if (kind === "purchase")
    return purchaseId ? link(`/dashboard/purchases/preview?id=${encodeURIComponent(purchaseId)}`, T.purchase) : <span>{T.purchase}</span>;
  if (kind === "expense")
    return cheque.expenseId ? link(`/dashboard/expenses?id=${encodeURIComponent(cheque.expenseId)}`, T.expense) : <span>{T.expense}</span>;
  return <span>{T.manual}</span>;
}

function TransferTargetName({ cheque }: { cheque: Cheque }) {
  if (cheque.appliedPurchaseId) {
    return (
      <Link
        className="text-primary hover:underline"
        to={`/dashboard/purchases/preview?id=${encodeURIComponent(cheque.appliedPurchaseId)}`}
        title={T.toPurchaseHint}
      >
        {T.purchase}
      </Link>
    );
  }
  if (cheque.partyType === "supplier") {
    const name = cheque.partyName || T.supplier;
    return cheque.partyId ? (
      <Link
        className="text-primary hover:underline"
        to={`/dashboard/purchases/suppliers/supplier?id=${encodeURIComponent(cheque.partyId)}`}
        title={T.toSupplierHint}
      >
        {name}
      </Link>
    ) : (
      <span title={T.toSupplierHint}>{name}</span>
    );
  }
  return <span title={T.toPersonHint}>{cheque.partyName || T.none}</span>;
}

export function ChequeSourceLabel({ cheque }: { cheque: Cheque }) {
  if (!isTransferred(cheque)) return <SourceName cheque={cheque} />;
  return (
    <span className="inline-flex items-center gap-1" title={T.transferHint} data-testid="cheque-source">
      <SourceName cheque={cheque} />
      <ArrowLeft className="size-3.5" aria-hidden="true" />
      <TransferTargetName cheque={cheque} />
    </span>
  );
}
