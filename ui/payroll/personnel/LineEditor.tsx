// A list of titled amounts (fixed benefits or deductions): add a line, type its title and
// amount, remove it.
import { Plus, Trash2 } from "lucide-react";
import { FormattedNumberInput } from "../../documents/FormattedNumberInput";
import { Button } from "../../shell/ui/Button";
import { Input } from "../../shell/ui/Input";
import type { LineValues } from "./personnelForm";
import { PERSONNEL_TEXTS } from "./texts";

const T = PERSONNEL_TEXTS.form;

export interface LineEditorProps {
  label: string;
  lines: readonly LineValues[];
  onChange: (lines: LineValues[]) => void;
  testId: string;
}

export function LineEditor({ label, lines, onChange, testId }: LineEditorProps) {
  const change = (index: number, patch: Partial<LineValues>) => onChange(lines.map((l, i) => (i === index ? { ...l, ...patch } : l)));
  return (
    <div className="grid gap-2 rounded-lg border p-3" data-testid={testId}>
      <div className="flex items-center justify-between">
        <span className="text-sm font-medium">{label}</span>
        <Button type="button" size="sm" variant="outline" onClick={() => onChange([...lines, { title: "", amount: "" }])}>
          <Plus aria-hidden="true" />
          {T.addLine}
        </Button>
      </div>
      {lines.length === 0 ? (
        <p className="text-xs text-muted-foreground">{T.noLines}</p>
      ) : (
        lines.map((line, index) => (
          // biome-ignore lint/suspicious/noArrayIndexKey: lines have no identity of their own
          <div key={index} className="flex items-center gap-2" data-testid="line">
            <Input
              aria-label={T.lineTitle}
              placeholder={T.lineTitle}
              value={line.title}
              onChange={(e) => change(index, { title: e.target.value })}
            />
            <FormattedNumberInput
              aria-label={T.lineAmount}
              placeholder={T.lineAmount}
              min={0}
              value={line.amount}
              onChange={(amount) => change(index, { amount })}
            />
            <Button
              type="button"
              size="icon-sm"
              variant="ghost"
              className="text-destructive"
              aria-label={T.removeLine}
              title={T.removeLine}
              onClick={() => onChange(lines.filter((_, i) => i !== index))}
            >
              <Trash2 aria-hidden="true" />
            </Button>
          </div>
        ))
      )}
    </div>
  );
}
