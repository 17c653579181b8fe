// The letterhead page for the desktop window, where a test cannot reach the page's elements:
// ready once the letter, the fonts and the logo are in. Its buttons write a sample letter and
// select its first word ("check-letterhead-sample"), select the body's second line
// ("check-letterhead-select-line") and set the text colour input ("check-letterhead-colour");
// "&paste=1" selects a formatted source, and once the window copies it (Ctrl+C) puts the caret
// at the end of the body for the window's Ctrl+V. "letterhead-check" (for
// "&report=letterhead-check") reads "bold=<n> list=<n> colour=<n> foreign=<n> pasted=<0|1>
// logo=<x y w h in the box>".
import { useEffect, useRef, useState } from "react";
import { LetterheadPage } from "../../sheets/letterhead/LetterheadPage";
import { CheckStatus } from "../CheckStatus";

const SAMPLE = ["سفارش آماده است", "لطفاً برای تحویل تماس بگیرید"];
const PASTED = "متن چسبیده";

function body(): HTMLElement | null {
  return document.querySelector<HTMLElement>("[data-letterhead-editor]");
}

function selectText(node: Node, start: number, end: number): void {
  const range = document.createRange();
  range.setStart(node, start);
  range.setEnd(node, end);
  const selection = window.getSelection();
  selection?.removeAllRanges();
  selection?.addRange(range);
}

function caretAtEnd(element: HTMLElement): void {
  element.focus();
  const range = document.createRange();
  range.selectNodeContents(element);
  range.collapse(false);
  window.getSelection()?.removeAllRanges();
  window.getSelection()?.addRange(range);
}

function writeSample(): void {
  const element = body();
  if (!element) return;
  caretAtEnd(element);
  document.execCommand("insertText", false, SAMPLE[0]);
  document.execCommand("insertParagraph");
  document.execCommand("insertText", false, SAMPLE[1]);
  const first = element.firstChild?.nodeType === Node.TEXT_NODE ? element.firstChild : element.querySelector("div, p")?.firstChild;
  const word = SAMPLE[0]!.split(" ")[0]!;
  if (first) selectText(first, 0, word.length);
}

function selectSecondLine(): void {
  const element = body();
  const walker = element ? document.createTreeWalker(element, NodeFilter.SHOW_TEXT) : null;
  for (let node = walker?.nextNode(); node; node = walker?.nextNode()) {
    if (node.textContent === SAMPLE[1]) {
      selectText(node, 0, node.textContent.length);
      return;
    }
  }
}

function setColour(): void {
  const input = document.querySelector<HTMLInputElement>('[data-testid="letterhead-format-foreColor"]');
  if (!input) return;
  // The value set the way a user's choice sets it, so the page's own handler runs.
  Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")?.set?.call(input, "#1e3a8a");
  input.dispatchEvent(new Event("input", { bubbles: true }));
}

function summary(): string {
  const element = body();
  if (!element) return "";
  const box = document.querySelector("[data-page-index]")?.getBoundingClientRect();
  const logo = document.querySelector("[data-testid=sheet-logo]")?.getBoundingClientRect();
  const coloured = [...element.querySelectorAll<HTMLElement>("font[color], [style*=color]")].filter(
    (el) => getComputedStyle(el).color === "rgb(30, 58, 138)",
  );
  const place = box && logo ? [logo.x - box.x, logo.y - box.y, logo.width, logo.height].map(Math.round).join(" ") : "none";
  return [
    `bold=${element.querySelectorAll("b, strong").length}`,
    `list=${element.querySelectorAll("ul li").length}`,
    `colour=${coloured.length}`,
    `foreign=${element.querySelectorAll("img, i, em, [style*=font-family]").length}`,
    `pasted=${element.textContent?.includes(PASTED) ? 1 : 0}`,
    `logo=${place}`,
  ].join(" ");
}

export default function LetterheadCheck() {
  const pasteMode = new URLSearchParams(window.location.search).get("paste") === "1";
  const [ready, setReady] = useState(false);
  const [report, setReport] = useState("");
  const source = useRef<HTMLDivElement>(null);

  useEffect(() => {
    let live = true;
    const settle = async () => {
      while (live && !body()) await new Promise((r) => setTimeout(r, 50));
      await document.fonts.ready;
      const logo = document.querySelector<HTMLImageElement>("[data-testid=sheet-logo]");
      while (live && logo && !logo.complete) await new Promise((r) => setTimeout(r, 50));
      if (live) setReady(true);
    };
    void settle();
    const observer = new MutationObserver(() => setReport(summary()));
    observer.observe(document.body, { subtree: true, childList: true, characterData: true, attributes: true });
    return () => {
      live = false;
      observer.disconnect();
    };
  }, []);

  useEffect(() => {
    if (!ready || !pasteMode || !source.current) return;
    const text = source.current.firstChild;
    if (!text) return;
    const range = document.createRange();
    range.selectNodeContents(source.current);
    window.getSelection()?.removeAllRanges();
    window.getSelection()?.addRange(range);
    console.log("check: source selected");
    const onCopy = () =>
      setTimeout(() => {
        const element = body();
        if (!element) return;
        caretAtEnd(element);
        console.log("check: editor focused");
      }, 50);
    document.addEventListener("copy", onCopy);
    return () => document.removeEventListener("copy", onCopy);
  }, [ready, pasteMode]);

  return (
    <main className="p-4">
      <div className="flex gap-2">
        <button type="button" data-testid="check-letterhead-sample" onClick={writeSample}>
          sample
        </button>
        <button type="button" data-testid="check-letterhead-select-line" onClick={selectSecondLine}>
          line
        </button>
        <button type="button" data-testid="check-letterhead-colour" onClick={setColour}>
          colour
        </button>
        {pasteMode ? (
          <div ref={source} data-testid="check-letterhead-source" style={{ fontFamily: "serif", color: "#dc2626" }}>
            <b>{PASTED}</b>
            <i> کج</i>
          </div>
        ) : null}
      </div>
      <LetterheadPage />
      <output data-testid="letterhead-check" className="sr-only">
        {report}
      </output>
      <CheckStatus ready={ready} />
    </main>
  );
}
