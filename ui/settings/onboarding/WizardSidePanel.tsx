// The wizard's side panel: the product, the progress and the list of steps. Narrow screens
// show only the title and the progress.
import { AlertCircle, Check, Minus } from "lucide-react";
import { toPersianNumber } from "../../data/format";
import { getVornaData } from "../../shell/layout/productIdentity";
import { Badge } from "../../shell/ui/Badge";
import { cn } from "../../shell/ui/cn";
import * as T from "./texts";
import { progressShare, STEP_COUNT, STEP_IDS, STEP_KINDS, type StepId, type StepState } from "./wizardModel";

export interface WizardSidePanelProps {
  current: StepId;
  states: Readonly<Record<StepId, StepState>>;
  onOpen(step: StepId): void;
}

function StepProgress({ current }: { current: StepId }) {
  return (
    <div className="grid gap-1.5">
      <div className="flex items-center justify-between text-sm">
        <span>{T.PROGRESS_LABEL}</span>
        <span data-testid="wizard-progress">
          {T.STEP_WORD} {toPersianNumber(current)} {T.OF_WORD} {toPersianNumber(STEP_COUNT)}
        </span>
      </div>
      <div className="h-2 overflow-hidden rounded-full bg-muted" aria-hidden="true">
        <div className="h-full rounded-full bg-primary transition-all" style={{ width: `${progressShare(current) * 100}%` }} />
      </div>
    </div>
  );
}

function StateMark({ step, state }: { step: StepId; state: StepState }) {
  const base = "flex size-7 shrink-0 items-center justify-center rounded-full border text-xs";
  if (state === "done") return <span className={cn(base, "border-success bg-success text-white")}>{<Check className="size-4" />}</span>;
  if (state === "skipped") return <span className={cn(base, "bg-muted")}>{<Minus className="size-4" />}</span>;
  if (state === "error")
    return <span className={cn(base, "border-destructive text-destructive")}>{<AlertCircle className="size-4" />}</span>;
  return (
    <span className={cn(base, state === "current" && "border-primary bg-primary text-primary-foreground")}>{toPersianNumber(step)}</span>
  );
}

const STATE_WORDS: Partial<Record<StepState, string>> = { done: T.STATE_DONE, skipped: T.STATE_SKIPPED, error: T.STATE_ERROR };

export function WizardSidePanel({ current, states, onOpen }: WizardSidePanelProps) {
  const product = getVornaData();
  return (
    <>
      <div className="grid gap-3 rounded-lg border bg-card p-4 lg:hidden">
        <h1 className="text-lg font-bold">{T.WIZARD_TITLE}</h1>
        <StepProgress current={current} />
      </div>
      <aside className="hidden w-80 shrink-0 flex-col gap-5 rounded-lg border bg-card p-5 lg:flex" data-testid="wizard-side">
        <div className="flex items-center gap-3">
          <img src="/logo.png" alt="" className="size-10 rounded-md" />
          <div>
            <div className="font-bold">{product.name}</div>
            <div className="text-sm text-muted-foreground">{T.WIZARD_TITLE}</div>
          </div>
        </div>
        <StepProgress current={current} />
        <ol className="grid gap-1.5">
          {STEP_IDS.map((step) => {
            const state = states[step];
            const word = STATE_WORDS[state];
            const optional = STEP_KINDS[step] === "optional" && state !== "done";
            return (
              <li key={step}>
                <button
                  type="button"
                  data-step={step}
                  data-state={state}
                  data-testid={`wizard-step-${step}`}
                  aria-current={state === "current" ? "step" : undefined}
                  onClick={() => onOpen(step)}
                  className={cn(
                    "flex w-full items-start gap-3 rounded-md p-2 text-start transition-colors hover:bg-muted",
                    state === "current" && "bg-primary/10",
                  )}
                >
                  <StateMark step={step} state={state} />
                  <span className="grid gap-0.5">
                    <span className="flex flex-wrap items-center gap-1.5 text-sm font-medium">
                      {T.STEP_TEXTS[step - 1].title}
                      {optional && <Badge variant="secondary">{T.OPTIONAL_BADGE}</Badge>}
                    </span>
                    <span className={cn("text-xs", state === "error" ? "text-destructive" : "text-muted-foreground")}>
                      {word ?? T.STEP_TEXTS[step - 1].description}
                    </span>
                  </span>
                </button>
              </li>
            );
          })}
        </ol>
        <p className="mt-auto text-xs leading-relaxed text-muted-foreground">{T.SIDE_NOTE}</p>
      </aside>
    </>
  );
}
