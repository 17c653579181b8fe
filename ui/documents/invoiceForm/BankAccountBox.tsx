// The bank account printed on the invoice for deposits, or none.
import { Landmark } from "lucide-react";
import { useId } from "react";
import type { BankAccount } from "../../data/settings";
import { Card, CardContent, CardHeader, CardTitle } from "../../shell/ui/Card";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "../../shell/ui/Select";
import { BankLogo } from "../../shell/widgets/BankLogo";

const NO_ACCOUNT = "none";

export interface BankAccountBoxProps {
  accounts: readonly BankAccount[];
  showPaymentInfo: boolean;
  selectedBankAccount: readonly string[];
  onChange: (choice: { showPaymentInfo: boolean; selectedBankAccount: string[] }) => void;
}

export function BankAccountBox({ accounts, showPaymentInfo, selectedBankAccount, onChange }: BankAccountBoxProps) {
  const id = useId();
  const chosen = showPaymentInfo ? selectedBankAccount[0] : undefined;
  const value = chosen && accounts.some((a) => a.id === chosen) ? chosen : undefined;
  return (
    <Card>
      <CardHeader>
        <CardTitle className="flex items-center gap-2">
          <Landmark className="size-4 text-muted-foreground" aria-hidden="true" />
          <label htmlFor={id}>اطلاعات حساب بانکی</label>
        </CardTitle>
      </CardHeader>
      <CardContent>
        {accounts.length === 0 ? (
          <p className="rounded-md bg-muted px-3 py-2 text-sm text-muted-foreground">هیچ حساب بانکی در سیستم ثبت نشده است.</p>
        ) : (
          <Select
            dir="rtl"
            value={value}
            onValueChange={(next) =>
              onChange(
                next === NO_ACCOUNT
                  ? { showPaymentInfo: false, selectedBankAccount: [] }
                  : { showPaymentInfo: true, selectedBankAccount: [next] },
              )
            }
          >
            <SelectTrigger id={id}>
              <SelectValue placeholder="یک حساب بانکی جهت واریز مبالغ مشخص کنید..." />
            </SelectTrigger>
            <SelectContent>
              <SelectItem value={NO_ACCOUNT}>بدون نمایش اطلاعات بانکی</SelectItem>
              {accounts.map((account) => (
                <SelectItem key={account.id} value={account.id}>
                  <BankLogo persianBankName={account.bankName} />
                  <span>{account.bankName || "نامشخص"}</span>
                  {account.owner && <span className="text-muted-foreground">({account.owner})</span>}
                </SelectItem>
              ))}
            </SelectContent>
          </Select>
        )}
      </CardContent>
    </Card>
  );
}
