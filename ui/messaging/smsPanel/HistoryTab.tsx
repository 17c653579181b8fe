// The history of every attempt: filtered on the page, reloaded and cleared.
import { useMemo, useState } from "react";
import { toast } from "sonner";
import { toPersianDigits } from "../../data/format";
import { clearSmsHistory, type SmsHistoryEntry } from "../../data/sms";
import { Badge } from "../../shell/ui/Badge";
import { Button } from "../../shell/ui/Button";
import { Card, CardContent, CardHeader, CardTitle } from "../../shell/ui/Card";
import { ConfirmDialog } from "../../shell/ui/ConfirmDialog";
import { Input } from "../../shell/ui/Input";
import { historyTime } from "./relativeDay";
import { T } from "./texts";

export interface HistoryTabProps {
  rows: readonly SmsHistoryEntry[];
  onReload: () => void;
  onCleared: () => void;
}

/** The rows whose name, phone, text or template title holds the trimmed search, ignoring case. */
export function filterHistory(rows: readonly SmsHistoryEntry[], search: string): SmsHistoryEntry[] {
  const q = search.trim().toLowerCase();
  if (!q) return [...rows];
  return rows.filter((r) =>
    [r.customerName, r.phone, r.text, r.templateTitle].some((v) =>
      String(v ?? "")
        .toLowerCase()
        .includes(q),
    ),
  );
}

export function HistoryTab({ rows, onReload, onCleared }: HistoryTabProps) {
  const [search, setSearch] = useState("");
  const [asking, setAsking] = useState(false);
  const shown = useMemo(() => filterHistory(rows, search), [rows, search]);
  return (
    <Card>
      <CardHeader>
        <div className="flex flex-wrap items-center justify-between gap-2">
          <CardTitle>{T.historyTitle}</CardTitle>
          <div className="flex gap-2">
            <Button variant="outline" size="sm" onClick={onReload}>
              {T.refresh}
            </Button>
            <Button variant="destructive" size="sm" disabled={rows.length === 0} onClick={() => setAsking(true)}>
              {T.clear}
            </Button>
          </div>
        </div>
        <Input value={search} onChange={(e) => setSearch(e.target.value)} placeholder={T.historySearch} aria-label={T.historySearch} />
      </CardHeader>
      <CardContent>
        {rows.length === 0 ? (
          <p className="py-8 text-center text-muted-foreground">{T.noHistory}</p>
        ) : shown.length === 0 ? (
          <p className="py-8 text-center text-muted-foreground">{T.nothingFound}</p>
        ) : (
          <ul className="space-y-2" aria-label={T.historyTitle}>
            {shown.map((r) => (
              <li key={r.id} className="space-y-1 rounded-lg border p-3" data-testid="sms-history-row">
                <div className="flex flex-wrap items-center gap-2">
                  <span className="font-semibold">{r.customerName || T.noName}</span>
                  <span className="text-sm text-muted-foreground" dir="ltr">
                    {toPersianDigits(r.phone ?? "")}
                  </span>
                  <span className="text-sm">{r.templateTitle}</span>
                  {r.status === "failed" ? (
                    <Badge variant="destructive">{T.failedBadge}</Badge>
                  ) : (
                    <Badge variant="success">{T.sentBadge}</Badge>
                  )}
                  <span className="ms-auto text-xs text-muted-foreground">{historyTime(r.sentAt)}</span>
                </div>
                <p className="whitespace-pre-line text-sm">{r.text}</p>
                {r.error && <p className="text-sm text-destructive">{r.error}</p>}
              </li>
            ))}
          </ul>
        )}
      </CardContent>
      <ConfirmDialog
        open={asking}
        onOpenChange={setAsking}
        title={T.clearTitle}
        description={T.clearQuestion}
        actionLabel={T.clear}
        cancelLabel={T.cancel}
        onConfirm={async () => {
          try {
            await clearSmsHistory();
            onCleared();
            toast.success(T.cleared);
          } catch (err) {
            console.error("Error clearing SMS history:", err);
            toast.error(T.clearFailed);
          }
        }}
      />
    </Card>
  );
}
