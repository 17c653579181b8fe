// The send tab: template, recipients (single or bulk), the message fields and its preview, and
// the sending itself with the re-send guard and the bulk run.
import { useState } from "react";
import { toast } from "sonner";
import { toPersianDigits, toPersianNumber } from "../../data/format";
import type { PartyWithBalances } from "../../data/ledger";
import { addSmsHistory, getLastSmsInfoForCustomers, sendMelipayamakSms, type SmsHistoryInput } from "../../data/sms";
import { Button } from "../../shell/ui/Button";
import { Card, CardContent, CardDescription, CardHeader, CardTitle } from "../../shell/ui/Card";
import { ConfirmDialog } from "../../shell/ui/ConfirmDialog";
import { Input } from "../../shell/ui/Input";
import { Label } from "../../shell/ui/Label";
import { ToggleGroup } from "../../shell/ui/ToggleGroup";
import { BulkConfirmDialog } from "./BulkConfirmDialog";
import { BulkRecipients } from "./BulkRecipients";
import type { ChosenCustomer, ChosenInvoice, SmsParty } from "./chosen";
import { MessagePreview } from "./MessagePreview";
import { bulkSummary, recipientNumber, resendQuestion } from "./recipients";
import { relativeDayText } from "./relativeDay";
import { SingleRecipient } from "./SingleRecipient";
import { accountReady, type SmsAccount } from "./smsAccount";
import { TemplatePicker } from "./TemplatePicker";
import { buildSmsText, debtText, isRecent, templateById, type SmsTemplateId } from "./templates";
import { bulkProgress, sentTo, T } from "./texts";
import { useSaveGuard } from "../../shell/ui/useSaveGuard";

export const BULK_PAUSE_MS = 300;

type Mode = "single" | "bulk";

export interface SendTabProps {
  account: SmsAccount;
  signature: string;
  /** The signature field's text as typed on this visit. */
  onSignatureTyped: (text: string) => void;
  onSignatureSave: (text: string) => void;
  debtors: readonly PartyWithBalances[];
  onOpenAccount: () => void;
  /** Reloads the history (and, after a bulk run, the debtors). */
  onSent: (bulk: boolean) => void;
}

const pause = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));
const errorText = (err: unknown) => (err instanceof Error && err.message ? err.message : T.sendFailed);

async function record(entry: SmsHistoryInput): Promise<void> {
  try {
    await addSmsHistory(entry);
  } catch (err) {
    console.error("Error saving SMS history:", err);
  }
}

export function SendTab({ account, signature, onSignatureTyped, onSignatureSave, debtors, onOpenAccount, onSent }: SendTabProps) {
  const [templateId, setTemplateId] = useState<SmsTemplateId>("debt");
  const [mode, setMode] = useState<Mode>("single");
  const [customer, setCustomer] = useState<ChosenCustomer | null>(null);
  const [invoice, setInvoice] = useState<ChosenInvoice | null>(null);
  const [name, setName] = useState("");
  const [resetKey, setResetKey] = useState(0);
  const [busy, setBusy, claimBusy] = useSaveGuard();
  const [resend, setResend] = useState<{ dayText: string } | null>(null);
  const [selected, setSelected] = useState<Set<string>>(new Set());
  const [bulkOpen, setBulkOpen] = useState(false);
  const [recentIds, setRecentIds] = useState<Set<string> | null>(null);
  const [skipRecent, setSkipRecent] = useState(true);
  const [progress, setProgress] = useState("");
  const [signatureEdited, setSignatureEdited] = useState(false);

  const template = templateById(templateId);
  const clearChoices = () => {
    setCustomer(null);
    setInvoice(null);
    setName("");
    setResetKey((k) => k + 1);
  };
  const chooseTemplate = (id: SmsTemplateId) => {
    if (id === templateId) return;
    setTemplateId(id);
    clearChoices();
  };
  const chooseMode = (next: Mode) => {
    setMode(next);
    if (next === "bulk" && template.needsInvoice) chooseTemplate("debt");
  };

  // Single mode: the recipient, its number and the text.
  const recipient: SmsParty | null =
    templateId === "invoice" ? (invoice?.customer ?? null) : (invoice?.customer ?? customer?.party ?? null);
  const number = recipientNumber(recipient);
  const singleText = buildSmsText({
    templateId,
    name: name || recipient?.name || T.namePlaceholder,
    signature,
    debtText: customer ? debtText(customer.balances) : T.debtPlaceholder,
    invoice,
  });

  // Bulk mode: the valid recipients are the selected debtors with a usable number.
  const chosenDebtors = debtors.filter((d) => selected.has(d.id));
  const valid = chosenDebtors.filter((d) => recipientNumber(d).number !== "");
  const previewDebtor = valid[0] ?? chosenDebtors[0] ?? null;
  const bulkText = buildSmsText({
    templateId,
    name: previewDebtor ? previewDebtor.name : T.namePlaceholder,
    signature,
    debtText: previewDebtor ? debtText(previewDebtor.balances) : T.debtPlaceholder,
    invoice: null,
  });

  const chooseCustomer = (next: ChosenCustomer | null) => {
    setCustomer(next);
    setInvoice(null);
    setName(next?.party.name ?? "");
  };
  const chooseInvoice = (next: ChosenInvoice | null) => {
    setInvoice(next);
    if (templateId === "invoice") setName(next?.customer?.name ?? "");
  };

  const sendOne = async () => {
    const text = singleText;
    try {
      await sendMelipayamakSms({
        username: account.username,
        password: account.password,
        from: account.sender,
        to: number.number,
        text,
      });
      await record({
        templateId,
        templateTitle: template.title,
        customerId: recipient?.id || null,
        invoiceId: invoice?.id ?? null,
        customerName: name,
        phone: number.number,
        text,
        status: "sent",
      });
      toast.success(sentTo(name || number.number));
    } catch (err) {
      const message = errorText(err);
      await record({
        templateId,
        templateTitle: template.title,
        customerId: recipient?.id || null,
        invoiceId: invoice?.id ?? null,
        customerName: name,
        phone: number.number,
        text,
        status: "failed",
        error: message,
      });
      toast.error(message);
    }
    onSent(false);
  };

  const startSingle = async () => {
    if (!accountReady(account)) {
      toast.error(T.setUpFirst);
      onOpenAccount();
      return;
    }
    if (template.needsInvoice && !invoice) return void toast.error(T.chooseInvoice);
    if (!template.needsInvoice && !customer) return void toast.error(T.chooseCustomer);
    if (!singleText.trim()) return void toast.error(T.emptyText);
    if (!number.number) return void toast.error(T.noMobile);
    if (!claimBusy()) return;
    try {
      if (recipient?.id) {
        try {
          const info = await getLastSmsInfoForCustomers([recipient.id], templateId, template.needsInvoice ? (invoice?.id ?? null) : null);
          const matching = info[recipient.id]?.matchingSentAt ?? null;
          if (isRecent(matching)) {
            setResend({ dayText: relativeDayText(matching) });
            return;
          }
        } catch (err) {
          console.error("Error checking recent SMS:", err);
        }
      }
      await sendOne();
    } finally {
      setBusy(false);
    }
  };

  const openBulk = async () => {
    setRecentIds(null);
    setBulkOpen(true);
    let recent = new Set<string>();
    try {
      const info = await getLastSmsInfoForCustomers(
        valid.map((d) => d.id),
        templateId,
      );
      recent = new Set(valid.filter((d) => isRecent(info[d.id]?.matchingSentAt)).map((d) => d.id));
    } catch (err) {
      console.error("Error checking recent SMS:", err);
    }
    setRecentIds(recent);
  };

  const runBulk = async () => {
    setBulkOpen(false);
    if (!accountReady(account)) {
      toast.error(T.setUpFirst);
      onOpenAccount();
      return;
    }
    const recent = recentIds ?? new Set<string>();
    const targets = skipRecent ? valid.filter((d) => !recent.has(d.id)) : valid;
    if (targets.length === 0) {
      toast.error(valid.length === 0 ? T.noValidRecipient : T.noneLeft);
      return;
    }
    if (!claimBusy()) return;
    setProgress(bulkProgress(toPersianNumber(0), toPersianNumber(targets.length)));
    let successes = 0;
    const failed: string[] = [];
    for (const [index, d] of targets.entries()) {
      const to = recipientNumber(d).number;
      const text = buildSmsText({ templateId, name: d.name, signature, debtText: debtText(d.balances), invoice: null });
      const row = {
        templateId,
        templateTitle: template.title,
        customerId: d.id,
        invoiceId: null,
        customerName: d.name || "",
        phone: to,
        text,
      };
      try {
        await sendMelipayamakSms({ username: account.username, password: account.password, from: account.sender, to, text });
        successes += 1;
        await record({ ...row, status: "sent" });
      } catch (err) {
        console.error("Bulk SMS error:", err);
        failed.push(d.name || to);
        await record({ ...row, status: "failed", error: errorText(err) });
      }
      setProgress(bulkProgress(toPersianNumber(index + 1), toPersianNumber(targets.length)));
      if (index < targets.length - 1) await pause(BULK_PAUSE_MS);
    }
    setProgress("");
    setBusy(false);
    if (failed.length > 0) toast.error(bulkSummary(successes, failed));
    else toast.success(bulkSummary(successes, failed));
    onSent(true);
  };

  const description =
    mode === "bulk"
      ? T.describeBulk
      : templateId === "invoice"
        ? T.describeInvoice
        : templateId === "thankyou"
          ? T.describeThankyou
          : T.describeDebt;
  const bulk = mode === "bulk";

  return (
    <div className="grid gap-4 lg:grid-cols-[3fr_2fr]">
      <div className="space-y-4">
        <TemplatePicker value={templateId} bulk={bulk} onChange={chooseTemplate} />
        <Card>
          <CardHeader>
            <div className="flex flex-wrap items-center justify-between gap-2">
              <CardTitle>{T.recipientsTitle}</CardTitle>
              <ToggleGroup<Mode>
                value={mode}
                onValueChange={chooseMode}
                choices={[
                  { value: "single", label: T.single },
                  { value: "bulk", label: T.bulk },
                ]}
              />
            </div>
            <CardDescription>{description}</CardDescription>
          </CardHeader>
          <CardContent>
            {bulk ? (
              <BulkRecipients debtors={debtors} selected={selected} onSelected={setSelected} />
            ) : (
              <SingleRecipient
                key={resetKey}
                templateId={templateId}
                customer={customer}
                invoice={invoice}
                onCustomer={chooseCustomer}
                onInvoice={chooseInvoice}
              />
            )}
          </CardContent>
        </Card>
      </div>
      <Card>
        <CardContent className="space-y-4 pt-6">
          {!bulk && (
            <div className="space-y-1">
              <Label htmlFor="sms-name">{T.nameField}</Label>
              <div className="flex items-center gap-2">
                <Input id="sms-name" value={name} disabled={!recipient} onChange={(e) => setName(e.target.value)} />
                {recipient && !number.number && (
                  <span className="shrink-0 rounded-md bg-destructive px-2 py-0.5 text-xs text-white">{T.invalidNumber}</span>
                )}
              </div>
              {recipient && number.number && (
                <p className="text-xs text-muted-foreground" dir="ltr">
                  {toPersianDigits(number.number)}
                </p>
              )}
            </div>
          )}
          <div className="space-y-1">
            <Label htmlFor="sms-signature">{T.signatureField}</Label>
            <div className="flex items-center gap-2">
              <Input
                id="sms-signature"
                value={signature}
                onChange={(e) => {
                  setSignatureEdited(true);
                  onSignatureTyped(e.target.value);
                }}
                onBlur={() => {
                  if (!signatureEdited) return;
                  setSignatureEdited(false);
                  onSignatureSave(signature.trim());
                }}
              />
              <Button
                variant="outline"
                onClick={() => {
                  onSignatureTyped("");
                  onSignatureSave("");
                }}
              >
                {T.removeSignature}
              </Button>
            </div>
          </div>
          <MessagePreview text={bulk ? bulkText : singleText} />
          {bulk ? (
            <Button className="w-full" disabled={busy || valid.length === 0} busy={busy} onClick={openBulk}>
              {`${T.bulk} (${toPersianNumber(valid.length)})`}
            </Button>
          ) : (
            <Button className="w-full" disabled={busy} busy={busy} onClick={startSingle}>
              {T.send}
            </Button>
          )}
          {progress && (
            <p className="text-center text-sm font-medium" role="status" data-testid="sms-progress">
              {progress}
            </p>
          )}
        </CardContent>
      </Card>
      <ConfirmDialog
        open={resend !== null}
        onOpenChange={(open) => !open && setResend(null)}
        title={T.resendTitle}
        description={resend ? resendQuestion(name, resend.dayText, template.title) : ""}
        actionLabel={T.resend}
        cancelLabel={T.cancel}
        variant="warning"
        onConfirm={async () => {
          setResend(null);
          if (!claimBusy()) return;
          try {
            await sendOne();
          } finally {
            setBusy(false);
          }
        }}
      />
      <BulkConfirmDialog
        open={bulkOpen}
        onOpenChange={setBulkOpen}
        templateTitle={template.title}
        validCount={valid.length}
        withoutNumber={chosenDebtors.length - valid.length}
        recentCount={recentIds === null ? null : recentIds.size}
        skipRecent={skipRecent}
        onSkipRecent={setSkipRecent}
        onSend={() => void runBulk()}
      />
    </div>
  );
}
