// The price list for the desktop window: "?rows=<n>" puts a draft of n priced rows in the web
// view's storage before the page opens, so "&click=price-list-open-rows,price-list-load-draft,
// price-list-pdf" loads it and saves the PDF. Ready once a business is named and the fonts are in.
import { useEffect, useRef, useState } from "react";
import { useSettings } from "../../data/context";
import { PRICE_LIST_DRAFT_KEY } from "../../sheets/priceList/priceListDraft";
import { PriceListPage } from "../../sheets/priceList/PriceListPage";
import { CheckStatus } from "../CheckStatus";

const BUSINESS = "فروشگاه نمونه";

function storeDraft(count: number): void {
  const rows = Array.from({ length: count }, (_, i) => ({ id: `check-${i}`, name: `کالای نمونه ${i + 1}`, price: String((i + 1) * 1500) }));
  window.localStorage.setItem(PRICE_LIST_DRAFT_KEY, JSON.stringify({ rows, savedAt: new Date().toISOString() }));
}

export default function PriceListCheck() {
  const { settings, isLoading, updateSettings } = useSettings();
  const [fontsReady, setFontsReady] = useState(false);
  const started = useRef(false);
  const [drafted] = useState(() => {
    const count = Number(new URLSearchParams(window.location.search).get("rows") ?? "0");
    if (Number.isInteger(count) && count > 0) storeDraft(count);
    return true;
  });

  useEffect(() => {
    if (isLoading || started.current) return;
    started.current = true;
    // The held settings stay empty until a business is named.
    if (!settings?.companyName) void updateSettings({ companyName: BUSINESS });
  }, [isLoading, settings, updateSettings]);
  useEffect(() => {
    let live = true;
    void document.fonts.ready.then(() => {
      if (live) setFontsReady(true);
    });
    return () => {
      live = false;
    };
  }, []);

  const named = !!settings?.companyName;
  return (
    <main className="grid gap-4 p-4">
      {drafted && named ? <PriceListPage /> : null}
      <CheckStatus ready={named && fontsReady} />
    </main>
  );
}
