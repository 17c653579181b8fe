// The recovery question: a preset or the user's own, and its answer.
import { ShieldQuestion } from "lucide-react";
import { useEffect, useId, useState } from "react";
import { toast } from "sonner";
import { setRecoveryQuestion } from "../../shell/lock";
import { Badge } from "../../shell/ui/Badge";
import { Button } from "../../shell/ui/Button";
import { Input } from "../../shell/ui/Input";
import { Label } from "../../shell/ui/Label";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "../../shell/ui/Select";
import { SettingsSection } from "../settingsPage/SettingsSection";
import { chosenQuestion, CUSTOM_QUESTION, QUESTION_CHOICES, questionChoiceOf, type QuestionChoice } from "./lockTabRules";
import { PasswordConfirmDialog } from "./PasswordConfirmDialog";
import { L } from "./texts";
import type { LockOperations } from "./useLockOperations";

export function RecoveryCard({ ops, resetKey }: { ops: LockOperations; resetKey: number }) {
  const { lockApi, settle, checkCurrent } = ops;
  const { hasPassword, hasRecovery } = lockApi;
  const storedQuestion = lockApi.securityConfig.recoveryQuestion;
  const [choice, setChoice] = useState<QuestionChoice>(() => questionChoiceOf(storedQuestion));
  const [answer, setAnswer] = useState("");
  const [confirming, setConfirming] = useState(false);
  const id = useId();

  // The stored question shows again after it changes (a save, or the password's removal).
  // biome-ignore lint/correctness/useExhaustiveDependencies: resetKey marks a removal that leaves the question text unchanged
  useEffect(() => {
    setChoice(questionChoiceOf(storedQuestion));
    setAnswer("");
  }, [storedQuestion, resetKey]);

  const askPassword = () => {
    if (!chosenQuestion(choice)) {
      toast.error(L.questionMissing);
      return;
    }
    setConfirming(true);
  };

  const store = async () => {
    if (!(await settle(await setRecoveryQuestion(chosenQuestion(choice), answer)))) return false;
    setAnswer("");
    toast.success(L.questionSaved, { description: L.questionSavedHint });
    return true;
  };

  return (
    <SettingsSection
      title={L.recoveryTitle}
      description={hasPassword ? L.recoveryText : L.recoveryNeedsPassword}
      icon={<ShieldQuestion />}
      actions={hasRecovery ? <Badge variant="success">{L.recoverySet}</Badge> : null}
    >
      <div className="grid gap-4 md:grid-cols-2">
        <div className="grid content-start gap-1.5">
          <Label htmlFor={`${id}-question`}>{L.question}</Label>
          <Select
            dir="rtl"
            value={choice.choice}
            onValueChange={(value) => setChoice((c) => ({ ...c, choice: value }))}
            disabled={!hasPassword}
          >
            <SelectTrigger id={`${id}-question`}>
              <SelectValue placeholder={L.questionPlaceholder} />
            </SelectTrigger>
            <SelectContent>
              {QUESTION_CHOICES.map((question) => (
                <SelectItem key={question} value={question}>
                  {question}
                </SelectItem>
              ))}
            </SelectContent>
          </Select>
        </div>
        {choice.choice === CUSTOM_QUESTION && (
          <div className="grid content-start gap-1.5">
            <Label htmlFor={`${id}-custom`}>{L.customQuestion}</Label>
            <Input
              id={`${id}-custom`}
              value={choice.custom}
              onChange={(e) => setChoice((c) => ({ ...c, custom: e.target.value }))}
              placeholder={L.customPlaceholder}
              disabled={!hasPassword}
            />
          </div>
        )}
        <div className="grid content-start gap-1.5 md:col-span-2">
          <div className="flex flex-wrap items-center gap-2">
            <Label htmlFor={`${id}-answer`}>{L.answer}</Label>
            <span className="text-xs text-muted-foreground">{L.answerHint}</span>
          </div>
          <Input
            id={`${id}-answer`}
            value={answer}
            onChange={(e) => setAnswer(e.target.value)}
            placeholder={L.answerPlaceholder}
            autoComplete="off"
            disabled={!hasPassword}
          />
        </div>
      </div>
      <div>
        <Button disabled={!hasPassword || !answer.trim()} onClick={askPassword}>
          <ShieldQuestion aria-hidden="true" />
          {L.saveQuestion}
        </Button>
      </div>
      <PasswordConfirmDialog
        open={confirming}
        onOpenChange={setConfirming}
        title={L.saveQuestion}
        description={L.questionConfirmText}
        actionLabel={L.saveQuestion}
        wrongMessage={L.currentWrong}
        checkCurrent={checkCurrent}
        onConfirmed={store}
      />
    </SettingsSection>
  );
}
