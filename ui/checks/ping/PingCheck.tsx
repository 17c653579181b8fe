// The smallest check page: proves the check app is served, laid out and reaches the bridge's
// data layer, so a broken check build shows up apart from any one check.
import { useEffect, useState } from "react";
import { CheckStatus } from "../CheckStatus";

export default function PingCheck() {
  const [fontsReady, setFontsReady] = useState(false);
  useEffect(() => {
    let live = true;
    void document.fonts.ready.then(() => {
      if (live) setFontsReady(true);
    });
    return () => {
      live = false;
    };
  }, []);
  return (
    <main className="p-6 font-sans">
      <h1 data-testid="ping-title" className="text-xl">
        صفحه‌های وارسی
      </h1>
      <CheckStatus ready={fontsReady} />
    </main>
  );
}
