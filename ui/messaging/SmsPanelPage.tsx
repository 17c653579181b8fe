// "پنل پیامک": send text messages from the three templates, read the history of every attempt,
// and the account (covered for now).
import { MessageSquare } from "lucide-react";
import { useCallback, useEffect, useState } from "react";
import { toast } from "sonner";
import { useSettings } from "../data/context";
import type { PartyWithBalances } from "../data/ledger";
import type { SmsHistoryEntry } from "../data/sms";
import { AppLoadingScreen } from "../shell/start/AppLoadingScreen";
import { Badge } from "../shell/ui/Badge";
import { PageHeader } from "../shell/ui/PageHeader";
import { Tabs, TabsContent, TabsList, TabsTrigger } from "../shell/ui/Tabs";
import { AccountTab } from "./smsPanel/AccountTab";
import { HistoryTab } from "./smsPanel/HistoryTab";
import { loadAllDebtors, loadHistory } from "./smsPanel/panelData";
import { SendTab } from "./smsPanel/SendTab";
import { accountReady, smsAccount } from "./smsPanel/smsAccount";
import { signatureName } from "./smsPanel/templates";
import { T } from "./smsPanel/texts";

type Tab = "send" | "history" | "account";

export function SmsPanelPage() {
  const { settings, isLoading, updateSettings } = useSettings();
  const [tab, setTab] = useState<Tab>("send");
  const [history, setHistory] = useState<SmsHistoryEntry[]>([]);
  const [debtors, setDebtors] = useState<PartyWithBalances[]>([]);
  const [typedSignature, setTypedSignature] = useState<string | null>(null);

  const reloadHistory = useCallback(() => {
    void loadHistory().then(setHistory);
  }, []);
  const reloadDebtors = useCallback(() => {
    loadAllDebtors()
      .then(setDebtors)
      .catch((err: unknown) => {
        console.error("Error loading debtors:", err);
        toast.error(T.debtorsFailed);
      });
  }, []);
  useEffect(() => {
    reloadHistory();
    reloadDebtors();
  }, [reloadHistory, reloadDebtors]);

  if (isLoading) return <AppLoadingScreen />;
  const settingsObject = settings as Record<string, unknown> | null;
  const account = smsAccount(settingsObject);
  const signature = signatureName(typedSignature, settingsObject);
  const saveSignature = async (text: string) => {
    const ok = await updateSettings({ smsCompanyName: text }).catch(() => false);
    if (!ok) toast.error(T.signatureSaveFailed);
  };

  return (
    <div className="space-y-4 p-4" dir="rtl">
      <PageHeader
        title={T.pageTitle}
        icon={<MessageSquare className="size-6" aria-hidden="true" />}
        titleExtra={!accountReady(account) && <Badge variant="warning">{T.notSetUp}</Badge>}
      />
      <Tabs value={tab} onValueChange={(v) => setTab(v as Tab)}>
        <TabsList>
          <TabsTrigger value="send">{T.tabSend}</TabsTrigger>
          <TabsTrigger value="history">{T.tabHistory}</TabsTrigger>
          <TabsTrigger value="account">{T.tabAccount}</TabsTrigger>
        </TabsList>
        <TabsContent value="send" forceMount hidden={tab !== "send"}>
          <SendTab
            account={account}
            signature={signature}
            onSignatureTyped={setTypedSignature}
            onSignatureSave={(text) => void saveSignature(text)}
            debtors={debtors}
            onOpenAccount={() => setTab("account")}
            onSent={(bulk) => {
              reloadHistory();
              if (bulk) reloadDebtors();
            }}
          />
        </TabsContent>
        <TabsContent value="history">
          <HistoryTab rows={history} onReload={reloadHistory} onCleared={() => setHistory([])} />
        </TabsContent>
        <TabsContent value="account">
          <AccountTab account={account} save={updateSettings} />
        </TabsContent>
      </Tabs>
    </div>
  );
}
