// "/dashboard/purchases/edit": changes a recorded purchase. The form is the new page's body
// without the paid switch and the balance hand-over; payments are handled on the detail page.
import { ArrowRight, FilePen, Save } from "lucide-react";
import { type MutableRefObject, type ReactNode, useCallback, useEffect, useRef, useState } from "react";
import { useNavigate, useSearchParams } from "react-router";
import { toast } from "sonner";
import { DATA_UPDATED_EVENT, useCurrency, useLocale, usePurchases } from "../data/context";
import { toPersianNumber } from "../data/format";
import type { Purchase } from "../data/purchases";
import { useFormShortcuts } from "../documents/invoiceForm/useFormShortcuts";
import { Button } from "../shell/ui/Button";
import { PageHeader } from "../shell/ui/PageHeader";
import { Skeleton } from "../shell/ui/Skeleton";
import { EmptyState } from "../shell/ui/Table";
import { Tooltip } from "../shell/ui/Tooltip";
import { PurchaseQuickSearch } from "./PurchaseQuickSearch";
import { purchaseFormProblems } from "./purchaseForm/formProblems";
import { editedPurchaseToSave, purchaseAmounts } from "./purchaseForm/purchaseAmounts";
import { formFromPurchase, type PurchaseFormDefaults, type PurchaseFormState } from "./purchaseForm/purchaseForm";
import { PurchaseFormBody } from "./purchaseForm/PurchaseFormBody";
import { showProblems } from "./purchaseForm/showProblems";
import { PURCHASE_FORM_TEXTS as T } from "./purchaseForm/texts";
import { usePurchaseLines } from "./purchaseForm/usePurchaseLines";
import { useSaveGuard } from "../shell/ui/useSaveGuard";

type Loaded = { kind: "none" } | { kind: "loading" } | { kind: "missing" } | { kind: "ready"; purchase: Purchase; round: number };

const previewAddress = (id: string) => `/dashboard/purchases/preview?id=${encodeURIComponent(id)}`;

export function EditPurchasePage() {
  const navigate = useNavigate();
  const [params, setParams] = useSearchParams();
  const { getPurchaseById } = usePurchases();
  const { currency } = useCurrency();
  const { userLocale } = useLocale();
  const id = params.get("id");
  const [loaded, setLoaded] = useState<Loaded>(id ? { kind: "loading" } : { kind: "none" });
  // Set while the form holds the user's changes or its own save runs: an announced change
  // elsewhere (a supplier added from the picker) then never throws the edits away.
  const holdForm = useRef(false);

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
        const purchase = await getPurchaseById(id);
        if (!current || mine !== round) return;
        setLoaded(purchase ? { kind: "ready", purchase, round: mine } : { kind: "missing" });
      } catch (err) {
        console.error("Error loading purchase:", err);
        if (current) toast.error(T.loadFailed);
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
  }, [id, getPurchaseById]);

  const header = (number: string | null, actions?: ReactNode) => (
    <PageHeader
      title={T.editTitle}
      icon={<FilePen aria-hidden="true" />}
      titleExtra={
        number !== null && (
          <span className="font-normal text-muted-foreground" data-testid="header-number">
            (<span dir="ltr">#{toPersianNumber(number)}</span>)
          </span>
        )
      }
      actions={
        <>
          <Button variant="ghost" onClick={() => navigate(-1)}>
            <ArrowRight aria-hidden="true" />
            {T.back}
          </Button>
          <div className="w-72">
            <PurchaseQuickSearch autoFocus={!id} onData={(purchase) => setParams({ id: purchase.id }, { replace: true })} />
          </div>
          {actions ?? (
            <Button variant="success" disabled>
              <Save aria-hidden="true" />
              {T.editSave}
            </Button>
          )}
        </>
      }
    />
  );

  if (loaded.kind === "loading") {
    return (
      <div className="grid gap-4" aria-busy="true" data-testid="edit-purchase">
        {header(null)}
        <Skeleton className="h-48 w-full" />
        <Skeleton className="h-64 w-full" />
      </div>
    );
  }
  if (loaded.kind !== "ready") {
    return (
      <div className="grid gap-4" data-testid="edit-purchase">
        {header(null)}
        {loaded.kind === "missing" ? (
          <EmptyState title={T.notFound} description={T.notFoundHint} />
        ) : (
          <EmptyState
            title={T.noneChosen}
            action={
              <p className="max-w-sm text-sm text-muted-foreground">
                {T.chooseBefore}
                <strong>{T.chooseForEdit}</strong> {T.chooseAfter}
              </p>
            }
          />
        )}
      </div>
    );
  }
  return (
    <EditPurchaseForm
      // A newly loaded purchase (another id, or the same one read again) starts the form afresh.
      key={`${loaded.purchase.id}:${loaded.round}`}
      purchase={loaded.purchase}
      defaults={{ currency, calendar: userLocale, unit: "" }}
      holdForm={holdForm}
      header={header}
    />
  );
}

function EditPurchaseForm({
  purchase,
  defaults,
  holdForm,
  header,
}: {
  purchase: Purchase;
  defaults: PurchaseFormDefaults;
  holdForm: MutableRefObject<boolean>;
  header: (number: string | null, actions?: ReactNode) => ReactNode;
}) {
  const navigate = useNavigate();
  const { updatePurchase } = usePurchases();
  const [form, setForm] = useState<PurchaseFormState>(() => formFromPurchase(purchase, defaults));
  const [saving, setSaving, claimSaving] = useSaveGuard();
  const formRef = useRef(form);
  formRef.current = form;
  const savingRef = useRef(false);

  const change = useCallback(
    (update: (f: PurchaseFormState) => PurchaseFormState) => {
      holdForm.current = true;
      setForm(update);
    },
    [holdForm],
  );
  // New lines on the edit page carry no default unit.
  const lines = usePurchaseLines(change, "");

  const save = useCallback(async () => {
    if (savingRef.current) return;
    const current = formRef.current;
    const problems = purchaseFormProblems(current);
    if (problems.length > 0) {
      showProblems(problems);
      return;
    }
    savingRef.current = true;
    holdForm.current = true;
    if (!claimSaving()) return;
    try {
      const ok = await updatePurchase(purchase.id, editedPurchaseToSave(current));
      if (!ok) {
        toast.error(T.editFailed);
        return;
      }
      toast.success(T.edited);
      navigate(previewAddress(purchase.id));
    } catch (err) {
      console.error("Error updating purchase:", err);
      toast.error(T.editFailed);
    } finally {
      savingRef.current = false;
      setSaving(false);
    }
  }, [holdForm, purchase.id, navigate, updatePurchase, setSaving, claimSaving]);

  useFormShortcuts({ save: () => void save(), addLine: () => lines.addLineItem(), instalment: () => undefined });

  return (
    <div className="grid grid-cols-[minmax(0,1fr)] gap-4" data-testid="edit-purchase">
      {header(
        purchase.purchaseNumber ?? "",
        <Tooltip content={T.saveHint}>
          <Button variant="success" busy={saving} onClick={() => void save()} data-testid="save-purchase">
            {!saving && <Save aria-hidden="true" />}
            {T.editSave}
          </Button>
        </Tooltip>,
      )}
      <PurchaseFormBody form={form} change={change} amounts={purchaseAmounts(form)} lines={lines} />
    </div>
  );
}
