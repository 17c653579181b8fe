// The bank tab: the accounts, their default, and the save that checks them.
import { Landmark } from "lucide-react";
import { AddBankAccountButton, BankAccountsEditor } from "../fields/BankAccountsEditor";
import type { BankAccountsValue } from "../fields/bankAccountList";
import { SaveBar } from "./SaveBar";
import { SettingsSection } from "./SettingsSection";
import { T } from "./texts";
import type { SettingsFormState } from "./useSettingsForm";

export function BankTab({ state }: { state: SettingsFormState }) {
  const { form, patch } = state;
  const value: BankAccountsValue = {
    accounts: Array.isArray(form.bankDetails) ? form.bankDetails : [],
    defaultBankId: typeof form.defaultBankId === "string" ? form.defaultBankId : "",
  };
  const change = (next: BankAccountsValue) => patch({ bankDetails: next.accounts, defaultBankId: next.defaultBankId });
  return (
    <div className="grid gap-5">
      <SaveBar title={T.bankBarTitle} text={T.bankBarText} saving={state.saving} onSave={() => state.save(T.bankSaved)} />
      <SettingsSection
        title={T.bankTitle}
        description={T.bankText}
        icon={<Landmark />}
        actions={<AddBankAccountButton value={value} onChange={change} />}
      >
        <BankAccountsEditor accounts={value.accounts} defaultBankId={value.defaultBankId} onChange={change} mode="settings" />
      </SettingsSection>
    </div>
  );
}
