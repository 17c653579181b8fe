// "/dashboard/customers/balances": who owes and who is owed, per currency, and the unpaid
// instalments and received cheques, where an instalment is paid and a cheque collected. Every
// list reads its own page; the page reloads only on "بروزرسانی" or after its own writes.
import { useCallback, useEffect, useState } from "react";
import { toast } from "sonner";
import { getAllCheques, type InvoiceChequeView } from "../data/cheques";
import { useInstallmentSales, useInvoices, useSettings } from "../data/context";
import { getTodayDate, toPersianNumber } from "../data/format";
import { getAllUnpaidInstallments, type UnpaidInstallment } from "../data/instalments";
import type { Invoice } from "../data/invoices";
import {
  type BalancesSummary,
  getCustomersBalancesSummary,
  getCustomersWithBalancesPaginated,
  type PartyWithBalances,
} from "../data/ledger";
import { BalancesPageFrame } from "../documents/balances/BalancesPageFrame";
import type { BalancesTableKind } from "../documents/balances/PartyBalancesTable";
import { usePagedRead } from "../documents/balances/usePagedRead";
import { InstallmentPaymentDialog } from "../documents/payments/InstallmentPaymentDialog";
import type { ScheduleInstallment } from "../documents/payments/paymentFigures";
import { Badge } from "../shell/ui/Badge";
import { ConfirmDialog } from "../shell/ui/ConfirmDialog";
import { ChequesTable, type ChequeFilter, chequeStatus, chequeKey } from "./balances/ChequesTable";
import { dueStatus } from "./balances/dueStatus";
import { InstalmentsTable } from "./balances/InstalmentsTable";
import { BALANCES_TEXTS as T } from "./balances/texts";
import { useBouncedCheques } from "./balances/useBouncedCheques";
import { customerAddress, partyTypeOf, statementAddress } from "./directory/customerRules";
import { CUSTOMER_PAGE_SIZE } from "./directory/texts";

interface Versions {
  summary: number;
  debtors: number;
  creditors: number;
  instalments: number;
  cheques: number;
}

const START: Versions = { summary: 0, debtors: 0, creditors: 0, instalments: 0, cheques: 0 };

function bump(v: Versions, keys: readonly (keyof Versions)[]): Versions {
  const next = { ...v };
  for (const key of keys) next[key] += 1;
  return next;
}

const BALANCES_TABLE: BalancesTableKind = {
  texts: {
    partyName: T.customerName,
    partyType: T.customerType,
    phone: T.phone,
    currency: T.currency,
    debtAmount: T.debtAmount,
    creditAmount: T.creditAmount,
    actions: T.actions,
    viewParty: T.viewCustomer,
    statement: T.statement,
    noDebtors: T.noDebtors,
    noCreditors: T.noCreditors,
    debtorWord: T.debtorWord,
    creditorWord: T.creditorWord,
  },
  profileAddress: customerAddress,
  statementAddress,
  partyType: partyTypeOf,
  pageSize: CUSTOMER_PAGE_SIZE,
};

export function CustomerBalancesPage() {
  const { settings } = useSettings();
  const { getInvoiceById, updatePayment } = useInvoices();
  const { toggleInstallmentChequeCollected } = useInstallmentSales();
  const [versions, setVersions] = useState<Versions>(START);
  const [summary, setSummary] = useState<BalancesSummary | null>(null);
  const [chequeFilter, setChequeFilter] = useState<ChequeFilter>("all");
  const [paying, setPaying] = useState<{ sale: Invoice; installment: ScheduleInstallment } | null>(null);
  const [collecting, setCollecting] = useState<InvoiceChequeView | null>(null);
  const today = getTodayDate(typeof settings?.locale === "string" ? settings.locale : "fa");

  const reload = useCallback((keys: readonly (keyof Versions)[]) => setVersions((v) => bump(v, keys)), []);

  useEffect(() => {
    let live = true;
    void versions.summary;
    getCustomersBalancesSummary().then(
      (answer) => live && setSummary(answer),
      (error: unknown) => console.error("Error fetching the balances summary:", error),
    );
    return () => {
      live = false;
    };
  }, [versions.summary]);

  const debtors = usePagedRead<PartyWithBalances>(
    useCallback((page) => getCustomersWithBalancesPaginated(page, CUSTOMER_PAGE_SIZE, "", "debtor"), []),
    versions.debtors,
    "Error fetching debtors:",
  );
  const creditors = usePagedRead<PartyWithBalances>(
    useCallback((page) => getCustomersWithBalancesPaginated(page, CUSTOMER_PAGE_SIZE, "", "creditor"), []),
    versions.creditors,
    "Error fetching creditors:",
  );
  const instalments = usePagedRead<UnpaidInstallment>(
    useCallback((page) => getAllUnpaidInstallments(page, CUSTOMER_PAGE_SIZE), []),
    versions.instalments,
    "Error fetching unpaid instalments:",
  );
  const cheques = usePagedRead<InvoiceChequeView>(
    useCallback((page) => getAllCheques(page, CUSTOMER_PAGE_SIZE, chequeFilter), [chequeFilter]),
    versions.cheques,
    "Error fetching cheques:",
  );
  const bounced = useBouncedCheques(cheques.rows);
  const { setPage: setChequePage } = cheques;

  const chooseFilter = (next: ChequeFilter) => {
    setChequeFilter(next);
    setChequePage(1);
    reload(["cheques"]);
  };

  const pay = async (row: UnpaidInstallment) => {
    try {
      const sale = await getInvoiceById(row.invoiceId);
      if (!sale) {
        toast.error(T.saleMissing);
        return;
      }
      const planned = (sale.installmentData?.installments ?? []) as { id?: unknown }[];
      const installment = planned.find((i) => i.id === row.id);
      if (!installment) {
        toast.error(T.instalmentMissing);
        return;
      }
      setPaying({ sale, installment: installment as ScheduleInstallment });
    } catch (error) {
      console.error(T.instalmentFailed, error);
      toast.error(T.instalmentFailed);
    }
  };

  const collect = async (): Promise<boolean> => {
    const cheque = collecting;
    if (!cheque) return true;
    // A bounced cheque is never collected here, whatever started the dialog.
    if (chequeStatus(cheque, bounced.has(chequeKey(cheque)), today) === "bounced") {
      toast.error(T.collectFailed, { description: T.bouncedHint });
      return false;
    }
    const answer = cheque.installmentId
      ? await toggleInstallmentChequeCollected(cheque.invoiceId, cheque.installmentId, true, today)
      : await updatePayment(cheque.invoiceId, cheque.id, { isSubmitted: true });
    if (!answer) {
      toast.error(T.collectFailed);
      return false;
    }
    const count = cheque.installmentIds.length;
    toast.success(T.collectDone, {
      description: count > 1 ? T.groupDone(count) : cheque.installmentId ? T.instalmentDone : T.chequeDone,
    });
    reload(["cheques", "instalments", "summary", "debtors", "creditors"]);
    return true;
  };

  const loading = !summary && !debtors.loaded && !creditors.loaded && !instalments.loaded && !cheques.loaded;
  const overdueInstalments = instalments.rows.filter((row) => dueStatus(row.dueDate, today) === "overdue").length;
  const overdueCheques = cheques.rows.filter((c) => chequeStatus(c, bounced.has(chequeKey(c)), today) === "overdue").length;

  return (
    <BalancesPageFrame
      testId="customer-balances"
      texts={T}
      onRefresh={() => reload(["summary", "debtors", "creditors", "instalments", "cheques"])}
      loading={loading}
      summary={summary}
      debtors={debtors}
      creditors={creditors}
      table={BALANCES_TABLE}
      extraTabs={[
        {
          value: "instalments",
          trigger: (
            <>
              {T.instalmentsTab}{" "}
              <Badge variant="secondary">
                {toPersianNumber(instalments.total)}
                {overdueInstalments > 0 && ` | ⚠ ${toPersianNumber(overdueInstalments)}`}
              </Badge>
            </>
          ),
          content: <InstalmentsTable list={instalments} today={today} onPay={(row) => void pay(row)} />,
        },
        {
          value: "cheques",
          trigger: (
            <>
              {T.chequesTab}{" "}
              <Badge variant="secondary">
                {toPersianNumber(cheques.total)}
                {overdueCheques > 0 && ` | ⚠ ${toPersianNumber(overdueCheques)}`}
              </Badge>
            </>
          ),
          content: (
            <ChequesTable
              list={cheques}
              filter={chequeFilter}
              onFilter={chooseFilter}
              today={today}
              bounced={bounced}
              onCollect={setCollecting}
            />
          ),
        },
      ]}
    >
      {paying && (
        <InstallmentPaymentDialog
          invoice={paying.sale}
          installment={paying.installment}
          open
          onOpenChange={(open) => !open && setPaying(null)}
          onSuccess={() => {
            setPaying(null);
            reload(["instalments", "summary", "debtors", "creditors"]);
          }}
        />
      )}
      <ConfirmDialog
        open={collecting !== null}
        onOpenChange={(open) => !open && setCollecting(null)}
        title={T.collectTitle}
        description={collecting?.installmentId ? T.collectInstalmentQuestion : T.collectQuestion}
        actionLabel={T.confirm}
        cancelLabel={T.cancel}
        variant="default"
        onConfirm={collect}
      />
    </BalancesPageFrame>
  );
}
