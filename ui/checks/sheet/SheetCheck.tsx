// A sheet page in one design on one paper ("?design=<id>&paper=<mode>", "&repeat=<n>" for a
// body n times as long), drawn from the business settings and the stored letterhead options,
// with a sample body. Ready once the fonts and every image of the page have loaded.
import { useEffect, useRef, useState } from "react";
import { useSettings } from "../../data/context";
import { uploadedImageSrc } from "../../data/uploads";
import { PageColumn } from "../../documents/print/PageBox";
import {
  buildLetterheadPrintStyle,
  getPaperMode,
  LABEL_STYLES,
  SheetPage,
  withLetterheadDefaults,
  type SheetCompany,
} from "../../documents/sheet";
import { CheckStatus } from "../CheckStatus";

const SAMPLE_BODY = [
  "با سلام و احترام،",
  "بدین‌وسیله به آگاهی می‌رساند سفارش شمارهٔ ۱۲۴ آن شرکت محترم آماده شده است و از روز شنبه می‌توانید آن را از انبار ما تحویل بگیرید. هزینه‌های ارسال بر عهدهٔ فروشنده است.",
  "خواهشمند است پیش از مراجعه با واحد فروش تماس بگیرید تا زمان تحویل هماهنگ شود.",
];

// A broken image counts as settled: the test then sees it missing rather than waiting for ever.
function waitForImages(root: HTMLElement): Promise<void> {
  const pending = [...root.querySelectorAll("img")].filter((img) => !img.complete);
  const settled = (img: HTMLImageElement) =>
    new Promise<void>((done) => {
      img.addEventListener("load", () => done(), { once: true });
      img.addEventListener("error", () => done(), { once: true });
    });
  return Promise.all(pending.map(settled)).then(() => undefined);
}

export default function SheetCheck() {
  const query = new URLSearchParams(window.location.search);
  const { settings, isLoading } = useSettings();
  const [logo, setLogo] = useState<string | null | undefined>(undefined);
  const [ready, setReady] = useState(false);
  const pageRef = useRef<HTMLDivElement>(null);

  const logoPath = settings?.logoPath ?? "";
  useEffect(() => {
    if (isLoading) return;
    let live = true;
    uploadedImageSrc(logoPath || null)
      .catch(() => null)
      .then((src) => {
        if (live) setLogo(src);
      });
    return () => {
      live = false;
    };
  }, [isLoading, logoPath]);

  const options = withLetterheadDefaults(settings?.letterheadOptions ?? null);
  const design = query.get("design");
  if (design) options.styleId = design;
  const paper = query.get("paper");
  if (paper) options.paperMode = paper;
  const repeat = Math.min(Math.max(Math.trunc(Number(query.get("repeat") ?? 1)) || 1, 1), 50);
  const body = Array.from({ length: repeat }, (_, round) => SAMPLE_BODY.map((line, i) => ({ key: `${round}-${i}`, line }))).flat();
  const company: SheetCompany = (settings ?? {}) as SheetCompany;

  useEffect(() => {
    if (isLoading || logo === undefined || !pageRef.current) return;
    let live = true;
    const root = pageRef.current;
    void Promise.all([document.fonts.ready, waitForImages(root)]).then(() => {
      if (live) setReady(true);
    });
    return () => {
      live = false;
    };
  }, [isLoading, logo]);

  return (
    <main className="bg-muted p-6" data-paper-mode={getPaperMode(options.paperMode).key}>
      <div ref={pageRef}>
        <PageColumn>
          <SheetPage
            options={options}
            designs={LABEL_STYLES}
            company={company}
            assets={{ logo }}
            meta={{ date: "1403/05/12", number: "124", footerText: "" }}
            index={0}
          >
            <div style={{ fontSize: `${options.bodyFontSize}pt`, lineHeight: options.bodyLineHeight, textAlign: options.bodyAlign }}>
              {body.map(({ key, line }) => (
                <p key={key} style={{ margin: "0 0 2mm" }}>
                  {line}
                </p>
              ))}
            </div>
          </SheetPage>
        </PageColumn>
      </div>
      <pre data-testid="sheet-print-style" className="sr-only">
        {ready ? buildLetterheadPrintStyle(options.paperMode) : ""}
      </pre>
      <CheckStatus ready={ready} />
    </main>
  );
}
