// "/dashboard/purchases/new": recording a purchase invoice. Nothing is kept as a draft; the
// form is checked all at once and handed to the data context, one save at a time.
import { Save, ShoppingBag } from "lucide-react";
import { useCallback, useEffect, useRef, useState } from "react";
import { useNavigate, useSearchParams } from "react-router";
import { toast } from "sonner";
import { useCurrency, useDefaultUnit, useLocale, usePurchases, useSettings, useSuppliers } from "../data/context";
import { toPersianNumber } from "../data/format";
import { useFormShortcuts } from "../documents/invoiceForm/useFormShortcuts";
import { Button } from "../shell/ui/Button";
import { PageHeader } from "../shell/ui/PageHeader";
import { Skeleton } from "../shell/ui/Skeleton";
import { Tooltip } from "../shell/ui/Tooltip";
import { purchaseFormProblems } from "./purchaseForm/formProblems";
import { newPurchaseToSave, purchaseAmounts } from "./purchaseForm/purchaseAmounts";
import { formSupplierOf, initialPurchaseForm, type PurchaseFormState } from "./purchaseForm/purchaseForm";
import { PurchaseFormBody } from "./purchaseForm/PurchaseFormBody";
import { showProblems } from "./purchaseForm/showProblems";
import { PURCHASE_FORM_TEXTS as T } from "./purchaseForm/texts";
import { usePurchaseLines } from "./purchaseForm/usePurchaseLines";
import { useSaveGuard } from "../shell/ui/useSaveGuard";

export function NewPurchasePage() {
  const { isLoading } = useSettings();
  if (isLoading) {
    return (
      <div className="grid gap-4" aria-busy="true">
        <Skeleton className="h-12 w-72" />
        <Skeleton className="h-48 w-full" />
        <Skeleton className="h-64 w-full" />
      </div>
    );
  }
  return <NewPurchaseForm />;
}

const nextNumber = (counter: unknown): number => {
  const n = Math.trunc(Number(counter));
  return (Number.isFinite(n) && n > 0 ? n : 0) + 1;
};

function NewPurchaseForm() {
  const navigate = useNavigate();
  const [params] = useSearchParams();
  const { settings } = useSettings();
  const { currency } = useCurrency();
  const { userLocale } = useLocale();
  const { defaultUnit } = useDefaultUnit();
  const { addPurchase } = usePurchases();
  const { getSupplierById } = useSuppliers();
  const [form, setForm] = useState<PurchaseFormState>(() => initialPurchaseForm({ currency, calendar: userLocale, unit: defaultUnit }));
  const [supplierBalances, setSupplierBalances] = useState<Record<string, number>>({});
  const [saving, setSaving, claimSaving] = useSaveGuard();
  const formRef = useRef(form);
  formRef.current = form;
  // One save at a time: a second key or click while one runs does nothing, and after a
  // success the page is left, so one form never gives two purchases.
  const savingRef = useRef(false);

  const change = useCallback((update: (f: PurchaseFormState) => PurchaseFormState) => setForm(update), []);
  const lines = usePurchaseLines(change, defaultUnit);

  const supplierId = params.get("supplierId");
  useEffect(() => {
    if (!supplierId) return;
    let current = true;
    getSupplierById(supplierId)
      .then((party) => {
        if (current && party) change((f) => ({ ...f, supplier: formSupplierOf(party as unknown as Record<string, unknown>) }));
      })
      .catch(() => undefined);
    return () => {
      current = false;
    };
  }, [supplierId, getSupplierById, change]);

  const save = useCallback(async () => {
    if (savingRef.current) return;
    const current = formRef.current;
    const problems = purchaseFormProblems(current);
    if (problems.length > 0) {
      showProblems(problems);
      return;
    }
    savingRef.current = true;
    if (!claimSaving()) return;
    try {
      const stored = await addPurchase(newPurchaseToSave(current));
      if (!stored) throw new Error("the data context stored no purchase");
      toast.success(T.saved, { description: `${T.savedNumber}${toPersianNumber(stored.purchaseNumber ?? "")}` });
      navigate(`/dashboard/purchases/preview?id=${encodeURIComponent(stored.id)}`);
    } catch (err) {
      console.error("Error adding purchase:", err);
      toast.error(T.saveFailed);
      savingRef.current = false;
      setSaving(false);
    }
  }, [addPurchase, navigate, setSaving, claimSaving]);

  useFormShortcuts({ save: () => void save(), addLine: () => lines.addLineItem(), instalment: () => undefined });

  const amounts = purchaseAmounts(form);
  return (
    <div className="grid grid-cols-[minmax(0,1fr)] gap-4" data-testid="new-purchase">
      <PageHeader
        title={T.newTitle}
        icon={<ShoppingBag aria-hidden="true" />}
        titleExtra={
          <span className="font-normal text-muted-foreground" data-testid="header-number">
            {T.newNumber(toPersianNumber(nextNumber(settings?.purchaseNumbering)))}
          </span>
        }
        actions={
          <Tooltip content={T.saveHint}>
            <Button variant="success" busy={saving} onClick={() => void save()} data-testid="save-purchase">
              {!saving && <Save aria-hidden="true" />}
              {T.save}
            </Button>
          </Tooltip>
        }
      />
      <PurchaseFormBody form={form} change={change} amounts={amounts} lines={lines} issuing={{ supplierBalances, setSupplierBalances }} />
    </div>
  );
}
