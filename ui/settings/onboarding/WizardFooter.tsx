// The wizard's footer buttons.
import { ChevronLeft, ChevronRight, Minus } from "lucide-react";
import { Button } from "../../shell/ui/Button";
import * as T from "./texts";
import type { StepId } from "./wizardModel";

export interface WizardFooterProps {
  current: StepId;
  saving: boolean;
  canSkip: boolean;
  finishBlocked: boolean;
  onPrevious(): void;
  onSkip(): void;
  onNext(): void;
  onFinish(): void;
}

export function WizardFooter({ current, saving, canSkip, finishBlocked, onPrevious, onSkip, onNext, onFinish }: WizardFooterProps) {
  return (
    <div className="grid gap-2 border-t pt-4">
      {current === 7 && finishBlocked && (
        <p className="text-sm text-destructive" role="alert">
          {T.FINISH_BLOCKED}
        </p>
      )}
      <div className="flex flex-wrap items-center justify-between gap-2">
        <Button variant="outline" onClick={onPrevious} disabled={current === 1 || saving}>
          <ChevronRight aria-hidden="true" />
          {T.PREVIOUS}
        </Button>
        {current === 1 ? (
          <span className="text-sm text-muted-foreground">{T.CHOOSE_ONE}</span>
        ) : (
          <div className="flex flex-wrap items-center gap-2">
            {canSkip && (
              <Button variant="ghost" onClick={onSkip}>
                <Minus aria-hidden="true" />
                {T.SKIP}
              </Button>
            )}
            {current === 7 ? (
              <Button variant="success" onClick={onFinish} busy={saving} data-testid="wizard-finish">
                {saving ? T.SAVING : T.FINISH}
              </Button>
            ) : (
              <Button onClick={onNext} data-testid="wizard-next">
                {T.NEXT}
                <ChevronLeft aria-hidden="true" />
              </Button>
            )}
          </div>
        )}
      </div>
    </div>
  );
}
