// "/dashboard/customers/customer?id=": one customer's details, documents and account.
import { ArrowRight, FilePlus2, ScrollText, UserRound } from "lucide-react";
import { useEffect, useState } from "react";
import { toast } from "sonner";
import { useNavigate, useSearchParams } from "react-router";
import { PartyLedgerView } from "../documents/ledger/PartyLedgerView";
import { Button } from "../shell/ui/Button";
import { PageHeader } from "../shell/ui/PageHeader";
import { Skeleton } from "../shell/ui/Skeleton";
import { EmptyState } from "../shell/ui/Table";
import { Tabs, TabsContent, TabsList, TabsTrigger } from "../shell/ui/Tabs";
import { newInvoiceAddress, statementAddress } from "./directory/customerRules";
import { DeleteCustomerDialog } from "./directory/DeleteCustomerDialog";
import { EditCustomerDialog } from "./directory/EditCustomerDialog";
import { PROFILE_TEXTS as T } from "./directory/texts";
import { CustomerDetailsCard } from "./profile/CustomerDetailsCard";
import { CustomerInvoicesTab } from "./profile/CustomerInvoicesTab";
import { useCustomer } from "./profile/useCustomer";

const LIST_ADDRESS = "/dashboard/customers";

type ProfileTab = "invoices" | "account";

export function CustomerProfilePage() {
  const navigate = useNavigate();
  const [params] = useSearchParams();
  const id = params.get("id");
  const state = useCustomer(id);
  const [tab, setTab] = useState<ProfileTab>("invoices");

  useEffect(() => {
    if (state.kind === "failed") toast.error(T.loadFailed);
  }, [state.kind]);

  if (state.kind === "loading") {
    return (
      <div role="status" className="grid gap-3" aria-busy="true" aria-label={T.loading}>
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
          <Button variant="outline" onClick={() => navigate(LIST_ADDRESS)}>
            <ArrowRight aria-hidden="true" />
            {T.backToList}
          </Button>
        }
      />
    );
  }

  const { customer } = state;
  return (
    <div className="grid grid-cols-[minmax(0,1fr)] gap-4" data-testid="customer-profile">
      <div className="flex items-start gap-2">
        <Button variant="ghost" size="icon" aria-label={T.back} onClick={() => navigate(LIST_ADDRESS)}>
          <ArrowRight aria-hidden="true" />
        </Button>
        <PageHeader
          className="min-w-0 flex-1"
          title={customer.name}
          description={T.subtitle}
          icon={<UserRound aria-hidden="true" />}
          actions={
            <>
              <DeleteCustomerDialog customer={customer} triggerSize="default" onDeleted={() => navigate(LIST_ADDRESS)} />
              <Button variant="outline" onClick={() => navigate(statementAddress(customer.id))}>
                <ScrollText aria-hidden="true" />
                {T.statement}
              </Button>
              <EditCustomerDialog customer={customer} triggerSize="default" />
              <Button onClick={() => navigate(newInvoiceAddress(customer.id))}>
                <FilePlus2 aria-hidden="true" />
                {T.newInvoice}
              </Button>
            </>
          }
        />
      </div>
      <CustomerDetailsCard customer={customer} />
      <Tabs value={tab} onValueChange={(value) => setTab(value as ProfileTab)}>
        <TabsList>
          <TabsTrigger value="invoices">{T.invoicesTab}</TabsTrigger>
          <TabsTrigger value="account">{T.accountTab}</TabsTrigger>
        </TabsList>
        <TabsContent value="invoices">
          <CustomerInvoicesTab customerId={customer.id} />
        </TabsContent>
        <TabsContent value="account">
          <PartyLedgerView entityType="customer" entityId={customer.id} />
        </TabsContent>
      </Tabs>
    </div>
  );
}
