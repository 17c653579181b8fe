// "/dashboard/purchases/suppliers/supplier?id=": one supplier's details, purchases and account.
import { ArrowRight, FilePlus2, ScrollText, Truck } from "lucide-react";
import { useEffect, useState } from "react";
import { useNavigate, useSearchParams } from "react-router";
import { toast } from "sonner";
import { PartyLedgerView } from "../documents/ledger/PartyLedgerView";
import { EditSupplierDialog } from "../documents/suppliers/EditSupplierDialog";
import { Button } from "../shell/ui/Button";
import { PageHeader } from "../shell/ui/PageHeader";
import { Skeleton } from "../shell/ui/Skeleton";
import { EmptyState } from "../shell/ui/Table";
import { Tabs, TabsContent, TabsList, TabsTrigger } from "../shell/ui/Tabs";
import { DeleteSupplierDialog } from "./suppliers/DeleteSupplierDialog";
import { newPurchaseAddress, statementAddress, SUPPLIER_LIST_ADDRESS } from "./suppliers/supplierAddresses";
import { SupplierDetailsCard } from "./suppliers/SupplierDetailsCard";
import { SupplierPurchasesTab } from "./suppliers/SupplierPurchasesTab";
import { SUPPLIER_PROFILE_TEXTS as T } from "./suppliers/texts";
import { useSupplier } from "./suppliers/useSupplier";

type ProfileTab = "invoice" | "account";

export function SupplierProfilePage() {
  const navigate = useNavigate();
  const [params] = useSearchParams();
  const id = params.get("id");
  const state = useSupplier(id);
  const [tab, setTab] = useState<ProfileTab>("invoice");

  useEffect(() => {
    if (state.kind === "failed") toast.error(T.loadFailed);
  }, [state.kind]);

  if (state.kind === "loading") {
    return (
      <div role="status" className="grid gap-3" aria-busy="true">
        <Skeleton className="h-12 w-full" />
        <Skeleton className="h-24 w-full" />
        <Skeleton className="h-64 w-full" />
      </div>
    );
  }
  if (state.kind !== "ready") {
    return (
      <EmptyState
        className="rounded-lg border bg-card py-16"
        title={state.kind === "failed" ? T.loadFailed : T.notFound}
        action={
          <Button variant="outline" onClick={() => navigate(SUPPLIER_LIST_ADDRESS)}>
            <ArrowRight aria-hidden="true" />
            {T.backToList}
          </Button>
        }
      />
    );
  }

  const { supplier } = state;
  return (
    <div className="grid grid-cols-[minmax(0,1fr)] gap-4" data-testid="supplier-profile">
      <div className="flex items-start gap-2">
        <Button variant="ghost" size="icon" aria-label={T.back} onClick={() => navigate(SUPPLIER_LIST_ADDRESS)}>
          <ArrowRight aria-hidden="true" />
        </Button>
        <PageHeader
          className="min-w-0 flex-1"
          title={supplier.name}
          description={T.subtitle}
          icon={<Truck aria-hidden="true" />}
          actions={
            <>
              <DeleteSupplierDialog supplier={supplier} size="lg" onSuccess={() => navigate(SUPPLIER_LIST_ADDRESS)} />
              <Button variant="outline" onClick={() => navigate(statementAddress(supplier.id))}>
                <ScrollText aria-hidden="true" />
                {T.statement}
              </Button>
              <EditSupplierDialog supplier={supplier} size="lg" />
              <Button onClick={() => navigate(newPurchaseAddress(supplier.id))}>
                <FilePlus2 aria-hidden="true" />
                {T.newPurchase}
              </Button>
            </>
          }
        />
      </div>
      <SupplierDetailsCard supplier={supplier} />
      <Tabs value={tab} onValueChange={(value) => setTab(value as ProfileTab)}>
        <TabsList>
          <TabsTrigger value="invoice">{T.invoicesTab}</TabsTrigger>
          <TabsTrigger value="account">{T.accountTab}</TabsTrigger>
        </TabsList>
        <TabsContent value="invoice">
          <SupplierPurchasesTab supplierId={supplier.id} />
        </TabsContent>
        <TabsContent value="account">
          <PartyLedgerView entityType="supplier" entityId={supplier.id} />
        </TabsContent>
      </Tabs>
    </div>
  );
}
