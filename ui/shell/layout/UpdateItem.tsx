// The sidebar's notice of a newer version: the start's own check, shown only when the updater
// offers one.
import { Download } from "lucide-react";
import { useEffect, useState } from "react";
import { Link } from "react-router";
import { hasBridge } from "../../data/bridge/client";
import { cn } from "../ui/cn";
import { Tooltip } from "../ui/Tooltip";
import { syncUpdateNotification } from "../notifications/notificationStore";
import { startUpdateOffer } from "../update/updateOffer";

export function UpdateItem({ expanded }: { expanded: boolean }) {
  const [available, setAvailable] = useState(false);

  useEffect(() => {
    if (!hasBridge()) return;
    let active = true;
    startUpdateOffer().then(
      (offer) => {
        if (!active) return;
        setAvailable(offer !== null);
        syncUpdateNotification(offer !== null, offer?.version ?? "");
      },
      // A failed check shows nothing and leaves the notice as it was.
      () => undefined,
    );
    return () => {
      active = false;
    };
  }, []);

  if (!available) return null;
  const label = "نسخه جدید موجود است";
  return (
    <Tooltip content={label} side="left">
      <Link
        to="/dashboard/updater"
        aria-label={label}
        className={cn(
          "flex items-center gap-2 rounded-md bg-success/15 px-2 py-2 text-sm font-medium text-success hover:bg-success/25",
          !expanded && "justify-center",
        )}
      >
        <Download className="size-4 shrink-0 animate-pulse" aria-hidden="true" />
        {expanded && (
          <>
            <span className="flex-1 truncate">{label}</span>
            <span className="relative flex size-2">
              <span className="absolute inline-flex size-full animate-ping rounded-full bg-success opacity-75" />
              <span className="relative inline-flex size-2 rounded-full bg-success" />
            </span>
          </>
        )}
      </Link>
    </Tooltip>
  );
}
