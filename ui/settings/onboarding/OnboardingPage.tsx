// The first-run wizard at "/onboarding": restore an archive, or set the business up in seven
// steps and write the whole settings object at once.
import { useCallback, useEffect, useMemo, useState } from "react";
import { useNavigate } from "react-router";
import { toast } from "sonner";
import { useSettings } from "../../data/context";
import { getUserSettings, settingsFileSetAside } from "../../data/settings";
import { Badge } from "../../shell/ui/Badge";
import { validateCompanyName } from "../fields";
import { FOREIGN_ARCHIVE_TEXT } from "../backup/texts";
import { type RestoreNotices, useArchiveRestore } from "../backup/useArchiveRestore";
import { BackupStep } from "./steps/BackupStep";
import { BankStep } from "./steps/BankStep";
import { BusinessStep } from "./steps/BusinessStep";
import { ImagesStep } from "./steps/ImagesStep";
import { NumberingStep } from "./steps/NumberingStep";
import { StartStep } from "./steps/StartStep";
import { SummaryStep } from "./steps/SummaryStep";
import * as T from "./texts";
import { WizardFooter } from "./WizardFooter";
import {
  blockingStep,
  finishedSettings,
  formFromStored,
  isStepDone,
  type Progress,
  STEP_IDS,
  STEP_KINDS,
  type StepId,
  type StepState,
  startingForm,
  stepState,
  type WizardForm,
} from "./wizardModel";
import { WizardRestoreDialog } from "./WizardRestoreDialog";
import { WizardSidePanel } from "./WizardSidePanel";
import { useSaveGuard } from "../../shell/ui/useSaveGuard";

const WIZARD_NOTICES: RestoreNotices = {
  readFailed: (foreign) => toast.error(T.RESTORE_READ_FAILED, foreign ? { description: FOREIGN_ARCHIVE_TEXT } : undefined),
  restoring: () => undefined,
  restored: () => toast.success(T.RESTORE_DONE, { duration: Number.POSITIVE_INFINITY }),
  failed: (_id, text) => toast.error(T.RESTORE_FAILED, { description: text }),
};

const withStep = (set: ReadonlySet<StepId>, step: StepId) => (set.has(step) ? set : new Set([...set, step]));

export function OnboardingPage() {
  const navigate = useNavigate();
  const { updateSettings } = useSettings();
  const [form, setForm] = useState<WizardForm>(startingForm);
  const [current, setCurrent] = useState<StepId>(1);
  const [visited, setVisited] = useState<ReadonlySet<StepId>>(new Set());
  const [skipped, setSkipped] = useState<ReadonlySet<StepId>>(new Set());
  const [saving, setSaving, claimSaving] = useSaveGuard();
  const restore = useArchiveRestore(WIZARD_NOTICES);
  // Read once: the name does not change during the run.
  const [setAside] = useState(settingsFileSetAside);

  useEffect(() => {
    let active = true;
    getUserSettings()
      .then((stored) => {
        if (active && stored) setForm(formFromStored(stored));
      })
      .catch((err) => console.error("Error loading settings:", err));
    return () => {
      active = false;
    };
  }, []);

  const progress: Progress = useMemo(() => ({ visited, skipped }), [visited, skipped]);
  const states = useMemo(
    () => Object.fromEntries(STEP_IDS.map((s) => [s, stepState(s, current, form, progress)])) as Record<StepId, StepState>,
    [current, form, progress],
  );

  const markVisited = useCallback((step: StepId) => setVisited((v) => withStep(v, step)), []);
  const open = useCallback(
    (step: StepId) => {
      markVisited(current);
      setCurrent(step);
    },
    [current, markVisited],
  );
  const patch = useCallback((next: Partial<WizardForm>) => setForm((f) => ({ ...f, ...next })), []);

  const next = () => {
    markVisited(current);
    if ((current === 2 || current === 6) && !isStepDone(current, form, progress)) return;
    if (current < 7) setCurrent((current + 1) as StepId);
  };
  const skip = () => {
    setSkipped((s) => withStep(s, current));
    markVisited(current);
    if (current < 7) setCurrent((current + 1) as StepId);
  };
  const finish = async () => {
    const blocking = blockingStep(form, progress);
    if (blocking !== null) {
      markVisited(blocking);
      setCurrent(blocking);
      return;
    }
    if (!claimSaving()) return;
    try {
      const ok = await updateSettings(finishedSettings(form, crypto.randomUUID()));
      if (!ok) throw new Error("the settings write answered false");
      toast.success(T.WELCOME);
      navigate("/");
    } catch (err) {
      console.error("Error saving settings:", err);
      toast.error(T.SAVE_FAILED);
    } finally {
      setSaving(false);
    }
  };

  const typedName = form.companyName;
  const nameCheck = validateCompanyName(typedName);
  const nameError = !nameCheck.valid && (visited.has(2) || typedName.trim() !== "") ? nameCheck.message : null;
  const kind = STEP_KINDS[current];
  const stepText = T.STEP_TEXTS[current - 1];
  const showMessage = (current === 2 || current === 6) && visited.has(current) && !isStepDone(current, form, progress);

  return (
    <div dir="rtl" className="min-h-screen bg-background p-4 text-foreground lg:p-8">
      <div className="mx-auto flex max-w-6xl flex-col gap-4 lg:flex-row lg:items-start">
        <WizardSidePanel current={current} states={states} onOpen={open} />
        <main className="grid flex-1 gap-5 rounded-lg border bg-card p-5 shadow-sm" data-step={current}>
          <header className="grid gap-1.5">
            <div className="flex flex-wrap items-center gap-2">
              <h2 className="text-xl font-bold" data-testid="step-title">
                {current === 1 ? T.WIZARD_TITLE : stepText.title}
              </h2>
              {kind !== "choice" && (
                <Badge variant={kind === "required" ? "destructive" : "secondary"}>
                  {kind === "required" ? T.REQUIRED_BADGE : T.OPTIONAL_BADGE}
                </Badge>
              )}
            </div>
            {current !== 1 && <p className="text-sm text-muted-foreground">{stepText.description}</p>}
          </header>
          {showMessage && (
            <p className="rounded-md border border-destructive/40 bg-destructive/10 p-3 text-sm text-destructive" role="alert">
              {current === 2 ? T.STEP2_MESSAGE : T.STEP6_MESSAGE}
            </p>
          )}
          {current === 1 && setAside && (
            <p className="rounded-md border border-warning/40 bg-warning/10 p-3 text-sm" role="alert" data-testid="settings-set-aside">
              {T.SETTINGS_SET_ASIDE(setAside)}
            </p>
          )}
          {current === 1 && (
            <StartStep
              reading={restore.reading}
              restoring={restore.restoring}
              percent={restore.percent}
              onRestore={() => void restore.pick()}
              onStart={() => open(2)}
            />
          )}
          {current === 2 && <BusinessStep form={form} nameError={nameError} onField={(key, value) => patch({ [key]: value })} />}
          {current === 3 && <ImagesStep form={form} onField={(key, value) => patch({ [key]: value })} />}
          {current === 4 && <BankStep form={form} onBanks={(banks) => patch(banks)} />}
          {current === 5 && <NumberingStep form={form} onChange={patch} />}
          {current === 6 && (
            <BackupStep
              backup={form.autoBackup}
              visited={visited.has(6)}
              onChange={(change) => setForm((f) => ({ ...f, autoBackup: { ...f.autoBackup, ...change } }))}
            />
          )}
          {current === 7 && <SummaryStep form={form} />}
          <WizardFooter
            current={current}
            saving={saving}
            canSkip={kind === "optional" && !isStepDone(current, form, progress)}
            finishBlocked={blockingStep(form, progress) !== null}
            onPrevious={() => current > 1 && setCurrent((current - 1) as StepId)}
            onSkip={skip}
            onNext={next}
            onFinish={() => void finish()}
          />
        </main>
      </div>
      <WizardRestoreDialog
        open={restore.dialogOpen}
        onOpenChange={restore.setDialogOpen}
        preview={restore.pending?.preview ?? null}
        busy={restore.restoring}
        onConfirm={() => void restore.confirm()}
      />
    </div>
  );
}
