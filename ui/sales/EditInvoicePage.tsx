// "/dashboard/invoices/edit": changes an issued sales invoice. The form is the issuing form's
// body, without the draft and the paid-at-issue switch; payments are handled on the detail page.
import { ArrowRight, FilePen, Save } from "lucide-react";
import { type MutableRefObject, type ReactNode, useCallback, useEffect, useRef, useState } from "react";
import { useNavigate, useSearchParams } from "react-router";
import { toast } from "sonner";
import { DATA_UPDATED_EVENT, useInvoices, useSettings } from "../data/context";
import type { Party } from "../data/customers";
import { toPersianNumber } from "../data/format";
import { getInvoiceById, type Invoice } from "../data/invoices";
import type { UserSettings } from "../data/settings";
import { InvoiceQuickSearch } from "../documents/InvoiceQuickSearch";
import { Badge } from "../shell/ui/Badge";
import { Button } from "../shell/ui/Button";
import { PageHeader } from "../shell/ui/PageHeader";
import { Skeleton } from "../shell/ui/Skeleton";
import { EmptyState } from "../shell/ui/Table";
import { Tooltip } from "../shell/ui/Tooltip";
import { editRefusal } from "./invoiceDetail/detailKeys";
import { editedInvoiceToSave, formFromInvoice } from "./invoiceEdit/editForm";
import { EDIT_INVOICE_TEXTS as T } from "./invoiceEdit/texts";
import { invoiceFormProblems } from "../documents/invoiceForm/formProblems";
import { defaultUnitOf, type InvoiceFormState } from "../documents/invoiceForm/invoiceForm";
import { InvoiceFormBody } from "../documents/invoiceForm/InvoiceFormBody";
import { InvoiceNumberField } from "../documents/invoiceForm/InvoiceNumberField";
import type { ManualNumber } from "./newInvoice/invoiceToSave";
import { liveAmounts } from "../documents/invoiceForm/liveAmounts";
import { NEW_INVOICE_TEXTS } from "../documents/invoiceForm/texts";
import { useFormShortcuts } from "../documents/invoiceForm/useFormShortcuts";
import { useLineHandlers } from "../documents/invoiceForm/useLineHandlers";
import { useSaveGuard } from "../shell/ui/useSaveGuard";

type Loaded =
  { kind: "none" } | { kind: "loading" } | { kind: "missing" } | { kind: "failed" } | { kind: "ready"; invoice: Invoice; round: number };

const previewAddress = (id: string) => `/dashboard/invoices/preview?id=${encodeURIComponent(id)}`;

export function EditInvoicePage() {
  const { settings, isLoading } = useSettings();
  const navigate = useNavigate();
  const [params, setParams] = useSearchParams();
  const id = params.get("id");
  const [loaded, setLoaded] = useState<Loaded>(id ? { kind: "loading" } : { kind: "none" });
  // Set while the form holds the user's changes or its own save runs: then an announced
  // change elsewhere (a customer added from the picker) must not throw the edits away.
  const holdForm = useRef(false);

  // An instalment sale or a closed invoice is never edited here: its detail page opens instead.
  const refuse = useCallback(
    (invoice: Invoice): boolean => {
      const refusal = editRefusal(invoice);
      if (!refusal) return false;
      toast.info(refusal === "instalment" ? T.instalmentNotEditable : T.closedNotEditable);
      navigate(previewAddress(invoice.id), { replace: true });
      return true;
    },
    [navigate],
  );

  useEffect(() => {
    holdForm.current = false;
    if (!id) {
      setLoaded({ kind: "none" });
      return;
    }
    let current = true;
    let round = 0;
    const load = async () => {
      round += 1;
      const mine = round;
      try {
        const invoice = await getInvoiceById(id);
        if (!current || mine !== round) return;
        if (!invoice) setLoaded({ kind: "missing" });
        else if (!refuse(invoice)) setLoaded({ kind: "ready", invoice, round: mine });
      } catch (err) {
        console.error("Error loading invoice:", err);
        if (current) setLoaded({ kind: "failed" });
      }
    };
    setLoaded({ kind: "loading" });
    void load();
    const reload = () => {
      if (!holdForm.current) void load();
    };
    window.addEventListener(DATA_UPDATED_EVENT, reload);
    return () => {
      current = false;
      window.removeEventListener(DATA_UPDATED_EVENT, reload);
    };
  }, [id, refuse]);

  const choose = (invoice: Invoice) => {
    if (refuse(invoice)) return;
    setParams({ id: invoice.id }, { replace: true });
  };

  const header = (number: string | null, manual: ManualNumber | null, actions?: ReactNode) => (
    <PageHeader
      title={T.title}
      icon={<FilePen aria-hidden="true" />}
      titleExtra={
        number !== null && (
          <>
            <span className="font-normal text-muted-foreground" data-testid="header-number">
              (<span dir="ltr">#{toPersianNumber(manual?.on && manual.typed.trim() !== "" ? manual.typed : number)}</span>)
            </span>
            {manual?.on && manual.typed.trim() !== "" && <Badge variant="warning">{T.manualMark}</Badge>}
          </>
        )
      }
      actions={
        <>
          <Button variant="ghost" onClick={() => navigate(-1)}>
            <ArrowRight aria-hidden="true" />
            {T.back}
          </Button>
          <div className="w-72">
            <InvoiceQuickSearch onData={choose} />
          </div>
          {actions ?? (
            <Button variant="success" disabled>
              <Save aria-hidden="true" />
              {T.save}
            </Button>
          )}
        </>
      }
    />
  );

  if (isLoading || loaded.kind === "loading") {
    return (
      <div className="grid gap-4" aria-busy="true" data-testid="edit-invoice">
        {header(null, null)}
        <Skeleton className="h-48 w-full" />
        <Skeleton className="h-64 w-full" />
      </div>
    );
  }
  if (loaded.kind !== "ready") {
    return (
      <div className="grid gap-4" data-testid="edit-invoice">
        {header(null, null)}
        {loaded.kind === "missing" && <EmptyState title={T.notFound} description={T.notFoundHint} />}
        {loaded.kind === "failed" && <EmptyState title={T.loadFailed} />}
      </div>
    );
  }
  return (
    <EditInvoiceForm
      // A newly loaded invoice (another id, or the same one read again) starts the form afresh.
      key={`${loaded.invoice.id}:${loaded.round}`}
      invoice={loaded.invoice}
      settings={settings}
      holdForm={holdForm}
      header={header}
    />
  );
}

function EditInvoiceForm({
  invoice,
  settings,
  holdForm,
  header,
}: {
  invoice: Invoice;
  settings: UserSettings | null;
  holdForm: MutableRefObject<boolean>;
  header: (number: string | null, manual: ManualNumber | null, actions?: ReactNode) => ReactNode;
}) {
  const navigate = useNavigate();
  const { updateInvoice } = useInvoices();
  const [form, setForm] = useState<InvoiceFormState>(() => formFromInvoice(invoice, settings));
  const [manual, setManual] = useState<ManualNumber>({ on: false, typed: "" });
  const [saving, setSaving, claimSaving] = useSaveGuard();
  const formRef = useRef(form);
  formRef.current = form;
  const manualRef = useRef(manual);
  manualRef.current = manual;
  const savingRef = useRef(false);

  const change = useCallback(
    (update: (f: InvoiceFormState) => InvoiceFormState) => {
      holdForm.current = true;
      setForm(update);
    },
    [holdForm],
  );
  const lines = useLineHandlers(change, defaultUnitOf(settings));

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

  const save = useCallback(async () => {
    if (savingRef.current) return;
    const current = formRef.current;
    const problems = invoiceFormProblems(current);
    if (problems.length > 0) {
      toast.warning(NEW_INVOICE_TEXTS.problemsTitle, {
        description: (
          <div className="grid gap-0.5" data-testid="form-problems">
            {problems.map((problem) => (
              <span key={problem}>• {problem}</span>
            ))}
          </div>
        ),
      });
      return;
    }
    savingRef.current = true;
    holdForm.current = true;
    if (!claimSaving()) return;
    try {
      const ok = await updateInvoice(invoice.id, editedInvoiceToSave(current, manualRef.current));
      if (!ok) {
        console.error("Error saving invoice:", "the data context stored nothing");
        toast.error(T.saveFailed);
        return;
      }
      toast.success(T.saved);
      navigate(previewAddress(invoice.id));
    } catch (err) {
      console.error("Error saving invoice:", err);
      toast.error(T.saveFailed);
    } finally {
      savingRef.current = false;
      setSaving(false);
    }
  }, [holdForm, invoice.id, navigate, updateInvoice, setSaving, claimSaving]);

  useFormShortcuts({ save: () => void save(), addLine: () => lines.addLineItem(), instalment: () => undefined });

  const amounts = liveAmounts(form);
  return (
    <div className="grid grid-cols-[minmax(0,1fr)] gap-4" data-testid="edit-invoice">
      {header(
        invoice.invoiceNumber ?? "",
        manual,
        <Tooltip content={T.saveHint}>
          <Button variant="success" busy={saving} onClick={save} data-testid="save-invoice">
            {!saving && <Save aria-hidden="true" />}
            {T.save}
          </Button>
        </Tooltip>,
      )}
      <InvoiceFormBody
        form={form}
        change={change}
        settings={settings}
        amounts={amounts}
        lines={lines}
        pickCustomer={pickCustomer}
        issueDateRequired={false}
        numberField={
          <InvoiceNumberField
            manual={manual.on}
            onManualChange={(on) => {
              holdForm.current = true;
              setManual((m) => ({ ...m, on }));
            }}
            typed={manual.typed}
            onTypedChange={(typed) => {
              holdForm.current = true;
              setManual((m) => ({ ...m, typed }));
            }}
            nextNumber={invoice.invoiceNumber ?? ""}
          />
        }
      />
    </div>
  );
}
