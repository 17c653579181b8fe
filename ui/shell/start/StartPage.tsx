// The page "/": decides where the user belongs and moves on.
import { useEffect, useLayoutEffect, useState } from "react";
import { useNavigate } from "react-router";
import { useSettings } from "../../data/context";
import { bookDamage, getDb } from "../../data/db";
import { useHomeAhead } from "../home/useHomeAhead";
import { checkForcedUpdateWithin, hasSkippedUpdateThisSession } from "../update/forcedUpdate";
import { AppLoadingScreen } from "./AppLoadingScreen";
import { SettingsLoadError } from "./SettingsLoadError";
import { startTarget } from "./startDecision";

export function StartPage() {
  const navigate = useNavigate();
  const { settings, isLoading, loadError, refreshSettings } = useSettings();
  const [updateRequired, setUpdateRequired] = useState<boolean | null>(null);
  const askHomeAhead = useHomeAhead();

  // Asked for as the page is put in, not after it is drawn.
  useLayoutEffect(() => {
    let active = true;
    void checkForcedUpdateWithin().then((result) => {
      if (active) setUpdateRequired(result.forced && !hasSkippedUpdateThisSession());
    });
    return () => {
      active = false;
    };
  }, []);

  const decided = !isLoading && updateRequired !== null;
  const target = decided ? startTarget({ updateRequired: updateRequired === true, settings, settingsFailed: loadError !== null }) : null;

  // The wizard never runs over a damaged book: the book is opened first, and a damaged one
  // puts its own screen in place of every page.
  const [bookOpened, setBookOpened] = useState(false);
  useEffect(() => {
    if (target !== "/onboarding") return;
    let active = true;
    void getDb().then(
      () => active && setBookOpened(true),
      () => active && !bookDamage() && setBookOpened(true),
    );
    return () => {
      active = false;
    };
  }, [target]);

  // Moved on before the loading view is drawn again: the next screen is what the user waits for.
  // The home page's reads start with the move, not once the dashboard's frame is drawn.
  useLayoutEffect(() => {
    if (!target || target === "settings-error") return;
    if (target === "/onboarding" && !bookOpened) return;
    if (target === "/dashboard") askHomeAhead();
    navigate(target);
  }, [target, bookOpened, navigate, askHomeAhead]);

  if (target === "settings-error") return <SettingsLoadError onRetry={refreshSettings} detail={loadError} />;
  return <AppLoadingScreen overPage={false} />;
}
