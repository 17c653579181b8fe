// The badge of a due date's standing against today.
import type { OccurrenceStatus } from "../../data/expenses";
import { Badge, type BadgeVariant } from "../../shell/ui/Badge";
import { EXPENSE_TEXTS as T } from "./texts";

const TONES: Readonly<Record<OccurrenceStatus, BadgeVariant>> = {
  paid: "success",
  overdue: "destructive",
  today: "warning",
  upcoming: "partial",
  future: "secondary",
};

export function OccurrenceStatusBadge({ status }: { status: OccurrenceStatus }) {
  return (
    <Badge variant={TONES[status]} data-status={status}>
      {T.status[status]}
    </Badge>
  );
}
