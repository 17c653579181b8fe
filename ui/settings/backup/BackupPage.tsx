// The backup page at "/dashboard/backup": make an archive, restore one, the automatic backup,
// and the factory reset.
import { DatabaseBackup, TriangleAlert } from "lucide-react";
import { useState } from "react";
import { useSettings } from "../../data/context";
import { PageHeader } from "../../shell/ui/PageHeader";
import { AutoBackupCard } from "./AutoBackupCard";
import { FactoryResetCard } from "./FactoryResetCard";
import { MakeBackupCard } from "./MakeBackupCard";
import { RestoreCard } from "./RestoreCard";
import * as T from "./texts";
import { useArchiveRestore } from "./useArchiveRestore";

export function BackupPage() {
  const { settings } = useSettings();
  const restore = useArchiveRestore();
  const [backingUp, setBackingUp] = useState(false);
  const [resetting, setResetting] = useState(false);
  const restoring = restore.reading || restore.restoring;
  const companyName = typeof settings?.companyName === "string" ? settings.companyName : "";

  return (
    <div className="grid gap-4">
      <PageHeader title={T.PAGE_TITLE} description={T.PAGE_TEXT} icon={<DatabaseBackup className="size-6" aria-hidden="true" />} />
      <div className="grid gap-2 rounded-lg border border-warning/50 bg-warning/10 p-4" role="note">
        <strong className="flex items-center gap-2">
          <TriangleAlert className="size-5 text-warning" aria-hidden="true" />
          {T.WARNING_TITLE}
        </strong>
        <ul className="grid list-disc gap-1 ps-6 text-sm">
          {T.WARNING_LINES.map((line) => (
            <li key={line}>{line}</li>
          ))}
        </ul>
      </div>
      <div className="grid gap-4 lg:grid-cols-2">
        <MakeBackupCard locked={restoring || resetting} onBusyChange={setBackingUp} />
        <RestoreCard restore={restore} locked={backingUp || resetting} />
        <AutoBackupCard locked={restoring || resetting} />
        <FactoryResetCard companyName={companyName} locked={backingUp || restoring} onBusyChange={setResetting} />
      </div>
    </div>
  );
}
