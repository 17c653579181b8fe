// The first-run wizard, for the desktop window, where its folder dialog is the native one. The
// page is ready once the stored business name is laid over the wizard's form (its business step
// shows done), so clicks through the steps meet the form a user would. The button
// "wizard-folder-shown" appears once the wizard shows a chosen folder; pressing it changes the
// page, so that the clicks listed after it go on.
import { useEffect, useState } from "react";
import { OnboardingPage } from "../../settings/onboarding/OnboardingPage";
import { CheckStatus } from "../CheckStatus";

const NAME_LOADED = '[data-testid="wizard-step-2"][data-state="done"]';
const FOLDER_SHOWN = '[data-testid="chosen-folder"]';

export default function WizardBackupCheck() {
  const [fontsReady, setFontsReady] = useState(false);
  const [formLoaded, setFormLoaded] = useState(false);
  const [folderShown, setFolderShown] = useState(false);
  const [folderSeen, setFolderSeen] = useState(false);

  useEffect(() => {
    let live = true;
    void document.fonts.ready.then(() => live && setFontsReady(true));
    const look = () => {
      if (document.querySelector(NAME_LOADED)) setFormLoaded(true);
      setFolderShown(document.querySelector(FOLDER_SHOWN) !== null);
    };
    const observer = new MutationObserver(look);
    observer.observe(document.body, { subtree: true, childList: true, attributes: true });
    look();
    return () => {
      live = false;
      observer.disconnect();
    };
  }, []);

  return (
    <>
      <OnboardingPage />
      {folderShown && (
        <button
          type="button"
          className="sr-only"
          data-testid="wizard-folder-shown"
          data-seen={folderSeen}
          onClick={() => setFolderSeen(true)}
        >
          folder shown
        </button>
      )}
      <CheckStatus ready={fontsReady && formLoaded} />
    </>
  );
}
