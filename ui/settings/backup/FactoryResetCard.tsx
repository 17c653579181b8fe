// The factory reset: the business name typed exactly, a confirmation, then everything goes
// and the program restarts.
import { RotateCcw, TriangleAlert } from "lucide-react";
import { type FormEvent, useId, useRef, useState } from "react";
import { toast } from "sonner";
import { factoryReset } from "../../data/backup";
import { restartProgram } from "../../data/reset";
import { Button } from "../../shell/ui/Button";
import { Card, CardContent, CardDescription, CardHeader, CardTitle } from "../../shell/ui/Card";
import { ConfirmDialog } from "../../shell/ui/ConfirmDialog";
import { confirmationMatches } from "../../shell/ui/confirmText";
import { Input } from "../../shell/ui/Input";
import { Label } from "../../shell/ui/Label";
import * as T from "./texts";
import { RESTART_DELAY_MS } from "./useArchiveRestore";
import { useSaveGuard } from "../../shell/ui/useSaveGuard";

export interface FactoryResetCardProps {
  companyName: string;
  locked: boolean;
  onBusyChange(busy: boolean): void;
}

export function FactoryResetCard({ companyName, locked, onBusyChange }: FactoryResetCardProps) {
  const fieldId = useId();
  const [typed, setTyped] = useState("");
  const [confirming, setConfirming] = useState(false);
  const [busy, setBusy, claimBusy] = useSaveGuard();
  const running = useRef(false);
  const matches = companyName !== "" && confirmationMatches(typed, companyName);

  const ask = (event?: FormEvent) => {
    event?.preventDefault();
    if (!matches) {
      toast.error(T.RESET_WRONG_NAME, { description: T.RESET_WRONG_NAME_TEXT });
      return;
    }
    setConfirming(true);
  };

  const reset = async () => {
    if (running.current) return;
    running.current = true;
    if (!claimBusy()) return;
    onBusyChange(true);
    const id = toast.loading(T.RESETTING, { description: T.PLEASE_WAIT, duration: Number.POSITIVE_INFINITY });
    try {
      const answer = await factoryReset();
      if (!answer.ok) {
        toast.error(T.RESET_FAILED, { id, description: T.BUSY_TEXT });
        running.current = false;
        setBusy(false);
        onBusyChange(false);
        return;
      }
      toast.success(T.RESET_DONE, { id, description: T.RESET_RESTARTING, duration: Number.POSITIVE_INFINITY });
      setTimeout(() => void restartProgram(), RESTART_DELAY_MS);
    } catch (err) {
      console.error("Reset failed:", err);
      toast.error(T.RESET_FAILED, { id, description: T.TRY_AGAIN });
      running.current = false;
      setBusy(false);
      onBusyChange(false);
    }
  };

  return (
    <Card className="border-destructive/40" data-testid="reset-card">
      <CardHeader>
        <CardTitle className="flex items-center gap-2 text-destructive">
          <RotateCcw className="size-5" aria-hidden="true" />
          {T.RESET_TITLE}
        </CardTitle>
        <CardDescription>{T.RESET_TEXT}</CardDescription>
      </CardHeader>
      <CardContent>
        <form className="grid gap-3" onSubmit={ask}>
          <div className="grid gap-1 rounded-md border border-destructive/40 bg-destructive/10 p-3 text-sm">
            <strong className="flex items-center gap-2 text-destructive">
              <TriangleAlert className="size-4" aria-hidden="true" />
              {T.RESET_WARNING}
            </strong>
            <span>{T.RESET_WARNING_TEXT}</span>
          </div>
          <Label htmlFor={fieldId}>{T.RESET_FIELD}</Label>
          <Input
            id={fieldId}
            autoComplete="off"
            value={typed}
            placeholder={companyName || T.RESET_FIELD_PLACEHOLDER}
            onChange={(e) => setTyped(e.target.value)}
            disabled={busy}
          />
          {companyName && (
            <p className="text-sm text-muted-foreground">
              {T.RESET_YOUR_NAME} <bdi className="font-bold text-foreground">{companyName}</bdi>
            </p>
          )}
          <div>
            <Button type="submit" variant="destructive" busy={busy} disabled={!matches || busy || locked}>
              {busy ? T.RESET_BUSY : T.RESET_BUTTON}
            </Button>
          </div>
        </form>
      </CardContent>
      <ConfirmDialog
        open={confirming}
        onOpenChange={setConfirming}
        title={T.RESET_DIALOG_TITLE}
        description={
          <>
            {T.RESET_DIALOG_LEAD} <strong>"{companyName}"</strong> {T.RESET_DIALOG_TAIL}
            <br />
            {T.RESET_DIALOG_IRREVERSIBLE}
          </>
        }
        cancelLabel={T.RESET_DIALOG_CANCEL}
        actionLabel={T.RESET_DIALOG_CONFIRM}
        onConfirm={() => {
          void reset();
        }}
      />
    </Card>
  );
}
