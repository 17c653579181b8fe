// The cheque register's labels as the home page's cheque table shows them: the direction and
// own-cheque badges, the issuer and holder cells, and the source label.
import { ArrowLeft } from "lucide-react";
import type { ReactNode } from "react";
import { Link } from "react-router";
import type { Cheque } from "../../data/cheques";
import { Badge } from "../ui/Badge";

interface Party {
  type: string | null;
  id: string | null;
  name: string;
}

const present = (value: string | null | undefined): string => (value ?? "").trim();

function partyOf(cheque: Cheque): Party | null {
  const name = present(cheque.partyName);
  return name ? { type: cheque.partyType, id: cheque.partyId, name } : null;
}

function originalPartyOf(cheque: Cheque): Party | null {
  const name = present(cheque.originalPartyName);
  return name ? { type: cheque.originalPartyType, id: cheque.originalPartyId, name } : null;
}

const named = (name: string): Party | null => (present(name) ? { type: null, id: null, name: present(name) } : null);

function PartyName({ party }: { party: Party }) {
  if (party.type === "customer" && party.id) {
    return (
      <Link className="hover:underline" title="مشتری" to={`/dashboard/customers/customer?id=${encodeURIComponent(party.id)}`}>
        {party.name}
      </Link>
    );
  }
  if (party.type === "supplier" && party.id) {
    return (
      <Link
        className="hover:underline"
        title="تامین‌کننده"
        to={`/dashboard/purchases/suppliers/supplier?id=${encodeURIComponent(party.id)}`}
      >
        {party.name}
      </Link>
    );
  }
  return <span>{party.name}</span>;
}

const isTransferred = (cheque: Cheque): boolean => Boolean(cheque.transferredAt);

export function ChequeDirectionCell({ cheque }: { cheque: Cheque }) {
  const outgoing = cheque.direction === "outgoing";
  const own = outgoing && !isTransferred(cheque) && ["purchase", "manual", "expense"].includes(cheque.sourceType);
  return (
    <div className="flex flex-wrap gap-1">
      {outgoing ? (
        <Badge variant="warning" title="چک صادره توسط شما / منتقل شده">
          خروجی
        </Badge>
      ) : (
        <Badge variant="success" title="چک دریافتی">
          ورودی
        </Badge>
      )}
      {own && (
        <Badge variant="secondary" title="صادرشده توسط شما">
          چک من
        </Badge>
      )}
      {isTransferred(cheque) && (
        <Badge variant="outline" title="چک منتقل شده">
          منتقل شده
        </Badge>
      )}
    </div>
  );
}

export function ChequeIssuerCell({ cheque }: { cheque: Cheque }) {
  let issuer: Party | "you" | null;
  if (cheque.sourceType === "manual") issuer = named(cheque.payerName);
  else if (isTransferred(cheque)) issuer = originalPartyOf(cheque);
  else if (cheque.direction === "outgoing") issuer = "you";
  else issuer = partyOf(cheque) ?? named(cheque.payerName);
  if (issuer === "you") return <span>شما</span>;
  return issuer ? <PartyName party={issuer} /> : <span>—</span>;
}

export function ChequeHolderCell({ cheque }: { cheque: Cheque }) {
  let holder: Party | null;
  if (isTransferred(cheque)) holder = partyOf(cheque);
  else if (cheque.direction === "outgoing" && cheque.sourceType !== "manual") holder = partyOf(cheque);
  else holder = named(cheque.payeeName);
  return holder ? <PartyName party={holder} /> : <span>شما</span>;
}

function sourceLink(kind: string, cheque: Cheque): ReactNode {
  const link = (text: string, to: string | null) =>
    to ? (
      <Link className="hover:underline" to={to}>
        {text}
      </Link>
    ) : (
      <span>{text}</span>
    );
  const invoiceId = cheque.originalInvoiceId ?? cheque.invoiceId;
  const purchaseId = cheque.originalPurchaseId ?? cheque.purchaseId;
  switch (kind) {
    case "invoice":
      return link("فروش", invoiceId ? `/dashboard/invoices/preview?id=${encodeURIComponent(invoiceId)}` : null);
    case "installment":
      return link("اقساطی", invoiceId ? `/dashboard/invoices/preview?id=${encodeURIComponent(invoiceId)}` : null);
    case "purchase":
      return link("خرید", purchaseId ? `/dashboard/purchases/preview?id=${encodeURIComponent(purchaseId)}` : null);
    case "expense":
      return link("هزینه", cheque.expenseId ? `/dashboard/expenses?id=${encodeURIComponent(cheque.expenseId)}` : null);
    default:
      return <span>دستی</span>;
  }
}

function transferTarget(cheque: Cheque): ReactNode {
  if (cheque.appliedPurchaseId) {
    return (
      <Link
        className="hover:underline"
        title="چک به فاکتور خرید واگذار شده است"
        to={`/dashboard/purchases/preview?id=${encodeURIComponent(cheque.appliedPurchaseId)}`}
      >
        خرید
      </Link>
    );
  }
  if (cheque.partyType === "supplier") {
    const name = present(cheque.partyName) || "تامین‌کننده";
    return cheque.partyId ? (
      <Link
        className="hover:underline"
        title="چک به این تامین‌کننده واگذار شده است"
        to={`/dashboard/purchases/suppliers/supplier?id=${encodeURIComponent(cheque.partyId)}`}
      >
        {name}
      </Link>
    ) : (
      <span title="چک به این تامین‌کننده واگذار شده است">{name}</span>
    );
  }
  return <span title="چک به این شخص واگذار شده است">{present(cheque.partyName) || present(cheque.payeeName) || "—"}</span>;
}

export function ChequeSourceCell({ cheque }: { cheque: Cheque }) {
  const kind = present(cheque.originalSourceType) || cheque.sourceType;
  if (!isTransferred(cheque)) return <span className="text-sm">{sourceLink(kind, cheque)}</span>;
  return (
    <span className="inline-flex items-center gap-1 text-sm" title="چک واگذار شده است">
      {sourceLink(kind, cheque)}
      <ArrowLeft aria-hidden="true" className="size-3" />
      {transferTarget(cheque)}
    </span>
  );
}
