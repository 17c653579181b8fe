// The bar and the Persian percent of a backup or restore at work.
import { toPersianNumber } from "../../data/format";

export interface PercentBarProps {
  percent: number;
  /** What is at work, for screen readers. */
  label: string;
  testId?: string;
}

export function PercentBar({ percent, label, testId }: PercentBarProps) {
  return (
    <div
      className="grid gap-1"
      role="progressbar"
      aria-label={label}
      aria-valuemin={0}
      aria-valuemax={100}
      aria-valuenow={percent}
      data-testid={testId}
    >
      <div className="h-2 overflow-hidden rounded-full bg-muted">
        <div className="h-full bg-primary transition-all" style={{ width: `${percent}%` }} />
      </div>
      <span className="text-xs text-muted-foreground">{toPersianNumber(percent)}٪</span>
    </div>
  );
}
