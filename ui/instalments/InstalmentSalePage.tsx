// "/dashboard/installment-sales": issuing an instalment sale. The page keeps the form, its
// cheque drafts and their draft in storage, computes the plan as the figures change, checks it
// all at once and issues the sale, then opens it.
import { Banknote, CalendarRange, RotateCcw, Save } from "lucide-react";
import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import { useNavigate, useSearchParams } from "react-router";
import { toast } from "sonner";
import { useCustomers, useInstallmentSales, useInvoices, useSettings } from "../data/context";
import type { Party } from "../data/customers";
import { readAmount, toPersianNumber } from "../data/format";
import type { UserSettings } from "../data/settings";
import { defaultUnitOf } from "../documents/invoiceForm/invoiceForm";
import { InvoiceFormBody } from "../documents/invoiceForm/InvoiceFormBody";
import { InvoiceNumberField } from "../documents/invoiceForm/InvoiceNumberField";
import { liveAmounts } from "../documents/invoiceForm/liveAmounts";
import type { ManualNumber } from "../documents/invoiceForm/manualNumber";
import { useFormShortcuts } from "../documents/invoiceForm/useFormShortcuts";
import { type FormChange, useLineHandlers } from "../documents/invoiceForm/useLineHandlers";
import { useNextInvoiceNumber } from "../documents/invoiceForm/useNextInvoiceNumber";
import { Badge } from "../shell/ui/Badge";
import { Button } from "../shell/ui/Button";
import { PageHeader } from "../shell/ui/PageHeader";
import { Skeleton } from "../shell/ui/Skeleton";
import { Tooltip } from "../shell/ui/Tooltip";
import { paidBeforeCheque, renumberAfterRemoval, rowsWithCheques, withDraft, withoutDraft } from "./sale/chequeDrafts";
import { removeInstalmentDraft, restoreInstalmentDraft, writeInstalmentDraft } from "./sale/instalmentDraft";
import {
  formPlan,
  initialInstalmentForm,
  withCalendar,
  type ChequeDrafts,
  type InstalmentFormState,
  type PlanFields,
  type PlanMode,
} from "./sale/instalmentForm";
import { instalmentToSave } from "./sale/instalmentToSave";
import { PlanSettingsCard, type AddRowState } from "./sale/PlanSettingsCard";
import { PlanSummaryCard } from "./sale/PlanSummaryCard";
import { PlanTable } from "./sale/PlanTable";
import { instalmentFormProblems } from "./sale/planProblems";
import { SALE_TEXTS as T, SETTINGS_TEXTS } from "./sale/texts";
import { offsetOf, offsetUnitOf, proposedNextDueDate } from "./schedule";
import { useSaveGuard } from "../shell/ui/useSaveGuard";

const DRAFT_NOTICE_MS = 900;
const RESET_WARNING_MS = 10_000;
const EMPTY_ADD_ROW: AddRowState = { amount: "", dueDate: "" };

export function InstalmentSalePage() {
  const { settings, isLoading } = useSettings();
  if (isLoading) {
    return (
      <div className="grid gap-4" aria-busy="true">
        <Skeleton className="h-12 w-72" />
        <Skeleton className="h-48 w-full" />
        <Skeleton className="h-64 w-full" />
      </div>
    );
  }
  return <InstalmentSaleForm settings={settings} />;
}

function showProblems(title: string, problems: readonly string[]): void {
  toast.warning(title, {
    description: (
      <div className="grid gap-0.5" data-testid="form-problems">
        {problems.map((problem) => (
          <span key={problem}>• {problem}</span>
        ))}
      </div>
    ),
  });
}

function InstalmentSaleForm({ settings }: { settings: UserSettings | null }) {
  const navigate = useNavigate();
  const [searchParams] = useSearchParams();
  const { addInvoice } = useInvoices();
  const { syncInstallmentCheques } = useInstallmentSales();
  const { getCustomerById } = useCustomers();
  const nextNumber = useNextInvoiceNumber();
  const defaultUnit = defaultUnitOf(settings);

  const restoredDraft = useRef(false);
  const [start] = useState(() => {
    const initial = initialInstalmentForm(settings);
    const restored = restoreInstalmentDraft(initial, window.localStorage);
    restoredDraft.current = restored !== null;
    return restored ?? { form: initial, drafts: {} };
  });
  const [form, setForm] = useState<InstalmentFormState>(start.form);
  const [drafts, setDrafts] = useState<ChequeDrafts>(start.drafts);
  const [manual, setManual] = useState<ManualNumber>({ on: false, typed: "" });
  const [addRow, setAddRow] = useState<AddRowState>(EMPTY_ADD_ROW);
  const [customerBalances, setCustomerBalances] = useState<Record<string, number>>({});
  const [saving, setSaving, claimSaving] = useSaveGuard();

  const plan = useMemo(() => formPlan(form), [form]);
  const rows = useMemo(() => rowsWithCheques(plan.installments, drafts), [plan, drafts]);

  // The newest state for the handlers that keys and promises call later.
  const latest = useRef({ form, drafts, manual, plan });
  latest.current = { form, drafts, manual, plan };
  // The draft starts with the user's first change, not with the page's own first state.
  const dirty = useRef(false);
  // One save at a time: a second key or click while one runs does nothing.
  const savingRef = useRef(false);

  const change = useCallback((update: (f: InstalmentFormState) => InstalmentFormState) => {
    dirty.current = true;
    setForm(update);
  }, []);
  // The shared form body changes the invoice fields; the plan block rides along.
  const bodyChange: FormChange = useCallback((update) => change((f) => ({ ...f, ...update(f) })), [change]);
  const changePlan = useCallback(
    (update: (p: PlanFields) => PlanFields) => change((f) => ({ ...f, installmentData: update(f.installmentData) })),
    [change],
  );
  const changeDrafts = useCallback((update: (d: ChequeDrafts) => ChequeDrafts) => {
    dirty.current = true;
    setDrafts(update);
  }, []);

  useEffect(() => {
    if (dirty.current) writeInstalmentDraft(form, drafts, window.localStorage);
  }, [form, drafts]);

  useEffect(() => {
    if (restoredDraft.current) toast.info(T.draftRestored, { duration: DRAFT_NOTICE_MS });
  }, []);

  const pickCustomer = useCallback(
    (party: Party) =>
      change((f) => ({
        ...f,
        customer: {
          name: party.name ?? "",
          phone: party.phone ?? "",
          address: party.address ?? "",
          nationalCode: party.nationalCode ?? "",
          id: party.id ?? "",
        },
      })),
    [change],
  );

  const customerId = searchParams.get("customerId");
  useEffect(() => {
    if (!customerId) return;
    let current = true;
    getCustomerById(customerId)
      .then((party) => {
        if (current && party) pickCustomer(party);
      })
      .catch(() => undefined);
    return () => {
      current = false;
    };
  }, [customerId, getCustomerById, pickCustomer]);

  const lines = useLineHandlers(bodyChange, defaultUnit);
  const { addLineItem } = lines;

  const setMode = (mode: PlanMode) => {
    if (mode === form.installmentData.mode) return;
    if (mode === "manual") {
      const typed = plan.installments.map((row) => ({ id: row.id, dueDate: row.dueDate, amount: row.amount }));
      changePlan((p) => ({ ...p, mode, manualInstallments: typed }));
      toast.info(SETTINGS_TEXTS.toManual);
    } else {
      changePlan((p) => ({ ...p, mode, manualInstallments: [] }));
      toast.info(SETTINGS_TEXTS.toAuto);
    }
  };

  const proposedDue = proposedNextDueDate({
    rows: form.installmentData.manualInstallments,
    startDate: form.installmentData.startDate,
    issueDate: form.issueDate,
    startOffset: offsetOf(form.installmentData.startOffset),
    startOffsetUnit: offsetUnitOf(form.installmentData.startOffsetUnit),
    dateType: form.dateType,
  });
  const shownAddRow = { ...addRow, dueDate: addRow.dueDate || proposedDue };

  const addManualRow = () => {
    const amount = readAmount(shownAddRow.amount);
    if (!(amount > 0)) {
      toast.warning(SETTINGS_TEXTS.needAmount);
      return;
    }
    if (shownAddRow.dueDate.trim() === "") {
      toast.warning(SETTINGS_TEXTS.needDate);
      return;
    }
    const row = { id: crypto.randomUUID(), dueDate: shownAddRow.dueDate, amount };
    changePlan((p) => ({ ...p, manualInstallments: [...p.manualInstallments, row] }));
    setAddRow(EMPTY_ADD_ROW);
  };

  const changeManualRow = (index: number, edit: { dueDate?: string; amount?: number }) =>
    changePlan((p) => ({ ...p, manualInstallments: p.manualInstallments.map((row, i) => (i === index ? { ...row, ...edit } : row)) }));

  const removeManualRow = (index: number) => {
    changePlan((p) => ({ ...p, manualInstallments: p.manualInstallments.filter((_, i) => i !== index) }));
    changeDrafts((d) => renumberAfterRemoval(d, index + 1));
  };

  const save = useCallback(async () => {
    if (savingRef.current) return;
    const current = latest.current;
    const problems = instalmentFormProblems(current.form, current.plan);
    if (problems.length > 0) {
      showProblems(T.problemsTitle, problems);
      return;
    }
    savingRef.current = true;
    if (!claimSaving()) return;
    try {
      const stored = await addInvoice(instalmentToSave(current.form, current.plan, current.drafts, current.manual));
      if (!stored) throw new Error("the data context stored no instalment sale");
      // The sale is issued: from here on the form is done with, whatever the cheque run answers.
      const synced = await syncInstallmentCheques(stored.id);
      if (!synced) console.error("Instalment cheques were not synced for", stored.id);
      removeInstalmentDraft(window.localStorage);
      toast.success(T.saved, { description: `${T.savedNumber}${toPersianNumber(stored.invoiceNumber ?? "")}` });
      // The guard stays set: this form has been issued, and the page is left for the sale.
      navigate(`/dashboard/invoices/preview?id=${encodeURIComponent(stored.id)}`);
    } catch (err) {
      console.error("Error issuing installment sale:", err);
      toast.error(T.saveFailed);
      savingRef.current = false;
      setSaving(false);
    }
  }, [addInvoice, navigate, syncInstallmentCheques, setSaving, claimSaving]);

  const goToCashSale = useCallback(() => {
    const id = latest.current.form.customer.id;
    navigate(`/dashboard/invoice${id ? `?customerId=${encodeURIComponent(id)}` : ""}`);
  }, [navigate]);

  const reset = () => {
    toast.warning(T.resetTitle, {
      description: T.resetText,
      duration: RESET_WARNING_MS,
      action: {
        label: T.resetConfirm,
        onClick: () => {
          dirty.current = false;
          setForm(initialInstalmentForm(settings));
          setDrafts({});
          setManual({ on: false, typed: "" });
          setAddRow(EMPTY_ADD_ROW);
          setCustomerBalances({});
          removeInstalmentDraft(window.localStorage);
          toast.success(T.resetDone);
        },
      },
      cancel: { label: T.resetCancel, onClick: () => undefined },
    });
  };

  useFormShortcuts({ save: () => void save(), addLine: () => addLineItem(), instalment: goToCashSale });

  const amounts = liveAmounts(form);
  const shownNumber = manual.on ? manual.typed : nextNumber;
  const isManual = form.installmentData.mode === "manual";

  return (
    <div className="grid grid-cols-[minmax(0,1fr)] gap-4" data-testid="installment-sale">
      <PageHeader
        title={T.title}
        icon={<CalendarRange aria-hidden="true" />}
        titleExtra={
          <>
            {shownNumber !== null && (
              <span className="font-normal text-muted-foreground" data-testid="header-number">
                (<span dir="ltr">#{toPersianNumber(shownNumber)}</span>)
              </span>
            )}
            {manual.on && <Badge variant="warning">{T.manualMark}</Badge>}
          </>
        }
        actions={
          <>
            <Button variant="outline" onClick={reset}>
              <RotateCcw aria-hidden="true" />
              {T.reset}
            </Button>
            <Tooltip content={T.cashSaleHint}>
              <Button variant="secondary" onClick={goToCashSale}>
                <Banknote aria-hidden="true" />
                {T.cashSale}
              </Button>
            </Tooltip>
            <Tooltip content={T.saveHint}>
              <Button variant="success" busy={saving} onClick={save} data-testid="save-installment-sale">
                {!saving && <Save aria-hidden="true" />}
                {T.save}
              </Button>
            </Tooltip>
          </>
        }
      />

      <InvoiceFormBody
        form={form}
        change={bodyChange}
        settings={settings}
        amounts={amounts}
        lines={lines}
        pickCustomer={pickCustomer}
        issueDateRequired
        issuing={{ customerBalances, setCustomerBalances, paidAtIssue: false }}
        showDueDate={false}
        showCurrency={false}
        onCalendarChange={(dateType) => change((f) => withCalendar(f, dateType))}
        numberField={
          <InvoiceNumberField
            manual={manual.on}
            onManualChange={(on) => setManual((m) => ({ ...m, on }))}
            typed={manual.typed}
            onTypedChange={(typed) => setManual((m) => ({ ...m, typed }))}
            nextNumber={nextNumber}
          />
        }
        afterLines={
          <>
            <div className="grid grid-cols-[minmax(0,1fr)] items-start gap-4 lg:grid-cols-[minmax(0,1fr)_minmax(20rem,26rem)]">
              <PlanSettingsCard
                plan={form.installmentData}
                result={plan}
                total={amounts.total}
                currency={form.currency}
                dateType={form.dateType}
                onPlanChange={changePlan}
                onModeChange={setMode}
                addRow={shownAddRow}
                onAddRowChange={setAddRow}
                onAdd={addManualRow}
              />
              <PlanSummaryCard plan={plan} advance={readAmount(form.installmentData.advanceAmount)} currency={form.currency} />
            </div>
            <PlanTable
              rows={rows}
              manual={isManual}
              currency={form.currency}
              dateType={form.dateType}
              onChequeSave={(row, result) => {
                const base = plan.installments.find((r) => r.number === row.number) ?? row;
                changeDrafts((d) =>
                  withDraft(d, row.number, {
                    isSubmitted: result.isSubmitted,
                    cheque: result.cheque,
                    date: result.date,
                    paidAmountBeforeCheque: paidBeforeCheque(d, base),
                  }),
                );
              }}
              onChequeRemove={(row) => changeDrafts((d) => withoutDraft(d, row.number))}
              onRowChange={changeManualRow}
              onRowRemove={removeManualRow}
            />
          </>
        }
      />
    </div>
  );
}
