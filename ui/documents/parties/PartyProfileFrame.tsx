// The frame of a party's profile page, customer or supplier: the loading and not-found states,
// the header with its actions, the details card, and the tabs of documents and account.
import { ArrowRight } from "lucide-react";
import { type ReactNode, useEffect, useState } from "react";
import { useNavigate } from "react-router";
import { toast } from "sonner";
import type { Party } from "../../data/customers";
import { Button } from "../../shell/ui/Button";
import { PageHeader } from "../../shell/ui/PageHeader";
import { Skeleton } from "../../shell/ui/Skeleton";
import { EmptyState } from "../../shell/ui/Table";
import { Tabs, TabsContent, TabsList, TabsTrigger } from "../../shell/ui/Tabs";
import { PartyLedgerView } from "../ledger/PartyLedgerView";
import type { PartyRecordState } from "./usePartyRecord";

export interface PartyProfileTexts {
  subtitle: string;
  back: string;
  loadFailed: string;
  notFound: string;
  backToList: string;
  loading?: string;
  invoicesTab: string;
  accountTab: string;
}

export interface PartyProfileFrameProps {
  state: PartyRecordState;
  kind: "customer" | "supplier";
  texts: PartyProfileTexts;
  listAddress: string;
  icon: ReactNode;
  testId: string;
  actions: (party: Party) => ReactNode;
  details: (party: Party) => ReactNode;
  documents: (party: Party) => ReactNode;
}

type ProfileTab = "documents" | "account";

export function PartyProfileFrame({
  state,
  kind,
  texts: T,
  listAddress,
  icon,
  testId,
  actions,
  details,
  documents,
}: PartyProfileFrameProps) {
  const navigate = useNavigate();
  const [tab, setTab] = useState<ProfileTab>("documents");

  useEffect(() => {
    if (state.kind === "failed") toast.error(T.loadFailed);
  }, [state.kind, T.loadFailed]);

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
          <Button variant="outline" onClick={() => navigate(listAddress)}>
            <ArrowRight aria-hidden="true" />
            {T.backToList}
          </Button>
        }
      />
    );
  }

  const { party } = state;
  return (
    <div className="grid grid-cols-[minmax(0,1fr)] gap-4" data-testid={testId}>
      <div className="flex items-start gap-2">
        <Button variant="ghost" size="icon" aria-label={T.back} onClick={() => navigate(listAddress)}>
          <ArrowRight aria-hidden="true" />
        </Button>
        <PageHeader className="min-w-0 flex-1" title={party.name} description={T.subtitle} icon={icon} actions={actions(party)} />
      </div>
      {details(party)}
      <Tabs value={tab} onValueChange={(value) => setTab(value as ProfileTab)}>
        <TabsList>
          <TabsTrigger value="documents">{T.invoicesTab}</TabsTrigger>
          <TabsTrigger value="account">{T.accountTab}</TabsTrigger>
        </TabsList>
        <TabsContent value="documents">{documents(party)}</TabsContent>
        <TabsContent value="account">
          <PartyLedgerView entityType={kind} entityId={party.id} />
        </TabsContent>
      </Tabs>
    </div>
  );
}
