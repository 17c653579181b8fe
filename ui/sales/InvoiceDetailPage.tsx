// "/dashboard/invoices/preview": one sales invoice or instalment sale in full, and where its
// money is handled: payments, instalments, cheques and early settlement.
import { ArrowRight, FileSearch, Pencil, Printer } from "lucide-react";
import { useCallback, useEffect, useRef } from "react";
import { useNavigate, useSearchParams } from "react-router";
import { useBankDetails } from "../data/context";
import { toPersianNumber } from "../data/format";
import type { Invoice } from "../data/invoices";
import type { BankAccount } from "../data/settings";
import { InvoiceQuickSearch } from "../documents/InvoiceQuickSearch";
import { CloseInvoiceDialog } from "../documents/invoices/CloseInvoiceDialog";
import { DeleteInvoiceDialog } from "../documents/invoices/DeleteInvoiceDialog";
import { ShareInvoiceDialog } from "../documents/invoices/ShareInvoiceDialog";
import { PaymentDialog } from "../documents/payments/PaymentDialog";
import { Button } from "../shell/ui/Button";
import { PageHeader } from "../shell/ui/PageHeader";
import { Skeleton } from "../shell/ui/Skeleton";
import { EmptyState } from "../shell/ui/Table";
import { Tooltip } from "../shell/ui/Tooltip";
import {
  CustomerCard,
  installmentsOf,
  InvoiceFactsCard,
  LinesTable,
  NoteAndBank,
  TitleBlock,
  TotalsBlock,
} from "./invoiceDetail/DetailBlocks";
import { detailShortcutOf, editRefusal } from "./invoiceDetail/detailKeys";
import { InstallmentTable } from "./invoiceDetail/InstallmentTable";
import { PaymentHistory } from "./invoiceDetail/PaymentHistory";
import { DETAIL_TEXTS as T } from "./invoiceDetail/texts";
import { useInvoiceDetail } from "./invoiceDetail/useInvoiceDetail";

export const printAddress = (id: string) => `/dashboard/invoices/print?id=${encodeURIComponent(id)}`;
export const editAddress = (id: string) => `/dashboard/invoices/edit?id=${encodeURIComponent(id)}`;

export function InvoiceDetailPage() {
  const navigate = useNavigate();
  const [params, setParams] = useSearchParams();
  const id = params.get("id");
  const state = useInvoiceDetail(id);
  const { bankDetails: accounts } = useBankDetails();
  const invoice = state.kind === "ready" ? state.invoice : null;
  const invoiceRef = useRef<Invoice | null>(invoice);
  invoiceRef.current = invoice;

  const edit = useCallback(() => {
    const current = invoiceRef.current;
    if (!current || editRefusal(current)) return;
    navigate(editAddress(current.id));
  }, [navigate]);

  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      const shortcut = detailShortcutOf(event);
      const current = invoiceRef.current;
      if (!shortcut || !current) return;
      event.preventDefault();
      if (event.repeat) return;
      if (shortcut === "print") navigate(printAddress(current.id));
      else edit();
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, [navigate, edit]);

  const refusal = invoice ? editRefusal(invoice) : null;
  const editHint = refusal === "instalment" ? T.instalmentNotEditable : refusal === "closed" ? T.closedNotEditable : T.editHint;

  return (
    <div className="grid grid-cols-[minmax(0,1fr)] gap-4" data-testid="invoice-detail">
      <PageHeader
        title={T.pageTitle}
        icon={<FileSearch aria-hidden="true" />}
        titleExtra={
          invoice && (
            <span className="font-normal text-muted-foreground" data-testid="header-number">
              (<span dir="ltr">#{toPersianNumber(invoice.invoiceNumber ?? "")}</span>)
            </span>
          )
        }
        actions={
          <>
            <div className="w-72">
              <InvoiceQuickSearch autoFocus={!id} onData={(chosen) => setParams({ id: chosen.id }, { replace: true })} />
            </div>
            {invoice && (
              <>
                <Tooltip content={editHint}>
                  <span className="inline-flex">
                    <Button
                      variant="outline"
                      disabled={refusal === "closed"}
                      className={refusal === "instalment" ? "opacity-50" : undefined}
                      aria-disabled={refusal !== null || undefined}
                      onClick={edit}
                      data-testid="edit-invoice"
                    >
                      <Pencil aria-hidden="true" />
                      {T.edit}
                    </Button>
                  </span>
                </Tooltip>
                {invoice.isInstallment !== true && <PaymentDialog invoice={invoice} size="default" />}
                <Button variant="outline" onClick={() => navigate(printAddress(invoice.id))} data-testid="print-invoice">
                  <Printer aria-hidden="true" />
                  {T.print}
                </Button>
                <ShareInvoiceDialog invoice={invoice} size="default" />
                <CloseInvoiceDialog invoice={invoice} size="default" />
                <DeleteInvoiceDialog invoice={invoice} size="default" onSuccess={() => navigate("/dashboard/invoices")} />
              </>
            )}
            <Button variant="ghost" onClick={() => navigate(-1)}>
              <ArrowRight aria-hidden="true" />
              {T.back}
            </Button>
          </>
        }
      />
      <DetailBody state={state} accounts={accounts} />
    </div>
  );
}

function DetailBody({ state, accounts }: { state: ReturnType<typeof useInvoiceDetail>; accounts: readonly BankAccount[] }) {
  switch (state.kind) {
    case "none":
      return (
        <EmptyState
          title={T.noneChosen}
          action={
            <p className="max-w-sm text-sm text-muted-foreground">
              {T.noneChosenStart}
              <strong>{T.noneChosenBold}</strong> {T.noneChosenEnd}
            </p>
          }
        />
      );
    case "loading":
      return (
        <div className="grid gap-4" aria-busy="true">
          <Skeleton className="h-10 w-80" />
          <Skeleton className="h-40 w-full" />
          <Skeleton className="h-64 w-full" />
        </div>
      );
    case "missing":
      return <EmptyState title={T.notFound} description={T.notFoundHint} />;
    case "failed":
      return <EmptyState title={T.loadFailed} />;
    case "ready": {
      const { invoice, chequeStates } = state;
      const instalments = installmentsOf(invoice);
      return (
        <>
          <TitleBlock invoice={invoice} />
          <div className="grid gap-4 md:grid-cols-2">
            <CustomerCard invoice={invoice} />
            <InvoiceFactsCard invoice={invoice} />
          </div>
          <LinesTable invoice={invoice} />
          <NoteAndBank invoice={invoice} accounts={accounts} />
          <TotalsBlock invoice={invoice} />
          {invoice.isInstallment === true && instalments.length > 0 && <InstallmentTable invoice={invoice} installments={instalments} />}
          <PaymentHistory invoice={invoice} chequeStates={chequeStates} />
        </>
      );
    }
  }
}
