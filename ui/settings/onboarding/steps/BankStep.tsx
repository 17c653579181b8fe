// Step 4: the bank accounts, without the settings screen's checks.
import { BankAccountsEditor } from "../../fields";
import { keepDefaultBank, type WizardForm } from "../wizardModel";

export interface BankStepProps {
  form: WizardForm;
  onBanks(next: { bankDetails: WizardForm["bankDetails"]; defaultBankId: string }): void;
}

export function BankStep({ form, onBanks }: BankStepProps) {
  return (
    <BankAccountsEditor
      mode="wizard"
      accounts={form.bankDetails}
      defaultBankId={form.defaultBankId}
      // A deleted default account takes the default with it, as on the settings screen.
      onChange={(next) => onBanks(keepDefaultBank(next.accounts, next.defaultBankId))}
    />
  );
}
