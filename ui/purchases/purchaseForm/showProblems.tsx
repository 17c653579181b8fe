// The one warning that lists every problem of the form, a "• " line each.
import { toast } from "sonner";
import { PURCHASE_FORM_TEXTS as T } from "./texts";

export function showProblems(problems: readonly string[]): void {
  toast.warning(T.problemsTitle, {
    description: (
      <div className="grid gap-0.5" data-testid="form-problems">
        {problems.map((problem) => (
          <span key={problem}>• {problem}</span>
        ))}
      </div>
    ),
  });
}
