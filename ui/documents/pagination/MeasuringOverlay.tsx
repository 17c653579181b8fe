// Shown over a report's pages while they are measured and corrected: it blocks nothing, and
// the page column is drawn faded meanwhile.
import type { ReactNode } from "react";
import { Spinner } from "../../shell/ui/Spinner";
import "./measuring.css";

export const MEASURING_TEXT = "در حال اندازه‌گیری و تنظیم صفحات...";

export function MeasuringOverlay({ active, text = MEASURING_TEXT }: { active: boolean; text?: string }) {
  if (!active) return null;
  return (
    <div
      data-testid="measuring-overlay"
      className="pointer-events-none fixed inset-x-0 top-20 z-40 flex justify-center print:hidden"
      role="status"
      aria-live="polite"
    >
      <div className="flex items-center gap-2 rounded-md border bg-background/95 px-4 py-2 text-sm shadow">
        <Spinner className="size-4" />
        <span>{text}</span>
      </div>
    </div>
  );
}

/** The column of a report's page boxes, faded while measuring. */
export function MeasuredColumn({ measuring, children }: { measuring: boolean; children?: ReactNode }) {
  return (
    <div className="measured-column" data-measuring={measuring ? "true" : "false"}>
      {children}
    </div>
  );
}
