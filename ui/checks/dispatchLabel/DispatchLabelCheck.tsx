// The program's own dispatch label page, for the desktop window. Ready once its settings are
// read, its page boxes drawn and the fonts loaded; "&click=label-pdf" then saves the PDF.
import { useEffect, useState } from "react";
import { DispatchLabelPage } from "../../sheets/dispatch/DispatchLabelPage";
import { CheckStatus } from "../CheckStatus";

export default function DispatchLabelCheck() {
  const [fontsReady, setFontsReady] = useState(false);
  const [drawn, setDrawn] = useState(false);

  useEffect(() => {
    let live = true;
    void document.fonts.ready.then(() => {
      if (live) setFontsReady(true);
    });
    const look = () => setDrawn(document.querySelector("[data-testid=sheet-pages] [data-page-index]") !== null);
    const observer = new MutationObserver(look);
    observer.observe(document.body, { childList: true, subtree: true });
    look();
    return () => {
      live = false;
      observer.disconnect();
    };
  }, []);

  return (
    <main className="p-4">
      <DispatchLabelPage />
      <CheckStatus ready={fontsReady && drawn} />
    </main>
  );
}
