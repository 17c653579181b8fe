// The update page of the settings menu at "/dashboard/updater".
import { AlertTriangle, CheckCircle2, Download, Loader2, RefreshCw, Sparkles } from "lucide-react";
import type { ReactNode } from "react";
import { toPersianDigits } from "../../data/format/digits";
import { Badge } from "../../shell/ui/Badge";
import { Button } from "../../shell/ui/Button";
import { Card, CardContent, CardHeader, CardTitle } from "../../shell/ui/Card";
import { PageHeader } from "../../shell/ui/PageHeader";
import { formatByteSize } from "./byteSize";
import * as T from "./texts";
import { progressShare } from "./updateInstall";
import { versionText } from "./UpdateRequiredPage";
import { type Updater, useUpdater } from "./useUpdater";

interface StateView {
  icon: ReactNode;
  title: string;
  text: string;
  /** The failure as the host gave it, shown under the Persian message. */
  detail?: string;
  action?: ReactNode;
}

function viewOf(updater: Updater): StateView {
  const offered = updater.offer ? toPersianDigits(updater.offer.version) : "";
  switch (updater.state) {
    case "checking":
      return { icon: <Loader2 className="size-8 animate-spin text-primary" />, title: T.CHECKING, text: T.CHECKING_TEXT };
    case "available":
      return {
        icon: <Sparkles className="size-8 text-primary" />,
        title: `${T.AVAILABLE_LEAD} ${offered} ${T.AVAILABLE_TAIL}`,
        text: T.AVAILABLE_TEXT,
        action: (
          <Button onClick={() => void updater.install()}>
            <Download aria-hidden="true" />
            {T.INSTALL}
          </Button>
        ),
      };
    case "downloading":
      return { icon: <Download className="size-8 animate-bounce text-primary" />, title: T.DOWNLOADING_TITLE, text: T.DOWNLOADING_TEXT };
    case "ready":
      return {
        icon: <CheckCircle2 className="size-8 text-success" />,
        title: T.READY_TITLE,
        text: T.READY_TEXT,
        action: <p className="text-sm text-muted-foreground">{T.RESTARTING}</p>,
      };
    case "error":
      return {
        icon: <AlertTriangle className="size-8 text-destructive" />,
        title: T.ERROR_TITLE,
        // The host's own words (often English) only follow a Persian message.
        text: updater.failure === "download" ? T.INSTALL_FAILED : T.CHECK_FAILED,
        ...(updater.errorText ? { detail: updater.errorText } : {}),
        action: (
          <Button variant="outline" onClick={() => void updater.check()}>
            {T.RETRY}
          </Button>
        ),
      };
    case "idle":
      return {
        icon: <CheckCircle2 className="size-8 text-success" />,
        title: T.IDLE_TITLE,
        text: `${T.IDLE_LEAD} ${versionText(updater.currentVersion)} ${T.IDLE_TAIL}`,
        action: (
          <Button variant="outline" onClick={() => void updater.check()}>
            <RefreshCw aria-hidden="true" />
            {T.MANUAL_CHECK}
          </Button>
        ),
      };
  }
}

function DownloadProgress({ updater }: { updater: Updater }) {
  const { total, downloaded } = updater.progress;
  if (updater.state !== "downloading" || !total) return null;
  const percent = Math.round(progressShare(updater.progress) * 100);
  return (
    <div className="grid w-full max-w-md gap-2" data-testid="download-progress">
      <div className="flex justify-between text-sm">
        <span>{T.PROGRESS_LABEL}</span>
        <span>{toPersianDigits(String(percent))}٪</span>
      </div>
      <div className="h-2 overflow-hidden rounded-full bg-muted">
        <div className="h-full bg-primary transition-all" style={{ width: `${percent}%` }} />
      </div>
      <div className="flex justify-between text-xs text-muted-foreground">
        <span>
          {formatByteSize(downloaded)}
          {T.DOWNLOADED_SUFFIX}
        </span>
        <span>
          {T.TOTAL_PREFIX}
          {formatByteSize(total)}
        </span>
      </div>
    </div>
  );
}

export function UpdaterPage() {
  const updater = useUpdater();
  const view = viewOf(updater);
  const notes = updater.offer?.body?.trim();
  return (
    <div className="grid gap-4">
      <PageHeader title={T.PAGE_TITLE} description={T.PAGE_TEXT} icon={<RefreshCw className="size-6" aria-hidden="true" />} />
      <Card data-testid="updater-status" data-state={updater.state}>
        <CardContent className="flex flex-col items-center gap-3 py-8 text-center">
          {view.icon}
          <h2 className="text-lg font-bold">{view.title}</h2>
          <p className="max-w-xl text-sm text-muted-foreground">{view.text}</p>
          {view.detail && (
            <p className="max-w-xl text-xs break-words text-muted-foreground" dir="auto" data-testid="updater-error-detail">
              {T.ERROR_DETAIL} {view.detail}
            </p>
          )}
          <DownloadProgress updater={updater} />
          {view.action}
        </CardContent>
        <div className="flex flex-wrap justify-center gap-2 border-t p-3">
          <Badge variant="secondary">
            {T.CURRENT_VERSION} <bdi>{versionText(updater.currentVersion)}</bdi>
          </Badge>
          {updater.offer && (
            <Badge variant="success">
              {T.NEW_VERSION} <bdi>{toPersianDigits(updater.offer.version)}</bdi>
            </Badge>
          )}
        </div>
      </Card>
      {updater.offer && notes && (
        <Card data-testid="release-notes">
          <CardHeader>
            <CardTitle>
              {T.NOTES_TITLE} <bdi>{toPersianDigits(updater.offer.version)}</bdi>
            </CardTitle>
          </CardHeader>
          <CardContent>
            <div className="max-h-64 overflow-y-auto whitespace-pre-line text-sm leading-relaxed">{notes}</div>
          </CardContent>
        </Card>
      )}
    </div>
  );
}
