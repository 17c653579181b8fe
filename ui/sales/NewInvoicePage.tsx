// "/dashboard/invoice": issuing a new sales invoice. The page keeps the form (and its draft),
// checks it all at once, and hands the invoice to the data context.
import { CalendarClock, FilePlus2, RotateCcw, Save } from "lucide-react";
import { useCallback, useEffect, useRef, useState } from "react";
import { useNavigate, useSearchParams } from "react-router";
import { toast } from "sonner";
import { useCustomers, useInvoices, useItems, useNotes, useSettings } from "../data/context";
import type { Party } from "../data/customers";
import { toPersianNumber, type DiscountType } from "../data/format";
import type { UserSettings } from "../data/settings";
import { CustomerSelector } from "../documents/CustomerSelector";
import { DocumentTotalsCard } from "../documents/DocumentTotalsCard";
import { ItemsTabContent } from "../documents/ItemsTabContent";
import type { CatalogueLineFields, EditorLine, LineField } from "../documents/lineItems/editorLine";
import { Badge } from "../shell/ui/Badge";
import { Button } from "../shell/ui/Button";
import { Card, CardContent } from "../shell/ui/Card";
import { Label } from "../shell/ui/Label";
import { PageHeader } from "../shell/ui/PageHeader";
import { Skeleton } from "../shell/ui/Skeleton";
import { ConfirmDialog } from "../shell/ui/ConfirmDialog";
import { Tooltip } from "../shell/ui/Tooltip";
import { CurrencyChanger } from "../shell/widgets/CurrencyChanger";
import { DateField } from "../shell/widgets/DateField";
import { LocaleChanger } from "../shell/widgets/LocaleChanger";
import { BankAccountBox } from "./newInvoice/BankAccountBox";
import { invoiceFormProblems } from "./newInvoice/formProblems";
import { defaultUnitOf, initialInvoiceForm, type InvoiceFormState } from "./newInvoice/invoiceForm";
import { removeInvoiceDraft, restoreInvoiceDraft, writeInvoiceDraft } from "./newInvoice/invoiceDraft";
import { InvoiceNoteBox } from "./newInvoice/InvoiceNoteBox";
import { InvoiceNumberField } from "./newInvoice/InvoiceNumberField";
import { leavingLosesWork } from "./newInvoice/leaveForm";
import { invoiceToSave, type ManualNumber } from "./newInvoice/invoiceToSave";
import { appendLine, duplicateLine, removeLine, setLineField } from "./newInvoice/lineEdits";
import { liveAmounts } from "./newInvoice/liveAmounts";
import { NEW_INVOICE_TEXTS as T } from "./newInvoice/texts";
import { useFormShortcuts } from "./newInvoice/useFormShortcuts";
import { useNextInvoiceNumber } from "./newInvoice/useNextInvoiceNumber";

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
  const { items: catalogue } = useItems();
  const { notes } = useNotes();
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
  const [saving, setSaving] = useState(false);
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

  const addLineItem = useCallback(
    (fields?: Partial<CatalogueLineFields>) => change((f) => ({ ...f, items: appendLine(f.items, defaultUnit, fields) })),
    [change, defaultUnit],
  );
  const updateLineItem = useCallback(
    (id: string, field: LineField, value: unknown) => change((f) => ({ ...f, items: setLineField(f.items, id, field, value) })),
    [change],
  );
  const removeLineItem = useCallback((id: string) => change((f) => ({ ...f, items: removeLine(f.items, id) })), [change]);
  const duplicateLineItem = useCallback((id: string) => change((f) => ({ ...f, items: duplicateLine(f.items, id) })), [change]);
  const reorderLines = useCallback((items: EditorLine[]) => change((f) => ({ ...f, items })), [change]);

  const save = useCallback(async () => {
    if (savingRef.current) return;
    const current = formRef.current;
    const problems = invoiceFormProblems(current);
    if (problems.length > 0) {
      showProblems(problems);
      return;
    }
    savingRef.current = true;
    setSaving(true);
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
  }, [addInvoice, navigate]);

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
  const bankAccounts = Array.isArray(settings?.bankDetails) ? settings.bankDetails : [];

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

      <Card>
        <CardContent className="grid gap-4">
          <CustomerSelector
            customerData={form.customer}
            selectCustomer={pickCustomer}
            selectedCurrency={form.currency}
            setCustomerBalances={setCustomerBalances}
          />
          <div className="grid gap-4 md:grid-cols-2 lg:grid-cols-3 xl:grid-cols-5">
            <InvoiceNumberField
              manual={manual.on}
              onManualChange={(on) => setManual((m) => ({ ...m, on }))}
              typed={manual.typed}
              onTypedChange={(typed) => setManual((m) => ({ ...m, typed }))}
              nextNumber={nextNumber}
            />
            <div className="grid gap-1.5">
              <Label htmlFor="issue-date">
                {T.issueDatePlaceholder} <span className="text-destructive">*</span>
              </Label>
              <DateField
                id="issue-date"
                value={form.issueDate}
                locale={form.dateType}
                placeholder={T.issueDatePlaceholder}
                onChange={(issueDate) => change((f) => ({ ...f, issueDate }))}
              />
            </div>
            <div className="grid gap-1.5">
              <Label htmlFor="due-date">{T.dueDateLabel}</Label>
              <DateField
                id="due-date"
                value={form.dueDate}
                locale={form.dateType}
                onChange={(dueDate) => change((f) => ({ ...f, dueDate }))}
              />
            </div>
            <CurrencyChanger selectedCurrency={form.currency} onChange={(currency) => change((f) => ({ ...f, currency }))} />
            <LocaleChanger
              selectedDateType={form.dateType}
              // Dates are written in the calendar of the form: a new calendar starts them afresh.
              onChange={(dateType) => change((f) => ({ ...f, dateType, issueDate: "", dueDate: "" }))}
            />
          </div>
        </CardContent>
      </Card>

      <ItemsTabContent
        items={form.items}
        currency={form.currency}
        addLineItem={addLineItem}
        updateLineItem={updateLineItem}
        removeLineItem={removeLineItem}
        duplicateLineItem={duplicateLineItem}
        onReorderItems={reorderLines}
        userItems={catalogue}
        enableItemDiscount
      />

      <div className="grid grid-cols-[minmax(0,1fr)] items-start gap-4 lg:grid-cols-[minmax(0,1fr)_minmax(20rem,26rem)]">
        <div className="grid gap-4">
          <InvoiceNoteBox notes={notes} value={form.notes} onChange={(notesText) => change((f) => ({ ...f, notes: notesText }))} />
          <BankAccountBox
            accounts={bankAccounts}
            showPaymentInfo={form.showPaymentInfo}
            selectedBankAccount={form.selectedBankAccount}
            onChange={(choice) => change((f) => ({ ...f, ...choice }))}
          />
        </div>
        <DocumentTotalsCard
          subtotal={amounts.subtotal}
          itemDiscounts={amounts.itemDiscounts}
          discountType={form.discountType}
          discountValue={form.discountValue}
          taxRate={form.taxRate}
          discountAmount={amounts.discountAmount}
          taxAmount={amounts.taxAmount}
          total={amounts.total}
          currency={form.currency}
          onDiscountTypeChange={(discountType: DiscountType) => change((f) => ({ ...f, discountType }))}
          onDiscountValueChange={(discountValue) => change((f) => ({ ...f, discountValue }))}
          onTaxRateChange={(taxRate) => change((f) => ({ ...f, taxRate }))}
          isPaid={form.isPaid}
          onIsPaidChange={(isPaid) => change((f) => ({ ...f, isPaid }))}
          customerBalances={customerBalances}
        />
      </div>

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
