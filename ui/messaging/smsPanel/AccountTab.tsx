// The account form, kept under a "coming soon" cover that keeps it from being used.
import { useState } from "react";
import { toast } from "sonner";
import { Badge } from "../../shell/ui/Badge";
import { Button } from "../../shell/ui/Button";
import { Card, CardContent } from "../../shell/ui/Card";
import { Input } from "../../shell/ui/Input";
import { Label } from "../../shell/ui/Label";
import type { SmsAccount } from "./smsAccount";
import { T } from "./texts";

export interface AccountTabProps {
  account: SmsAccount;
  save: (batch: Record<string, unknown>) => Promise<boolean>;
}

export function AccountTab({ account, save }: AccountTabProps) {
  const [form, setForm] = useState(account);
  const field = (key: keyof SmsAccount, label: string, type = "text", placeholder?: string) => (
    <div className="space-y-1">
      <Label htmlFor={`sms-account-${key}`}>{label}</Label>
      <Input
        id={`sms-account-${key}`}
        type={type}
        dir="ltr"
        value={form[key]}
        placeholder={placeholder}
        onChange={(e) => setForm({ ...form, [key]: e.target.value })}
      />
    </div>
  );
  const submit = async () => {
    const trimmed = { username: form.username.trim(), password: form.password.trim(), key: form.key.trim(), sender: form.sender.trim() };
    if (!trimmed.username || !trimmed.password) return void toast.error(T.needAccount);
    if (!trimmed.sender) return void toast.error(T.needSender);
    const ok = await save({
      smsUsername: trimmed.username,
      smsPassword: trimmed.password,
      smsKey: trimmed.key,
      smsSender: trimmed.sender,
    }).catch(() => false);
    if (ok) toast.success(T.accountSaved);
    else toast.error(T.accountSaveFailed);
  };
  return (
    <div className="relative">
      <Card aria-hidden="true" inert>
        <CardContent className="space-y-4 pt-6">
          <div className="grid gap-4 md:grid-cols-2">
            {field("username", T.username)}
            {field("password", T.password, "password")}
            {field("key", T.apiKey, "text", T.apiKeyPlaceholder)}
            {field("sender", T.sender)}
          </div>
          <p className="text-sm text-muted-foreground">{T.accountNotice}</p>
          <Button onClick={submit}>{T.saveAccount}</Button>
        </CardContent>
      </Card>
      <div
        className="absolute inset-0 grid place-items-center rounded-xl bg-background/70 backdrop-blur-[2px]"
        data-testid="sms-account-cover"
      >
        <Badge variant="secondary" className="px-4 py-1.5 text-base">
          {T.comingSoon}
        </Badge>
      </div>
    </div>
  );
}
