// "/dashboard/invoice": issuing a new sales invoice. The page keeps the form (and its draft),
// checks it all at once, and hands the invoice to the data context.
import { CalendarClock, FilePlus2, RotateCcw, Save } from "lucide-react";
import { useCallback, useEffect, useRef, useState } from "react";
import { useNavigate, useSearchParams } from "react-router";
import { toast } from "sonner";
import { useCustomers, useInvoices, useSettings } from "../data/context";
import type { Party } from "../data/customers";
import { toPersianNumber } from "../data/format";
import type { UserSettings } from "../data/settings";
import { Badge } from "../shell/ui/Badge";
import { Button } from "../shell/ui/Button";
import { PageHeader } from "../shell/ui/PageHeader";
import { Skeleton } from "../shell/ui/Skeleton";
import { ConfirmDialog } from "../shell/ui/ConfirmDialog";
import { Tooltip } from "../shell/ui/Tooltip";
import { invoiceFormProblems } from "../documents/invoiceForm/formProblems";
import { defaultUnitOf, initialInvoiceForm, type InvoiceFormState } from "../documents/invoiceForm/invoiceForm";
import { removeInvoiceDraft, restoreInvoiceDraft, writeInvoiceDraft } from "../documents/invoiceForm/invoiceDraft";
import { InvoiceFormBody } from "../documents/invoiceForm/InvoiceFormBody";
import { InvoiceNumberField } from "../documents/invoiceForm/InvoiceNumberField";
import { leavingLosesWork } from "./newInvoice/leaveForm";
import { invoiceToSave, type ManualNumber } from "./newInvoice/invoiceToSave";
import { liveAmounts } from "../documents/invoiceForm/liveAmounts";
import { NEW_INVOICE_TEXTS as T } from "../documents/invoiceForm/texts";
import { useFormShortcuts } from "../documents/invoiceForm/useFormShortcuts";
import { useLineHandlers } from "../documents/invoiceForm/useLineHandlers";
import { useNextInvoiceNumber } from "../documents/invoiceForm/useNextInvoiceNumber";
import { useSaveGuard } from "../shell/ui/useSaveGuard";

const DRAFT_NOTICE_MS = 900;
const RESET_WARNING_MS = 10_000;

export function NewInvoicePage() {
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
  return <NewInvoiceForm settings={settings} />;
}

function showProblems(problems: readonly string[]): void {
  toast.warning(T.problemsTitle, {
    description: (
      <div className="grid gap-0.5" data-testid="form-problems">
        {problems.map((problem) => (
          <span key={problem}>• {problem}</span>
        ))}
      </div>
    ),
  });
}

function NewInvoiceForm({ settings }: { settings: UserSettings | null }) {
  const navigate = useNavigate();
  const [searchParams] = useSearchParams();
  const { addInvoice } = useInvoices();
  const { getCustomerById } = useCustomers();
  const nextNumber = useNextInvoiceNumber();
  const defaultUnit = defaultUnitOf(settings);

  const restoredDraft = useRef(false);
  const [form, setForm] = useState<InvoiceFormState>(() => {
    const initial = initialInvoiceForm(settings);
    const restored = restoreInvoiceDraft(initial, window.localStorage);
    restoredDraft.current = restored !== null;
    return restored ?? initial;
  });
  const [manual, setManual] = useState<ManualNumber>({ on: false, typed: "" });
  const [customerBalances, setCustomerBalances] = useState<Record<string, number>>({});
  const [saving, setSaving, claimSaving] = useSaveGuard();
  const [askLeave, setAskLeave] = useState(false);

  // The newest state for the handlers that keys and promises call later.
  const formRef = useRef(form);
  formRef.current = form;
  const manualRef = useRef(manual);
  manualRef.current = manual;
  // The draft starts with the user's first change, not with the page's own first state.
  const dirty = useRef(false);
  // One save at a time: a second key or click while one runs does nothing.
  const savingRef = useRef(false);

  const change = useCallback((update: (f: InvoiceFormState) => InvoiceFormState) => {
    dirty.current = true;
    setForm(update);
  }, []);

  useEffect(() => {
    if (dirty.current) writeInvoiceDraft(form, window.localStorage);
  }, [form]);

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

  const lines = useLineHandlers(change, defaultUnit);
  const { addLineItem } = lines;

  const save = useCallback(async () => {
    if (savingRef.current) return;
    const current = formRef.current;
    const problems = invoiceFormProblems(current);
    if (problems.length > 0) {
      showProblems(problems);
      return;
    }
    savingRef.current = true;
    if (!claimSaving()) return;
    try {
      const stored = await addInvoice(invoiceToSave(current, manualRef.current));
      if (!stored) throw new Error("the data context stored no invoice");
      toast.success(T.saved, { description: `${T.savedNumber}${toPersianNumber(stored.invoiceNumber ?? "")}` });
      removeInvoiceDraft(window.localStorage);
      // The guard stays set: this form has been issued, and the page is left for the invoice.
      navigate(`/dashboard/invoices/preview?id=${encodeURIComponent(stored.id)}`);
    } catch (err) {
      console.error("Error issuing invoice:", err);
      toast.error(T.saveFailed);
      savingRef.current = false;
      setSaving(false);
    }
  }, [addInvoice, navigate, setSaving, claimSaving]);

  const goToInstalment = useCallback(() => {
    const id = formRef.current.customer.id;
    navigate(`/dashboard/installment-sales${id ? `?customerId=${encodeURIComponent(id)}` : ""}`);
  }, [navigate]);

  // Typed data that the draft would not bring back is never dropped without asking.
  const openInstalment = useCallback(() => {
    const state = { form: formRef.current, initial: initialInvoiceForm(settings), manual: manualRef.current, changed: dirty.current };
    if (leavingLosesWork(state)) setAskLeave(true);
    else goToInstalment();
  }, [goToInstalment, settings]);

  const reset = () => {
    toast.warning(T.resetTitle, {
      description: T.resetText,
      duration: RESET_WARNING_MS,
      action: {
        label: T.resetConfirm,
        onClick: () => {
          dirty.current = false;
          setForm(initialInvoiceForm(settings));
          setManual({ on: false, typed: "" });
          setCustomerBalances({});
          removeInvoiceDraft(window.localStorage);
          toast.success(T.resetDone);
        },
      },
      cancel: { label: T.resetCancel, onClick: () => undefined },
    });
  };

  useFormShortcuts({ save: () => void save(), addLine: () => addLineItem(), instalment: openInstalment });

  const amounts = liveAmounts(form);
  const shownNumber = manual.on ? manual.typed : nextNumber;

  return (
    // One column that may shrink below its content, so a wide table scrolls inside its card.
    <div className="grid grid-cols-[minmax(0,1fr)] gap-4" data-testid="new-invoice">
      <PageHeader
        title={T.title}
        icon={<FilePlus2 aria-hidden="true" />}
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
            <Tooltip content={T.resetHint}>
              <Button variant="outline" onClick={reset}>
                <RotateCcw aria-hidden="true" />
                {T.reset}
              </Button>
            </Tooltip>
            <Tooltip content={T.instalmentHint}>
              <Button variant="secondary" onClick={openInstalment}>
                <CalendarClock aria-hidden="true" />
                {T.instalment}
              </Button>
            </Tooltip>
            <Tooltip content={T.saveHint}>
              <Button variant="success" busy={saving} onClick={save} data-testid="save-invoice">
                {!saving && <Save aria-hidden="true" />}
                {T.save}
              </Button>
            </Tooltip>
          </>
        }
      />

      <InvoiceFormBody
        form={form}
        change={change}
        settings={settings}
        amounts={amounts}
        lines={lines}
        pickCustomer={pickCustomer}
        issueDateRequired
        issuing={{ customerBalances, setCustomerBalances }}
        numberField={
          <InvoiceNumberField
            manual={manual.on}
            onManualChange={(on) => setManual((m) => ({ ...m, on }))}
            typed={manual.typed}
            onTypedChange={(typed) => setManual((m) => ({ ...m, typed }))}
            nextNumber={nextNumber}
          />
        }
      />

      <ConfirmDialog
        open={askLeave}
        onOpenChange={setAskLeave}
        title={T.leaveTitle}
        description={T.leaveText}
        actionLabel={T.leaveConfirm}
        cancelLabel={T.leaveCancel}
        variant="warning"
        onConfirm={goToInstalment}
      />
    </div>
  );
}
