// A small card with a count in Persian digits over its word.
import { toPersianDigits } from "../data/format";

export function CountCard({ count, word, testId }: { count: number; word: string; testId?: string }) {
  return (
    <div className="grid min-w-16 place-items-center rounded-lg border bg-card px-3 py-1 leading-tight" data-testid={testId}>
      <span className="text-base font-bold">{toPersianDigits(String(count))}</span>
      <span className="text-xs text-muted-foreground">{word}</span>
    </div>
  );
}
