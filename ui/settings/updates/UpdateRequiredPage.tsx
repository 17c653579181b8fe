// The forced-update page at "/update-required": the program is too far behind to go on
// without updating, except for this session.
import { TriangleAlert } from "lucide-react";
import { useNavigate } from "react-router";
import { toPersianDigits } from "../../data/format/digits";
import { markSkippedUpdateThisSession } from "../../shell/update/forcedUpdate";
import { Badge } from "../../shell/ui/Badge";
import { Button } from "../../shell/ui/Button";
import { Card, CardContent, CardHeader, CardTitle } from "../../shell/ui/Card";
import * as T from "./texts";
import { progressShare } from "./updateInstall";
import { useUpdater } from "./useUpdater";

export const versionText = (version: string | null) =>
  version === null ? T.VERSION_UNREAD : version === "" ? T.VERSION_UNKNOWN : toPersianDigits(version);

export function UpdateRequiredPage() {
  const navigate = useNavigate();
  const updater = useUpdater();
  const { state } = updater;
  return (
    <div dir="rtl" className="flex min-h-screen items-center justify-center bg-background p-4 text-foreground">
      <Card className="w-full max-w-lg" data-testid="update-required" data-state={state}>
        <CardHeader>
          <CardTitle className="flex items-center gap-2 text-destructive">
            <TriangleAlert className="size-6" aria-hidden="true" />
            {T.FORCED_TITLE}
          </CardTitle>
          <p className="text-sm text-muted-foreground">{T.FORCED_TEXT}</p>
        </CardHeader>
        <CardContent className="grid gap-4">
          <div className="flex flex-wrap gap-2">
            <Badge variant="secondary">
              {T.CURRENT_VERSION} <bdi>{versionText(updater.currentVersion)}</bdi>
            </Badge>
            {updater.offer && (
              <Badge variant="success">
                {T.LATEST_VERSION} <bdi>{toPersianDigits(updater.offer.version)}</bdi>
              </Badge>
            )}
          </div>
          {state === "checking" && <p className="text-sm">{T.CHECKING}</p>}
          {state === "downloading" && (
            <div className="grid gap-2">
              <p className="text-sm">{T.DOWNLOADING}</p>
              <div className="h-2 overflow-hidden rounded-full bg-muted" role="progressbar" aria-valuemin={0} aria-valuemax={100}>
                <div
                  className="h-full bg-primary transition-all"
                  data-testid="download-bar"
                  style={{ width: `${progressShare(updater.progress) * 100}%` }}
                />
              </div>
            </div>
          )}
          {state === "ready" && <p className="text-sm text-success">{T.INSTALLED}</p>}
          {state === "error" && (
            <p className="text-sm text-destructive" role="alert">
              {updater.failure === "download" ? T.INSTALL_FAILED : T.CHECK_FAILED}
            </p>
          )}
          <div className="flex flex-wrap gap-2">
            {(state === "idle" || state === "available") && (
              <Button onClick={() => void updater.install()} disabled={state !== "available"}>
                {T.INSTALL}
              </Button>
            )}
            {state === "error" && (
              <Button variant="outline" onClick={() => void updater.check()}>
                {T.RETRY}
              </Button>
            )}
            <Button
              variant="ghost"
              disabled={state === "downloading" || state === "ready"}
              onClick={() => {
                markSkippedUpdateThisSession();
                navigate("/");
              }}
            >
              {T.CONTINUE}
            </Button>
          </div>
        </CardContent>
      </Card>
    </div>
  );
}
