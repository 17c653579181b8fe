// While the opening of the book remakes what a newer version keeps (a large book upgraded or
// restored can take seconds), the pages wait with empty places: this card over them says what
// the program is doing and how far it is, so the window does not look hung.
import { useSyncExternalStore } from "react";
import { startupWorkNow, subscribeStartupWork } from "../../data/db";
import { toPersianDigits } from "../../data/format/digits";
import { STARTUP_WORK_TEXTS as T } from "./startupWorkTexts";

export function StartupWorkNotice() {
  const work = useSyncExternalStore(subscribeStartupWork, startupWorkNow);
  if (!work) return null;
  const percent = Math.round(work.fraction * 100);
  return (
    <div dir="rtl" className="pointer-events-none fixed inset-x-0 top-20 z-40 grid place-items-center px-4 print:hidden">
      <div
        role="status"
        aria-live="polite"
        data-testid="startup-work"
        className="pointer-events-auto grid w-full max-w-md gap-3 rounded-xl border bg-popover p-5 text-popover-foreground shadow-2xl"
      >
        <h2 className="font-bold">{T.title}</h2>
        <p className="text-sm" data-testid="startup-work-step">
          {T.steps[work.step] ?? T.otherStep}
        </p>
        <div
          role="progressbar"
          aria-label={T.title}
          aria-valuemin={0}
          aria-valuemax={100}
          aria-valuenow={percent}
          className="h-2 overflow-hidden rounded-full bg-muted"
        >
          <div className="h-full rounded-full bg-primary transition-[width]" style={{ width: `${percent}%` }} />
        </div>
        <p className="flex justify-between text-xs text-muted-foreground">
          <span>{T.keepOpen}</span>
          <span data-testid="startup-work-percent">{toPersianDigits(`${percent}`)}٪</span>
        </p>
      </div>
    </div>
  );
}
