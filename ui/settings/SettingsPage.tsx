// The settings screen: business, bank and print tabs over one form taken once from the held
// settings, and the lock tab, which writes through the lock's own operations.
import { Building2, CreditCard, Lock, Printer, RotateCw, Settings } from "lucide-react";
import { useCallback, useEffect, useState } from "react";
import { useSettings } from "../data/context";
import { AppLoadingScreen } from "../shell/start/AppLoadingScreen";
import { Button } from "../shell/ui/Button";
import { PageHeader } from "../shell/ui/PageHeader";
import { Tabs, TabsContent, TabsList, TabsTrigger } from "../shell/ui/Tabs";
import { DisplaySettingsTab } from "./display/DisplaySettingsTab";
import type { OptionsRecord } from "./display/displayChanges";
import { LockSettingsTab } from "./lock/LockSettingsTab";
import { BankTab } from "./settingsPage/BankTab";
import { BusinessTab } from "./settingsPage/BusinessTab";
import { initialForm, type SettingsForm } from "./settingsPage/settingsForm";
import { T } from "./settingsPage/texts";
import { useSettingsForm } from "./settingsPage/useSettingsForm";

export function SettingsPage() {
  const { settings, isLoading, loadError, refreshSettings } = useSettings();
  // The form is taken once, the first time the settings are in.
  const [taken, setTaken] = useState<SettingsForm | null>(null);
  if (taken === null && !isLoading && !loadError) {
    setTaken(initialForm(settings));
  }
  if (taken === null) {
    // A form over unread settings would save defaults over the stored values.
    if (loadError && !isLoading) {
      return (
        <div className="grid place-items-center gap-3 p-10 text-center" role="alert">
          <p className="font-medium text-destructive">{T.loadFailed}</p>
          <Button variant="outline" onClick={() => refreshSettings()}>
            <RotateCw aria-hidden="true" />
            {T.retry}
          </Button>
        </div>
      );
    }
    return <AppLoadingScreen />;
  }
  return <SettingsTabs taken={taken} stored={(settings?.globalDisplayOptions as unknown as OptionsRecord | undefined) ?? null} />;
}

function SettingsTabs({ taken, stored }: { taken: SettingsForm; stored: OptionsRecord | null }) {
  const [tab, setTab] = useState("business");
  // The account that stopped a save: the bank tab opens and shows it.
  const [refusedAccount, setRefusedAccount] = useState<{ id: string } | null>(null);
  const onBankRefused = useCallback((id: string) => {
    setTab("bank");
    setRefusedAccount({ id });
  }, []);
  const state = useSettingsForm(taken, onBankRefused);
  useEffect(() => {
    if (!refusedAccount) return;
    // The bank tab's content mounts with the switch of tab: it is looked for on the next frame.
    const frame = requestAnimationFrame(() => {
      const box = document.querySelector<HTMLElement>(`[data-bank-account="${CSS.escape(refusedAccount.id)}"]`);
      if (!box) return;
      box.scrollIntoView({ block: "center" });
      box.querySelector<HTMLElement>("input")?.focus({ preventScroll: true });
    });
    return () => cancelAnimationFrame(frame);
  }, [refusedAccount]);
  return (
    <div className="mx-auto grid w-full max-w-6xl gap-5 p-4 md:p-6">
      <PageHeader title={T.title} icon={<Settings />} />
      <Tabs value={tab} onValueChange={setTab} className="grid gap-5">
        <TabsList className="w-fit">
          <TabsTrigger value="business">
            <Building2 aria-hidden="true" />
            {T.tabBusiness}
          </TabsTrigger>
          <TabsTrigger value="bank">
            <CreditCard aria-hidden="true" />
            {T.tabBank}
          </TabsTrigger>
          <TabsTrigger value="print">
            <Printer aria-hidden="true" />
            {T.tabPrint}
          </TabsTrigger>
          <TabsTrigger value="lock">
            <Lock aria-hidden="true" />
            {T.tabLock}
          </TabsTrigger>
        </TabsList>
        {/* The form tabs stay mounted: the signature pad keeps its drawing between tabs. */}
        <TabsContent value="business" forceMount className="data-[state=inactive]:hidden">
          <BusinessTab state={state} />
        </TabsContent>
        <TabsContent value="bank">
          <BankTab state={state} />
        </TabsContent>
        <TabsContent value="print">
          <DisplaySettingsTab state={state} stored={stored} />
        </TabsContent>
        <TabsContent value="lock">
          <LockSettingsTab />
        </TabsContent>
      </Tabs>
    </div>
  );
}
